/*
 * Ties an auto loader and a show cooldown to the interstitial format. The manager owns both
 * helpers, and they call back into it for requests and for a place to run their coroutines.
 */
#pragma once

#include <memory>

#include "host/time/Clock.h"
#include "services/ads/formats/AutoLoadSystem.h"
#include "services/ads/formats/CooldownSystem.h"
#include "services/ads/formats/UnitAdManager.h"

namespace quintet::SDK {

// Full-screen interstitials: one kept loaded, none shown while the show cooldown runs.
class InterstitialAdManager : public UnitAdManager {
public:
    // Seconds between shows, zero until remote config sets it. The cooldown works on its own copy,
    // so changing this field alone has no effect on it.
    float MaxCappingAdsCooldown = 0.0f;
    int LevelToShowInterstitial = 0;
    bool IsActiveCooldownFromStart = true;
    host::DateTime StartRequestTime{};

    void Init() override;
    void RequestAd() override;
    void CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                      Callback showFailCallback, bool isTracking, bool isSkipCapping) override;
    void Show() override;
    void UpdateRemoteConfigValue() override;
    void OnAdShowSuccess() override;
    void OnAdShowFailed() override;
    void OnAdClose() override;
    void OnAdLoadSuccess() override;
    void OnAdLoadFail() override;
    void OnRemoveAd() override;
    bool IsLoaded() override;
    bool IsAdReady() override;

    // None until Init ran (an Init skipped leaves both none for the run).
    virtual SDK::AutoLoadSystem* AutoLoad() const { return m_AutoLoad.get(); }
    // Within this class the plain name CooldownSystem means this method, so the type has to be
    // written with SDK:: in front.
    virtual SDK::CooldownSystem* CooldownSystem() const { return m_Cooldown.get(); }

    void StartAutoLoad();
    void StartCooldown();
    // Refills the counter without adding a routine, unlike StartCooldown.
    void ResetCooldown();
    void StopAdCooldown();

private:
    // Both helpers keep a raw pointer to this manager; owning them here means they do not outlive
    // it.
    std::unique_ptr<SDK::AutoLoadSystem> m_AutoLoad;
    std::unique_ptr<SDK::CooldownSystem> m_Cooldown;
};

}  // namespace quintet::SDK
