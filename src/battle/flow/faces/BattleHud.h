#pragma once

#include <string>
#include <vector>

#include "battle/flow/values/GameMode.h"
#include "battle/flow/values/HeroDamaged.h"
#include "battle/flow/values/ShowState.h"

namespace host {
class Transform;
}

namespace quintet {

// What the battle flow asks of the battle HUD above it, reached through host::Seam<BattleHud>:
// the HUD's panels, its power roll, its result icons, its anchors and the popups the fights end
// in. Every call has a do-nothing default, so a headless run or a test without a HUD plays on.
class BattleHud {
public:
    virtual ~BattleHud() = default;

    // The power roll starts; its stop calls IngameManager::Fight with the multiplier.
    virtual void StartRoll() {}
    // The power roll's mode: the automatic-fight panel hides in the campaign and the boss fight.
    virtual void SetGameMode(GameMode /*mode*/) {}
    // A popup that edits what the fight starts with (the line-up, a box) holds the roll's timed
    // start while it is open.
    virtual void HoldRoll(bool /*hold*/) {}

    // The campaign's level panel for a wave that starts spawning.
    virtual void SetupUILevel(int /*level*/, int /*wave*/, int /*totalWave*/) {}
    virtual void PrepareToNewWave() {}
    virtual void SetupMineChallenge() {}

    // The boss panel: its name and hit points, the creep summon bar, the time left and its title.
    virtual void SetupBossFight(const std::string& /*bossName*/, float /*progressHP*/, const std::string& /*hps*/) {}
    virtual void SetBossHP(float /*progress*/, const std::string& /*hps*/) {}
    virtual void SetBossSummonCreepTime(float /*progress*/) {}
    virtual void SetFightTingTime(double /*seconds*/) {}
    virtual void ShowBossTitle(const std::string& /*text*/) {}

    // The result icons.
    virtual void Win() {}
    virtual void Lose() {}
    virtual void ShowWinIcon(bool /*show*/) {}
    virtual void ShowLoseIcon(bool /*show*/) {}
    virtual void HideResultTitle() {}

    virtual void ShowWinBonusBox(bool /*isShow*/) {}
    virtual void OnOpenDailyGift() {}

    virtual void ShowHeroDamage(ShowState /*state*/) {}
    virtual void SetHeroDamages(const std::vector<HeroDamaged>& /*damages*/) {}

    // The counters' anchors reward icons and pickups fly to; nullptr without a HUD.
    virtual host::Transform* GoldIconPos() { return nullptr; }
    virtual host::Transform* GemIconPos() { return nullptr; }
    virtual host::Transform* InventoryButtonPos() { return nullptr; }

    // The popups a match ends in, each taken from the screen manager and shown over the current
    // one: the quit confirmation (set up first in the campaign), the rate popup, the boss win and
    // loss with the damage tally, and the mine floor's end with its id.
    virtual void ShowCampaignQuit(GameMode /*mode*/) {}
    virtual void ShowRateGame() {}
    virtual void ShowWinBossFight(const std::vector<HeroDamaged>& /*damages*/) {}
    virtual void ShowLoseBossFight(const std::vector<HeroDamaged>& /*damages*/) {}
    virtual void ShowEndChallengeMine(int /*mineID*/) {}
};

}  // namespace quintet
