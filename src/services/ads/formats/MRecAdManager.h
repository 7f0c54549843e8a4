#pragma once

#include "services/ads/formats/IBannerAdUnit.h"
#include "services/ads/formats/UnitAdManager.h"

namespace quintet::SDK {

// The medium rectangle.
class MRecAdManager : public UnitAdManager, public IBannerAdUnit {
public:
    bool IsActiveByRemote = false;

    bool IsShowingAd() const override { return m_IsShowingAd; }
    void SetIsShowingAd(bool showing) override { m_IsShowingAd = showing; }
    void Init() override;
    void RequestAd() override;
    void CallToShowAd(std::string placementName, Callback closedCallback, Callback showSuccessCallback,
                      Callback showFailCallback, bool isTracking, bool isSkipCapping) override;
    void Show() override;
    // Through the controller, so that the facade's hide takes the rectangle off the screen.
    void Hide() override;
    void UpdateRemoteConfigValue() override;
    bool IsLoaded() override;
    bool IsAdReady() override;
    void OnAdCollapsed() override;
    void OnAdExpanded() override;

private:
    bool m_IsShowingAd = false;
};

}  // namespace quintet::SDK
