/*
 * Starts Firebase in a chain of asynchronous steps and then serves events and remote values. The
 * chain runs from the dependency check through defaults and fetch to activation; each continuation
 * starts the next step, and a failure is logged and ends the chain without a retry. Events are let
 * through once the dependencies are available, well before the remote values are announced at the
 * end.
 */
#include "services/analytics/FirebaseManager.h"

#include <string>

#include "core/DateText.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/object/GameObject.h"
#include "host/log/Log.h"
#include "host/object/Ref.h"
#include "services/common/PlatformServices.h"
#include "services/remote/RemoteNumber.h"

namespace quintet {

namespace {

// Continuations come back on the game thread; the manager may be gone by then.
template <class Result, class Step>
auto Continue(FirebaseManager& manager, Step step) {
    return [self = host::Ref<FirebaseManager>(manager), step](const Result& result) {
        if (FirebaseManager* live = self.Get()) (live->*step)(result);
    };
}

}  // namespace

void FirebaseManager::AwakeSingleton() {
    m_GameThread = GameThread();
    host::DontDestroyOnLoad(gameObject());
    // The backend comes first because both wrappers are built on it, and both must exist before
    // the check starts, since its continuation already uses m_RemoteConfig.
    m_Backend = &PlatformServices::Current().analytics();
    m_Analytics.emplace(*m_Backend);
    m_RemoteConfig.emplace(*m_Backend);
    host::Log::Info("Start Config");
    m_Backend->CheckAndFixDependenciesAsync(
        Continue<platform::TaskResult<platform::DependencyStatus>>(*this, &FirebaseManager::OnDependencies));
}

void FirebaseManager::OnDependencies(const platform::TaskResult<platform::DependencyStatus>& result) {
    // The steps and LogFirebaseEvent share members without a lock, so each begins with this check.
    m_GameThread.Check();
    // Failure is ruled out before value is looked at; the later steps keep the same order.
    if (result.IsFaulted() || result.IsCanceled()) {
        host::Log::Error("Firebase dependency check failed: " + result.error);
        return;
    }
    if (result.value != platform::DependencyStatus::Available) {
        host::Log::Error("Could not resolve all Firebase dependencies: " +
                         std::string(platform::DependencyStatusName(result.value)));
        return;
    }
    host::Log::Info("Initialize Firebase");
    m_FirebaseApp = m_Backend->DefaultInstance();
    InitializeRemoteConfig();
    // Opens LogFirebaseEvent without waiting for the defaults or the fetch. The early returns
    // above skip this, so events go on being dropped after a failed check.
    m_IsFirebaseReady = true;
}

void FirebaseManager::InitializeRemoteConfig() {
    m_RemoteConfig->SetDefaultsAsync(Continue<platform::TaskResult<bool>>(*this, &FirebaseManager::OnDefaults));
}

void FirebaseManager::OnDefaults(const platform::TaskResult<bool>& result) {
    m_GameThread.Check();
    if (result.IsFaulted() || result.IsCanceled()) {
        host::Log::Error("SetDefaultsAsync failed: " + result.error);
        return;
    }
    // Fetching needs the app that OnDependencies obtained, so the chain ends here if there is
    // none.
    if (!m_FirebaseApp) {
        host::Log::Error("FirebaseApp is null, cannot fetch remote config.");
        return;
    }
    host::Log::Info("Fetching data...");
    m_RemoteConfig->FetchAsync(Continue<platform::TaskResult<bool>>(*this, &FirebaseManager::OnFetched));
}

void FirebaseManager::OnFetched(const platform::TaskResult<bool>& result) {
    m_GameThread.Check();
    if (result.IsFaulted() || result.IsCanceled()) {
        host::Log::Error("FetchAsync failed: " + result.error);
        return;
    }
    const platform::ConfigInfo info = m_RemoteConfig->Info();
    // A task that ended without error is not enough: the recorded fetch status must be Success
    // too. Otherwise activation is skipped and the values in force stay as they were.
    if (info.lastFetchStatus != platform::LastFetchStatus::Success) {
        host::Log::Error("LastFetchStatus not success: " + std::string(platform::LastFetchStatusName(info.lastFetchStatus)));
        return;
    }
    // Fetched values take effect only once activated, so listeners are not told before this step
    // has succeeded.
    m_RemoteConfig->ActivateAsync(Continue<platform::TaskResult<bool>>(*this, &FirebaseManager::OnActivated));
}

void FirebaseManager::OnActivated(const platform::TaskResult<bool>& result) {
    m_GameThread.Check();
    if (result.IsFaulted() || result.IsCanceled()) {
        host::Log::Error("ActivateAsync failed: " + result.error);
        return;
    }
    host::Log::Info("Remote data loaded and ready (last fetch time " + DateText::FormatGeneralUS(m_RemoteConfig->Info().fetchTime) +
                    ").");
    OnRemoteConfigReady();
}

void FirebaseManager::OnRemoteConfigReady() {
    host::Log::Info("---------------------Update All RemoteConfigs----------------------");
    // Listeners are told on the next frame and not inside this continuation, so m_FetchDone is
    // already true when they run.
    EventManager::AddEventNextFrame([] { EventManager::TriggerEvent(Messages::UpdateRemoteConfigs); });
    m_FetchDone = true;
}

void FirebaseManager::LogFirebaseEvent(std::string_view name, const std::vector<platform::Parameter>& parameters) const {
    // Checked ahead of the ready test, so the thread rule applies even while events are being
    // dropped.
    m_GameThread.Check();
    if (!m_IsFirebaseReady) return;
    // m_Analytics is filled by now, because the ready flag is set only in the chain that
    // AwakeSingleton starts after creating it.
    m_Analytics->LogEvent(name, parameters);
}

void FirebaseManager::LogFirebaseEvent(std::string_view name) const { LogFirebaseEvent(name, {}); }

platform::ConfigValue FirebaseManager::GetConfigValue(std::string_view key) const {
    // Before AwakeSingleton there is no wrapper, and a default value is returned. The test does
    // not wait for the fetch, so an early lookup gets whatever GetValues holds at that moment.
    if (!m_RemoteConfig) return {};
    return m_RemoteConfig->GetValues(key);
}

std::string FirebaseManager::GetConfigString(std::string_view key) const { return GetConfigValue(key).StringValue(); }

// The number goes through RemoteNumber::Finite first; the text and bool getters return their value
// as it comes.
double FirebaseManager::GetConfigDouble(std::string_view key) const {
    return RemoteNumber::Finite(GetConfigValue(key).DoubleValue());
}

bool FirebaseManager::GetConfigBool(std::string_view key) const { return GetConfigValue(key).BooleanValue(); }

}  // namespace quintet
