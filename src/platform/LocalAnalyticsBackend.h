#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/AnalyticsBackend.h"

namespace quintet::platform {

struct LocalAnalyticsSettings {
    // The JSON object standing for the remote-configuration server: key to value.
    std::filesystem::path serverFile;
    // Where events go, one JSON object a line; empty: events are checked but not written.
    std::filesystem::path eventsFile;
    // What the dependency check answers; a set fault text makes the check itself fail.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    std::optional<std::string> dependencyFault;
    // A set fault text makes registering defaults fail.
    std::optional<std::string> defaultsFault;
};

// The local analytics and remote-configuration service. It works at once on the calling
// thread and hands each result to the main-thread dispatcher, so a result arrives at the
// next drain, as it would from a service working elsewhere.
class LocalAnalyticsBackend final : public AnalyticsBackend {
public:
    explicit LocalAnalyticsBackend(LocalAnalyticsSettings settings);

    void CheckAndFixDependenciesAsync(std::function<void(TaskResult<DependencyStatus>)> done) override;
    std::shared_ptr<const AppHandle> DefaultInstance() override;
    void SetDefaultsAsync(std::map<std::string, DefaultValue> defaults,
                          std::function<void(TaskResult<bool>)> done) override;
    void FetchAsync(std::chrono::seconds cacheAge, std::function<void(TaskResult<bool>)> done) override;
    void ActivateAsync(std::function<void(TaskResult<bool>)> done) override;
    ConfigInfo Info() const override;
    ConfigValue GetValue(std::string_view key) const override;
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    const LocalAnalyticsSettings& settings() const { return m_Settings; }

private:
    // Reads the server file; the error text when it is missing or not a JSON object.
    std::optional<std::string> ReadServer(std::map<std::string, std::string>& values) const;
    void WriteLine(const std::string& line);

    const LocalAnalyticsSettings m_Settings;
    mutable std::mutex m_Mutex;
    std::shared_ptr<const AppHandle> m_App;
    std::map<std::string, std::string, std::less<>> m_Defaults;
    std::map<std::string, std::string, std::less<>> m_Fetched;
    std::map<std::string, std::string, std::less<>> m_Active;
    std::map<std::string, std::string, std::less<>> m_UserProperties;
    bool m_HasUnactivated = false;
    ConfigInfo m_Info;
};

}  // namespace quintet::platform
