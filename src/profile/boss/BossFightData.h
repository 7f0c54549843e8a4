#pragma once

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "data/HeroDataConfig.h"
#include "data/ItemPackage.h"
#include "host/time/Clock.h"
#include "profile/boss/BossState.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quintet {

class TimeRefillUnit;
class BossFightRewardSource;

// The saved state of the timed boss challenge. The time left is kept as a pair that describes
// one moment: `t` seconds left at the wall-clock time `dt`. While the game runs it follows the
// scaled frame time; at load and on return from the background it is derived again from the
// pair and the wall clock.
class BossFightData {
public:
    static constexpr int kLostTitleTextID = 163;

    int i = 0;                               // boss hero id
    Class c = Class::WARRIOR;                // boss hero class
    int r = 1;                               // boss rank
    int l = 0;                               // boss level
    int f = 0;                               // free fights left
    int tt = 0;                              // battles fought in this challenge
    std::optional<std::string> h = "0";      // hit points left, amount text
    std::optional<std::string> m = "0";      // maximum hit points, amount text
    std::optional<std::string> t;            // seconds left at `dt`, '.' as the decimal point
    std::optional<std::string> dt = "";      // fixed date-time form
    BossState s = BossState::NOT_ACTIVE;
    std::vector<ItemPackage> rw;

    // The profile's boss ticket counter and reward draw; neither is owned. Without a counter no
    // boss is offered.
    void SetLinks(TimeRefillUnit* tickets, BossFightRewardSource* rewards) {
        m_Tickets = tickets;
        m_Rewards = rewards;
    }
    // Shows the lost challenge's title (a game text) on the battle screen; without it the
    // title goes to the registered screens' HUD.
    std::function<void(const std::string& title)> m_OnChallengeLost;

    void Update();
    void Load();
    void UpdatePause();
    void SaveData();
    void Reset();
    void StartChallenge(int heroID, Class classType, int level, int rank, BigNumber hp, float seconds);
    void StartBattle() { ++tt; }
    void ConsumeFreeFightTime();
    void SetBossHp(BigNumber hp);
    void End();
    void ClaimRewards() { StartWaitingNewBoss(); }
    void StartWaitingNewBoss();

    float GetCurrentHPProgress() const;
    std::string GetCurrentHPProgressString() const;
    std::string GetRemainingTimeString() const;
    float GetChallengeTime() const { return m_ChallengeTime; }
    BigNumber GetHP() const { return m_HP; }
    BigNumber GetMaxHP() const { return m_MaxHP; }
    // nullptr before the boss is bound.
    const HeroDataConfig* GetBossDataConfig() const { return m_BossDataConfig; }

private:
    void BindBoss();
    void RecomputeTime();
    static BigNumber ParseAmount(const std::optional<std::string>& text, const char* field);

    TimeRefillUnit* m_Tickets = nullptr;
    BossFightRewardSource* m_Rewards = nullptr;
    const HeroDataConfig* m_BossDataConfig = nullptr;
    BigNumber m_MaxHP;
    BigNumber m_HP;
    float m_ChallengeTime = 0.0f;
    host::DateTime m_DateTimeSave{};
};

void to_json(nlohmann::ordered_json& out, const BossFightData& boss);
void from_json(const nlohmann::json& in, BossFightData& boss);

}  // namespace quintet
