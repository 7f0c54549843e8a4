/*
 * Plays both special modes one after the other in a single test, so the mine challenge starts from
 * whatever the boss fight left in the director, the profile and the recorded HUD messages.
 * Spawning and popups take time, so the test waits on conditions with a limit in seconds before it
 * goes on.
 */
#include "BattleFixture.h"

#include "battle/flow/BossFightManager.h"
#include "battle/flow/MineChallengeManager.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "data/HeroDataConfig.h"
#include "host/log/LogCapture.h"
#include "profile/boss/BossFightData.h"
#include "profile/boss/BossState.h"

namespace quintet::test {
namespace {

// A boss fight and a mine challenge in the authored main scene, from the director's operations
// as the popups' buttons call them, to their popups and back to the campaign.
class SpecialModesSceneTest : public BattleTest {
protected:
    void SetUp() override { director->StartGame(); }
    void KillAll(const std::vector<Character*>& units) {
        // Units that have already fallen in the fight are skipped, so none is killed twice.
        for (Character* unit : units)
            if (!unit->IsDead()) Kill(*unit);
    }
    // Handles that no longer lead to a unit are left out, so the size counts units that exist.
    std::vector<Character*> Units(const BossFightManager& boss) const {
        std::vector<Character*> units;
        for (const Handle<Character>& unit : boss.m_Enemies)
            if (unit.Get() != nullptr) units.push_back(unit.Get());
        return units;
    }
    std::vector<Character*> Units(const MineChallengeManager& mine) const {
        std::vector<Character*> units;
        for (const Handle<Enemy>& unit : mine.m_Enemies)
            if (unit.Get() != nullptr) units.push_back(unit.Get());
        return units;
    }
    host::LogCapture log;
};

TEST_F(SpecialModesSceneTest, ABossFightAndAMineChallengeRunFromTheirButtonsBackToTheCampaign) {
    BossFightManager& boss = *director->m_BossFightManager;
    MineChallengeManager& mine = *director->m_MineChallengeManager;
    profile->pw = 30;
    profile->AcceptBossFight(*GameData::m_Instance->GetHeroDataConfig(2, Class::MAGE));
    director->StartBossFight();
    ASSERT_TRUE(Until([&] { return Units(boss).size() == 6; }, 2.0)) << "the boss, then three and two creeps";
    Hero& unit = *boss.m_CurrentBoss.Get();
    EXPECT_EQ(unit.m_CharacterID, 2);
    EXPECT_EQ(unit.GetTeam(), IngameTeam::Team2);
    director->Fight(1.0f);
    Seconds(1.0);
    Kill(unit);
    EXPECT_EQ(profile->GetBossFightData()->s, BossState::END);
    ASSERT_TRUE(Until([&] { return hud.Has("ShowWinBossFight"); }, 4.0));
    EXPECT_EQ(hud.Count("msg ReleaseAllMine"), 1);
    director->ClaimBossRewards();  // the win popup's close
    EXPECT_EQ(director->GameMode(), GameMode::CAMPAIGN);
    // Nothing in the test kills the creeps; any still listed must be switched off once the rewards
    // are claimed.
    for (Character* left : Units(boss)) EXPECT_FALSE(left->gameObject().activeInHierarchy());

    // Read before the challenge, so the later check asks for a rise of one from any starting
    // value.
    const int floors = profile->mu;
    profile->SetSelectedMineID(floors + 1);
    director->StartMineChallenge();
    // KillAll works on a list taken once, so units arriving later would be missed and the match
    // would not end.
    ASSERT_TRUE(Until([&] { return mine.IsGenerateDone; }, 2.0));
    director->Fight(1.0f);
    KillAll(Units(mine));
    EXPECT_TRUE(director->IsEndMatch);
    Seconds(3.1);
    EXPECT_EQ(profile->mu, floors + 1);
    // The count includes the message from the boss fight.
    EXPECT_EQ(hud.Count("msg ReleaseAllMine"), 2);
    // The capture exists before SetUp, so errors from starting the game count too.
    for (const host::LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, host::LogLevel::Error) << entry.text;
}

}  // namespace
}  // namespace quintet::test
