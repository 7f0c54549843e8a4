#include "services/ads/formats/BannerAdManager.h"

#include "services/ads/DebugAds.h"
#include "services/ads/formats/RemoteValue.h"
#include "services/ads/Yields.h"

namespace quintet::SDK {

void BannerAdManager::Init() {
    if (RemoveAdsOn() || CheatAdsOn()) return;
    if (AdsConfig != nullptr) {
        for (const auto& controller : AdsConfig->adsMediations) {
            if (!controller) continue;
            controller->InitBannerAds(Bind(&BannerAdManager::OnAdLoadSuccess), Bind(&BannerAdManager::OnAdLoadFail),
                                      Bind(&BannerAdManager::OnAdCollapsed), Bind(&BannerAdManager::OnAdExpanded),
                                      Bind(&BannerAdManager::OnAdShowSuccess), Bind(&BannerAdManager::OnAdShowFailed),
                                      Bind(&BannerAdManager::OnAdClicked));
        }
    }
    Status = AdStatus::Inited;
}

void BannerAdManager::RequestAd() {
    AdsMediationController* controller = Controller();
    if (controller != nullptr && !controller->IsBannerLoaded()) controller->RequestBannerAds();
}

void BannerAdManager::CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                                   Callback showFailCallback, bool /*isTracking*/, bool /*isSkipCapping*/) {
    UnitAdManager::CallToShowAd(std::move(placementName), std::move(closedCallback), std::move(showSuccessCallback),
                                std::move(showFailCallback), false, false);
    DebugAds::Log("Banner CallToShowAd");
    if (!RemoveAdsOn() && !CheatAdsOn()) Show();
}

void BannerAdManager::Show() {
    DebugAds::Log("Banner ShowAd");
    SetIsShowingAd(true);
    if (AdsMediationController* controller = Controller()) controller->ShowBannerAds();
}

void BannerAdManager::Hide() {
    DebugAds::Log("Banner HideAd");
    SetIsShowingAd(false);
    if (AdsMediationController* controller = Controller()) controller->HideBannerAds();
}

void BannerAdManager::DestroyAd() {
    DebugAds::Log("Banner DestroyAd");
    SetIsShowingAd(false);
    if (AdsMediationController* controller = Controller()) controller->DestroyBannerAds();
}

void BannerAdManager::UpdateRemoteConfigValue() {
    IsAutoRefreshBanner = RemoteValue::Flag("banner_auto_refresh", false);
    DebugAds::Log(std::string("=============== Active ") + (IsAutoRefreshBanner ? "True" : "False"));
    BannerAutoResetTime = RemoteValue::Period("banner_auto_refresh_time", 15.0);
    StopRefresh();
    if (IsAutoRefreshBanner) StartRefresh();
}

void BannerAdManager::StartRefresh() {
    StopRefresh();
    m_AutoResetCancelled = std::make_shared<bool>(false);
    m_Refresh = StartCoroutine(AutoRefresh(m_AutoResetCancelled));
}

void BannerAdManager::StopRefresh() {
    if (m_AutoResetCancelled) *m_AutoResetCancelled = true;
    m_AutoResetCancelled.reset();
    if (m_Refresh.IsRunning()) StopCoroutine(m_Refresh);
    m_Refresh = {};
}

host::Coroutine BannerAdManager::AutoRefresh(std::shared_ptr<bool> cancelled) {
    const bool* stop = cancelled.get();
    while (!*stop && !RemoveAdsOn() && !CheatAdsOn() && IsShowingAd()) {
        const host::WaitForSecondsRealtime period{static_cast<float>(static_cast<int>(BannerAutoResetTime * 1000.0f)) /
                                                  1000.0f};
        co_await period;
        if (*stop) co_return;
        if (IsShowingAd()) {
            DestroyAd();
            RequestAd();
        }
    }
}

bool BannerAdManager::IsLoaded() {
    AdsMediationController* controller = Controller();
    return controller != nullptr && controller->IsBannerLoaded();
}

bool BannerAdManager::IsAdReady() { return !RemoveAdsOn() && !CheatAdsOn() && IsLoaded(); }

void BannerAdManager::OnAdCollapsed() { DebugAds::Log("Banner OnAdCollapsed"); }

void BannerAdManager::OnAdExpanded() { DebugAds::Log("Banner OnAdExpanded"); }

}  // namespace quintet::SDK
