#pragma once

#include "ui/framework/UICanvas.h"

namespace quintet {

// The stop button's confirmation, in every mode: quitting gives the level a new roll, or leaves
// a boss fight or mine challenge for the campaign. Its close button only closes.
class PopupCampaignQuit : public UICanvas {
public:
    PopupCampaignQuit() : UICanvas(UIID::POPUP_CAMPAIGN_QUIT) {}

    void Setup() {}
    void OnQuit();
};

}  // namespace quintet
