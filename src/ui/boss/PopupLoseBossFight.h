#pragma once

#include <vector>

#include "ui/boss/PopupBossFightResult.h"

namespace quintet {

// The boss fight lost or out of time: the boss's health left; its close returns to the campaign.
class PopupLoseBossFight : public PopupBossFightResult {
public:
    PopupLoseBossFight() : PopupBossFightResult(UIID::POPUP_LOSE_BOSS_FIGHT) {}

    void Awake() override;
    void Setup(const std::vector<HeroDamaged>& damages);
    void OnClose() override;
};

}  // namespace quintet
