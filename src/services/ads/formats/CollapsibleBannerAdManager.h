/*
 * Holds the settings and state of the collapsible banner, whose refresh loop is shared code with
 * the plain banner. The settings are public fields that the methods read at the time of use.
 */
#pragma once

#include <memory>

#include "host/coroutine/Coroutine.h"
#include "services/ads/formats/IBannerAdUnit.h"
#include "services/ads/formats/BannerRefresh.h"
#include "services/ads/formats/UnitAdManager.h"

namespace quintet::SDK {

// The banner the user can expand and collapse, re-requested every period while it shows.
class CollapsibleBannerAdManager : public UnitAdManager, public IBannerAdUnit {
public:
    bool IsOpenOnStart = false;
    // Tested when the banner is shown or loaded; switching it off does not end a loop already
    // running, which takes Hide.
    bool IsAutoRefresh = false;
    bool IsExpanded = false;
    // Seconds between refreshes, read by the loop through a pointer to this field.
    float AutoRefreshTime = 15.0f;

    void Init() override;
    void RequestAd() override;
    void CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                      Callback showFailCallback, bool isTracking, bool isSkipCapping) override;
    void Show() override;
    void Hide() override;
    void OnAdLoadSuccess() override;
    bool IsLoaded() override;
    bool IsAdReady() override;
    void OnAdCollapsed() override;
    void OnAdExpanded() override;

    // With the flag cleared, a waiting refresh loop skips its next destroy and request, then ends.
    void OnAdDestroyed() { SetIsShowingAd(false); }
    void OnAdHide() {}

    bool IsRefreshing() const { return m_Refresh.IsRunning(); }

private:
    void StartRefresh();
    void StopRefresh();
    host::Coroutine OpenOnStart();

    BannerRefresh m_Refresh;
};

}  // namespace quintet::SDK
