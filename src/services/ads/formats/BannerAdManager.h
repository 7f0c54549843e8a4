/*
 * Holds the state of the plain banner: its own showing flag, the refresh settings taken from
 * remote config, and the refresh loop that reads both.
 */
#pragma once

#include <memory>

#include "host/coroutine/Coroutine.h"
#include "services/ads/formats/IBannerAdUnit.h"
#include "services/ads/formats/BannerRefresh.h"
#include "services/ads/formats/UnitAdManager.h"

namespace quintet::SDK {

// The banner: shown, hidden and destroyed on request, refreshed once per remote delivery.
class BannerAdManager : public UnitAdManager, public IBannerAdUnit {
public:
    bool IsAutoRefreshBanner = false;
    // Seconds between refreshes. The running loop keeps a pointer to this field, so a new value
    // counts from its next round and the field must outlive the loop.
    float BannerAutoResetTime = 15.0f;

    // This pair replaces the base accessors with a flag kept here; BannerRefresh reads it through
    // the UnitAdManager interface to decide whether to go on.
    bool IsShowingAd() const override { return m_IsShowingAd; }
    void SetIsShowingAd(bool showing) override { m_IsShowingAd = showing; }
    void Init() override;
    void RequestAd() override;
    void CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                      Callback showFailCallback, bool isTracking, bool isSkipCapping) override;
    void Show() override;
    void Hide() override;
    void DestroyAd() override;
    void UpdateRemoteConfigValue() override;
    void OnAdShowSuccess() override { SetIsShowingAd(true); }
    void OnAdShowFailed() override {}
    bool IsLoaded() override;
    bool IsAdReady() override;
    void OnAdCollapsed() override;
    void OnAdExpanded() override;

    bool IsRefreshing() const { return m_Refresh.IsRunning(); }

private:
    void StartRefresh();
    void StopRefresh();

    bool m_IsShowingAd = false;
    BannerRefresh m_Refresh;
};

}  // namespace quintet::SDK
