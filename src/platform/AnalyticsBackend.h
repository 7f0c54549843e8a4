#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/time/Clock.h"
#include "platform/ConfigValue.h"
#include "platform/TaskResult.h"

namespace quintet::platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
std::string_view LastFetchStatusName(LastFetchStatus status);

// The service's application handle; a fetch needs one.
struct AppHandle {
    std::string name;
};

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    host::DateTime fetchTime{};
};

// A registered default, kept with its type.
using DefaultValue = std::variant<bool, std::int64_t, double, std::string>;

// One named event parameter: text or a double.
struct Parameter {
    std::string name;
    std::variant<std::string, double> value;
};

// The analytics, remote-configuration and dependency-check service. Every asynchronous call
// delivers its result on the game thread through the host's main-thread dispatcher, never
// inside the call itself.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    virtual void CheckAndFixDependenciesAsync(std::function<void(TaskResult<DependencyStatus>)> done) = 0;
    virtual std::shared_ptr<const AppHandle> DefaultInstance() = 0;

    virtual void SetDefaultsAsync(std::map<std::string, DefaultValue> defaults,
                                  std::function<void(TaskResult<bool>)> done) = 0;
    // cacheAge zero always asks the server.
    virtual void FetchAsync(std::chrono::seconds cacheAge, std::function<void(TaskResult<bool>)> done) = 0;
    // true when newly fetched values became active.
    virtual void ActivateAsync(std::function<void(TaskResult<bool>)> done) = 0;
    virtual ConfigInfo Info() const = 0;
    virtual ConfigValue GetValue(std::string_view key) const = 0;

    // Throw on a bad event (an empty or malformed name) or when the event cannot be written.
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace quintet::platform
