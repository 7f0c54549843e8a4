#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/object/Singleton.h"
#include "platform/AnalyticsBackend.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/remote/FirebaseRemoteConfigManager.h"
#include "services/common/GameThread.h"

namespace quintet {

// The game's door to analytics and remote configuration. At creation it checks the service,
// registers the advertising defaults, fetches once with no cache, activates, and one frame
// later raises "UpdateRemoteConfigs".
class FirebaseManager : public host::Singleton<FirebaseManager> {
public:
    static FirebaseManager* instance() { return Instance(); }

    bool IsFirebaseReady() const { return m_IsFirebaseReady; }
    const std::shared_ptr<const platform::AppHandle>& FirebaseApp() const { return m_FirebaseApp; }
    // The remote values were activated and their readers told (or about to be).
    bool IsFetchDone() const { return m_FetchDone; }

    // Dropped while the service is not ready.
    void LogFirebaseEvent(std::string_view name, const std::vector<platform::Parameter>& parameters) const;
    void LogFirebaseEvent(std::string_view name) const;

    // A key with neither a server value nor a default reads as 0, false and "".
    platform::ConfigValue GetConfigValue(std::string_view key) const;
    std::string GetConfigString(std::string_view key) const;
    // Never infinite or NaN.
    double GetConfigDouble(std::string_view key) const;
    bool GetConfigBool(std::string_view key) const;

    FirebaseAnalyticsManager* analyticsManager() const { return m_Analytics ? &*m_Analytics : nullptr; }
    FirebaseRemoteConfigManager* remoteConfigManager() const { return m_RemoteConfig ? &*m_RemoteConfig : nullptr; }

protected:
    void AwakeSingleton() override;

private:
    void OnDependencies(const platform::TaskResult<platform::DependencyStatus>& result);
    void InitializeRemoteConfig();
    void OnDefaults(const platform::TaskResult<bool>& result);
    void OnFetched(const platform::TaskResult<bool>& result);
    void OnActivated(const platform::TaskResult<bool>& result);
    void OnRemoteConfigReady();

    GameThread m_GameThread;
    platform::AnalyticsBackend* m_Backend = nullptr;
    mutable std::optional<FirebaseAnalyticsManager> m_Analytics;
    mutable std::optional<FirebaseRemoteConfigManager> m_RemoteConfig;
    std::shared_ptr<const platform::AppHandle> m_FirebaseApp;
    bool m_IsFirebaseReady = false;
    bool m_FetchDone = false;
};

}  // namespace quintet
