/*
 * Serves configuration values, event logging and a dependency check from settings and local files.
 * Configuration moves in stages: FetchAsync reads the server file into m_Fetched, ActivateAsync
 * copies that into m_Active, and GetValue looks in m_Active before m_Defaults. A fetched value
 * therefore stays invisible until it is activated. Events and user properties take another path:
 * their names are checked, then each becomes one JSON line in the events file. One mutex guards
 * the maps, the fetch state and the file writes.
 */
#include "platform/LocalAnalyticsBackend.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "host/log/Log.h"
#include "host/engine/MainThread.h"
#include "host/text/JsonDepth.h"

namespace quintet::platform {

namespace {

std::string DefaultText(const DefaultValue& value) {
    struct Visitor {
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(double number) const { return nlohmann::json(number).dump(); }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Visitor{}, value);
}

// A string is taken without its JSON quotes. Numbers, null, arrays and objects keep their JSON
// form, so 5 becomes "5" and [1,2] becomes "[1,2]".
std::string ServerText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    return value.dump();
}

// Event and property names: a letter first, then letters, digits and underscores, at most 40.
bool IsValidName(std::string_view name) {
    // The empty test must come before front(), which is undefined on an empty view. The cast keeps
    // bytes above 127 from reaching isalpha as negative numbers.
    if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

// Hands the callback and its result to the main-thread dispatcher; an empty callback is dropped.
// The lambda is mutable so that the result can be moved into done, which makes it good for one
// run.
template <class T>
void Deliver(std::function<void(TaskResult<T>)> done, TaskResult<T> result) {
    if (!done) return;
    host::MainThread::Post(
        [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new enumerator lacks its name.
    return "UnavailableOther";
}

std::string_view LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

LocalAnalyticsBackend::LocalAnalyticsBackend(LocalAnalyticsSettings settings)
    : m_Settings(std::move(settings)), m_App(std::make_shared<const AppHandle>(AppHandle{"[DEFAULT]"})) {}

void LocalAnalyticsBackend::CheckAndFixDependenciesAsync(std::function<void(TaskResult<DependencyStatus>)> done) {
    // A set fault wins over dependencyStatus. The settings are const after construction, so they
    // are read without the lock.
    if (m_Settings.dependencyFault) {
        Deliver(std::move(done), TaskResult<DependencyStatus>::Fault(*m_Settings.dependencyFault));
        return;
    }
    Deliver(std::move(done), TaskResult<DependencyStatus>::Success(m_Settings.dependencyStatus));
}

std::shared_ptr<const AppHandle> LocalAnalyticsBackend::DefaultInstance() { return m_App; }

// Merges into the defaults already registered: a repeated key is overwritten and other keys stay.
// GetValue sees the new defaults as soon as this returns, before done runs. A set fault leaves the
// map untouched.
void LocalAnalyticsBackend::SetDefaultsAsync(std::map<std::string, DefaultValue> defaults,
                                             std::function<void(TaskResult<bool>)> done) {
    if (m_Settings.defaultsFault) {
        Deliver(std::move(done), TaskResult<bool>::Fault(*m_Settings.defaultsFault));
        return;
    }
    {
        std::lock_guard lock(m_Mutex);
        for (const auto& [key, value] : defaults) m_Defaults[key] = DefaultText(value);
    }
    Deliver(std::move(done), TaskResult<bool>::Success(true));
}

// Fills values only after every check has passed, so an error leaves the map as it was given.
// Returns nullopt on success.
std::optional<std::string> LocalAnalyticsBackend::ReadServer(std::map<std::string, std::string>& values) const {
    std::ifstream file(m_Settings.serverFile, std::ios::binary);
    if (!file) return "cannot open " + m_Settings.serverFile.string();
    std::stringstream text;
    text << file.rdbuf();
    const std::string content = text.str();
    // Checked before parsing, so a deeply nested document never becomes a tree that dump() in
    // ServerText would walk recursively.
    if (host::JsonNestsDeeper(content)) {
        return "nested deeper than " + std::to_string(host::kJsonDepthLimit) +
               " levels: " + m_Settings.serverFile.string();
    }
    // The false argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    const nlohmann::json root = nlohmann::json::parse(content, nullptr, false);
    if (root.is_discarded()) return "not valid JSON: " + m_Settings.serverFile.string();
    if (!root.is_object()) return "not a JSON object: " + m_Settings.serverFile.string();
    for (const auto& [key, value] : root.items()) values[key] = ServerText(value);
    return std::nullopt;
}

void LocalAnalyticsBackend::FetchAsync(std::chrono::seconds cacheAge, std::function<void(TaskResult<bool>)> done) {
    {
        std::lock_guard lock(m_Mutex);
        // Only a successful last fetch can be reused. With a cacheAge of 3600 and a fetch 600
        // seconds ago, the call succeeds without reading the file; after a failure the file is
        // read again whatever the age.
        const bool fresh = cacheAge.count() > 0 && m_Info.lastFetchStatus == LastFetchStatus::Success &&
                           host::SecondsBetween(m_Info.fetchTime, host::Clock::Now()) < double(cacheAge.count());
        if (fresh) {
            Deliver(std::move(done), TaskResult<bool>::Success(true));
            return;
        }
    }
    std::map<std::string, std::string> values;
    // The file is read outside the lock, so GetValue and the other methods don't wait on the disk.
    const std::optional<std::string> error = ReadServer(values);
    {
        std::lock_guard lock(m_Mutex);
        m_Info.lastFetchStatus = error ? LastFetchStatus::Failure : LastFetchStatus::Success;
        // A failure changes only the status: fetchTime and the values of the last good fetch stay,
        // and those values can still be activated.
        if (!error) {
            m_Info.fetchTime = host::Clock::Now();
            // Clearing first drops keys the server no longer has. The two maps differ in
            // comparator type, so one cannot simply be assigned to the other.
            m_Fetched.clear();
            m_Fetched.insert(values.begin(), values.end());
            m_HasUnactivated = true;
        }
    }
    if (error) {
        host::Log::Error("Remote config fetch failed: " + *error);
        Deliver(std::move(done), TaskResult<bool>::Fault(*error));
        return;
    }
    Deliver(std::move(done), TaskResult<bool>::Success(true));
}

// Replaces the active set as a whole. A second call with no fetch between answers Success(false),
// which means nothing new and is not a fault.
void LocalAnalyticsBackend::ActivateAsync(std::function<void(TaskResult<bool>)> done) {
    bool activated = false;
    {
        std::lock_guard lock(m_Mutex);
        if (m_HasUnactivated) {
            m_Active = m_Fetched;
            m_HasUnactivated = false;
            activated = true;
        }
    }
    Deliver(std::move(done), TaskResult<bool>::Success(activated));
}

ConfigInfo LocalAnalyticsBackend::Info() const {
    std::lock_guard lock(m_Mutex);
    return m_Info;
}

ConfigValue LocalAnalyticsBackend::GetValue(std::string_view key) const {
    std::lock_guard lock(m_Mutex);
    // The first map holding the key wins, even if its text is empty. The maps' transparent
    // comparator lets find take the string_view without building a string.
    if (const auto it = m_Active.find(key); it != m_Active.end()) return {it->second, ValueSource::RemoteValue};
    if (const auto it = m_Defaults.find(key); it != m_Defaults.end()) return {it->second, ValueSource::DefaultValue};
    return {};
}

void LocalAnalyticsBackend::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    if (!IsValidName(name)) throw std::invalid_argument("invalid event name \"" + std::string(name) + "\"");
    // The ordered JSON type writes parameters in the order given. A repeated name keeps its first
    // place and takes the last value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const Parameter& parameter : parameters) {
        if (!IsValidName(parameter.name)) {
            throw std::invalid_argument("invalid parameter name \"" + parameter.name + "\"");
        }
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    nlohmann::ordered_json line;
    line["event"] = std::string(name);
    line["params"] = std::move(params);
    WriteLine(line.dump());
}

void LocalAnalyticsBackend::SetUserProperty(std::string_view name, std::string_view value) {
    // Checked before anything is stored, so a bad name changes nothing.
    if (!IsValidName(name)) throw std::invalid_argument("invalid user property \"" + std::string(name) + "\"");
    {
        // The lock ends with this block because WriteLine takes the same mutex, which is not
        // recursive.
        std::lock_guard lock(m_Mutex);
        m_UserProperties[std::string(name)] = std::string(value);
    }
    nlohmann::ordered_json line;
    line["user_property"] = std::string(name);
    line["value"] = std::string(value);
    WriteLine(line.dump());
}

void LocalAnalyticsBackend::WriteLine(const std::string& line) {
    if (m_Settings.eventsFile.empty()) return;
    // Held through the write, so lines from different threads cannot mix.
    std::lock_guard lock(m_Mutex);
    std::ofstream file(m_Settings.eventsFile, std::ios::app | std::ios::binary);
    if (!file) throw std::runtime_error("cannot write events to " + m_Settings.eventsFile.string());
    file << line << '\n';
    // Output is buffered, so a failed write may show only at the flush.
    if (!file.flush()) throw std::runtime_error("cannot write events to " + m_Settings.eventsFile.string());
}

}  // namespace quintet::platform
