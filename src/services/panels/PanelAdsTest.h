#pragma once

#include <string>

#include "host/object/Component.h"
#include "services/panels/PanelButton.h"

namespace quintet {

// A developer panel that drives every ad format through the facade and shows their states.
// Only scenes made for developers carry it; no game screen reaches it.
class PanelAdsTest : public host::Component {
public:
    std::string m_TextBannerStatus, m_TextBannerCountTime, m_TextCollapsibleBannerStatus, m_TextMRECStatus,
        m_TextInterstitialStatus, m_TextInterstitialCooldown, m_TextRewardedStatus;
    PanelButton m_ButtonShowBanner, m_ButtonHideBanner, m_ButtonDestroyBanner, m_ButtonShowCollapsibleBanner,
        m_ButtonHideCollapsibleBanner, m_ButtonDestroyCollapsibleBanner, m_ButtonMREC;
    bool IsShowingMREC = false;

    void Start() override;
    void Update() override;

    void ShowBanner();
    void HideBanner();
    void ShowCollapsibleBanner();
    void HideCollapsibleBanner();
    void ShowMRec();
    void HideMRec();
    void ShowInter();
    void ShowReward();

    // A number as the invariant culture writes it: shortest form, "." for the decimal point.
    static std::string InvariantNumber(float value);
};

}  // namespace quintet
