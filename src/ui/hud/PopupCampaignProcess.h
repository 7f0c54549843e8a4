#pragma once

#include <vector>

#include "ui/framework/UICanvas.h"

namespace quintet {

class UILevelEnemy;

// The list of the campaign's levels with their enemies and rewards; it always shows the
// first world's levels.
class PopupCampaignProcess : public UICanvas {
public:
    PopupCampaignProcess() : UICanvas(UIID::POPUP_CAMPAIGN_PROCESS) {}
    void Setup();

    std::vector<UILevelEnemy*> m_UILevelEnemies;
};

}  // namespace quintet
