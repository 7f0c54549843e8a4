#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/coroutine/Coroutine.h"
#include "host/object/Component.h"
#include "host/object/Ref.h"
#include "services/ads/mediation/AdsConfig.h"
#include "services/ads/mediation/AdsMediationController.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/mediation/SDKSetup.h"
#include "services/ads/formats/UnitCoroutineBehaviour.h"

namespace quintet::SDK {

// The base of every format's manager: its configuration, its controller, its readiness, the
// callbacks of the current show request and the hooks the advertising facade fills in.
class UnitAdManager : public host::Component {
public:
    enum class AdStatus { NotInited = 0, Inited = 1 };
    using AdChecking = std::function<bool()>;
    using Callback = std::function<void()>;

    host::Ref<AdsMediationController> MediationController;
    const quintet::SDKSetup* SDKSetup = nullptr;
    SDK::AdsConfig* AdsConfig = nullptr;
    SDK::AdsMediationType AdsMediationType = SDK::AdsMediationType::NONE;
    AdStatus Status = AdStatus::NotInited;
    bool IsActive = false;
    bool IsReady = false;
    bool IsPaused = false;
    std::string Placement;

    Callback AdCloseCallback;
    Callback AdLoadSuccessCallback, AdLoadFailCallback;
    Callback AdShowSuccessCallback, AdShowFailCallback;

    std::function<void(bool)> MarkShowingAds;
    // Completes when the loading panel has had its time; started by the facade at set-up.
    std::optional<host::CoroutineHandle> ShowLoadingPanel;
    Callback CloseLoadingPanel;
    AdChecking IsShowingAdChecking;
    AdChecking IsCheatAds;
    AdChecking IsRemoveAds;

    virtual bool IsShowingAd() const;
    virtual void SetIsShowingAd(bool showing);
    virtual void Setup(SDK::AdsConfig* adsConfig, const quintet::SDKSetup* sdkSetup,
                       AdsMediationController* mediationController);
    virtual void Init() = 0;
    virtual void RequestAd() {}
    virtual void CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                              Callback showFailCallback, bool isTracking, bool isSkipCapping);
    virtual void Show() = 0;
    virtual void Hide() {}
    virtual void DestroyAd() {}
    // Applies the remote values once this manager is initialised, whenever that is.
    virtual void UpdateRemoteConfig();
    virtual void UpdateRemoteConfigValue() {}
    virtual void OnAdShowSuccess();
    virtual void OnAdShowFailed();
    virtual void OnAdClose();
    virtual void OnAdLoadSuccess();
    virtual void OnAdLoadFail();
    virtual void OnAdClicked() {}
    virtual void OnPause(bool paused) { IsPaused = paused; }
    virtual void OnRemoveAd() {}
    virtual bool IsLoaded() = 0;
    virtual bool IsAdReady() = 0;

    // The checks as the managers consult them: an unset hook answers false.
    bool RemoveAdsOn() const { return IsRemoveAds && IsRemoveAds(); }
    bool CheatAdsOn() const { return IsCheatAds && IsCheatAds(); }

    UnitCoroutineBehaviour* FindCoroutineBehaviour() const { return m_Routines.get(); }
    UnitCoroutineBehaviour& AddCoroutineBehaviour();
    void DestroyCoroutineBehaviour() { m_Routines.reset(); }

protected:
    AdsMediationController* Controller() const { return MediationController.Get(); }
    // A handler for the controller: skipped once this manager is gone.
    template <class Manager>
    Callback Bind(void (Manager::*handler)()) {
        return [self = host::Ref<UnitAdManager>(*this), handler] {
            if (UnitAdManager* live = self.Get()) (static_cast<Manager*>(live)->*handler)();
        };
    }

    bool _isShowingAdState = false;

private:
    host::Coroutine RemoteConfigWait();

    std::unique_ptr<UnitCoroutineBehaviour> m_Routines;
};

// Null-safe queries on a manager.
struct AdsHelper {
    static bool IsAdLoaded(UnitAdManager* manager) { return manager != nullptr && manager->IsLoaded(); }
    static bool IsRemoveAds(const UnitAdManager* manager) { return manager != nullptr && manager->RemoveAdsOn(); }
    static bool IsCheatAds(const UnitAdManager* manager) { return manager != nullptr && manager->CheatAdsOn(); }
};

}  // namespace quintet::SDK
