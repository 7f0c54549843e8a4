/*
 * Thin layer over one analytics backend, holding no configuration values itself. Reads go straight
 * through, so what they return depends on which steps the backend has completed.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/AnalyticsBackend.h"

namespace quintet {

// Registers the defaults, fetches, activates and reads the remote configuration.
class FirebaseRemoteConfigManager {
public:
    explicit FirebaseRemoteConfigManager(platform::AnalyticsBackend& backend) : m_Backend(&backend) {}

    // The fourteen advertising defaults, in registration order.
    static std::vector<std::pair<std::string, platform::DefaultValue>> AdvertisingDefaults();

    void SetDefaultsAsync(std::function<void(platform::TaskResult<bool>)> done) const;
    // Fetched values are not readable until ActivateAsync has put them in force.
    void FetchAsync(std::function<void(platform::TaskResult<bool>)> done) const;
    void ActivateAsync(std::function<void(platform::TaskResult<bool>)> done) const;
    platform::ConfigInfo Info() const { return m_Backend->Info(); }
    platform::ConfigValue GetValues(std::string_view key) const { return m_Backend->GetValue(key); }

private:
    // Not owned: the backend must outlive this object. The constructor takes a reference, so it
    // starts non-null.
    platform::AnalyticsBackend* m_Backend;
};

}  // namespace quintet
