/*
 * Checks achievements from creation to the last claim. The manager builds them from data rows with
 * the level held in the profile and passes events on; an achievement raises or reads its profile
 * counter, compares it with the target and announces completion by a message. Claiming grants the
 * reward of the finished level and then moves the same object to the next one, or marks it
 * completed for good at the top. Load has to run before events or claims, whereas
 * CreateAchievementByAIF also works without it.
 */
#include "profile/missions/achievements/AchievementManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "profile/missions/MissionFakes.h"
#include "core/Messages.h"
#include "host/log/LogCapture.h"
#include "profile/missions/achievements/AchievementLevels.h"
#include "profile/missions/achievements/PassedLevelAchievement.h"

namespace quintet::test {
namespace {

// MissionFixtureBase supplies the engine and the bus, and as a base class it is complete before
// the manager below is built.
class AchievementTest : public MissionFixtureBase, public ::testing::Test {
protected:
    // Gives null when no achievement has the id, which is also the case before Load, so tests that
    // dereference the result call Load first.
    std::shared_ptr<Achievement> Find(int id) const {
        for (const auto& achievement : manager.GetAchievements()) {
            if (achievement->id == id) return achievement;
        }
        return nullptr;
    }
    FakeProfile profile;
    FakeMissionData data;
    // The same profile serves as two of the constructor's arguments. It and data are declared
    // earlier so that they exist before the manager and outlive it.
    AchievementManager manager{profile, profile, data};
};

// What one kind is expected to have: its event, reward item and highest level, with target and
// reward at level 0 and at the last level. Kind 1 has no row because its levels follow a formula
// without an upper end.
struct KindRow {
    int id;
    MissionTargetID event;
    Item reward;
    int maxLevel;
    int target0, reward0, targetLast, rewardLast;
};

TEST_F(AchievementTest, EachKindHasItsEventLevelsAndRewards) {
    const KindRow rows[] = {
        {2, MissionTargetID::KILL_ENEMY, Item::GEM, 20, 20, 5, 1000000, 300},
        {3, MissionTargetID::KILL_BOSS, Item::GEM, 10, 1, 5, 2000, 100},
        {4, MissionTargetID::LEVEL_UP_HERO, Item::GEM, 20, 10, 5, 3500, 50},
        {5, MissionTargetID::RANK_HERO, Item::GEM, 3, 2, 50, 5, 300},
        {6, MissionTargetID::TOTAL_SPIN_TIME, Item::GEM, 15, 5, 10, 5000, 100},
        {7, MissionTargetID::TOTAL_OPENNED_NORMAL_BOX, Item::GEM, 15, 5, 10, 5000, 100},
        {8, MissionTargetID::TOTAL_OPENNED_EPIC_BOX, Item::GEM, 15, 5, 20, 5000, 250},
        {9, MissionTargetID::CHALLENGE_BOSS_TIME, Item::GEM, 10, 1, 10, 2000, 100},
        {10, MissionTargetID::UPGRADE_ITEM, Item::GEM, 15, 5, 10, 5000, 100},
    };
    for (const auto& row : rows) {
        const auto first = manager.CreateAchievementByAIF(AchievementInfo{row.id, 0, nullptr}, 0);
        ASSERT_TRUE(first) << row.id;
        EXPECT_EQ(first->targetID, row.event) << row.id;
        EXPECT_EQ(first->GetRewardType(), row.reward) << row.id;
        EXPECT_EQ(first->maxLevel, row.maxLevel) << row.id;
        EXPECT_EQ(first->targetNum, row.target0) << row.id;
        EXPECT_EQ(first->reward, row.reward0) << row.id;
        // Levels count from 0, so the table has one entry more than maxLevel: kind 5 has maxLevel
        // 3 and the four targets 2, 3, 4 and 5.
        EXPECT_EQ(static_cast<int>(AchievementLevels(row.id).size()), row.maxLevel + 1) << row.id;
        // A level past the table is held at the last one.
        const auto last = manager.CreateAchievementByAIF(AchievementInfo{row.id, 0, nullptr}, row.maxLevel + 7);
        EXPECT_EQ(last->level, row.maxLevel) << row.id;
        EXPECT_EQ(last->targetNum, row.targetLast) << row.id;
        EXPECT_EQ(last->reward, row.rewardLast) << row.id;
    }
    // Spot checks inside the ladders.
    EXPECT_EQ(manager.CreateAchievementByAIF({2, 0, nullptr}, 9)->targetNum, 15000);
    EXPECT_EQ(manager.CreateAchievementByAIF({4, 0, nullptr}, 7)->targetNum, 650);
    EXPECT_EQ(manager.CreateAchievementByAIF({8, 0, nullptr}, 14)->reward, 250);
    EXPECT_EQ(manager.CreateAchievementByAIF({9, 0, nullptr}, 9)->reward, 100);
    // Kinds run from 1 to 10; an id just outside on either side yields null.
    EXPECT_EQ(manager.CreateAchievementByAIF({0, 0, nullptr}, 0), nullptr);
    EXPECT_EQ(manager.CreateAchievementByAIF({11, 0, nullptr}, 0), nullptr);
}

TEST_F(AchievementTest, LevelsClimbTheWholeLadderOfEachKind) {
    // Per level: kind 2, 3, 4, 5, kinds 6/7/10, kind 8, kind 9; {-1, -1} past a kind's last level.
    const std::pair<int, int> ladder[21][7] = {
        {{20, 5}, {1, 5}, {10, 5}, {2, 50}, {5, 10}, {5, 20}, {1, 10}},
        {{100, 10}, {10, 10}, {50, 10}, {3, 100}, {20, 10}, {20, 25}, {10, 15}},
        {{200, 10}, {50, 15}, {100, 10}, {4, 200}, {50, 15}, {50, 30}, {50, 20}},
        {{500, 10}, {100, 20}, {200, 10}, {5, 300}, {100, 15}, {100, 35}, {100, 30}},
        {{1000, 15}, {200, 30}, {300, 15}, {-1, -1}, {200, 20}, {150, 40}, {200, 40}},
        {{2000, 15}, {300, 40}, {400, 20}, {-1, -1}, {500, 25}, {200, 45}, {300, 50}},
        {{4000, 20}, {500, 40}, {500, 20}, {-1, -1}, {750, 25}, {250, 50}, {500, 50}},
        {{6000, 20}, {750, 50}, {650, 20}, {-1, -1}, {1000, 30}, {300, 60}, {750, 50}},
        {{10000, 30}, {1000, 50}, {800, 25}, {-1, -1}, {1250, 35}, {400, 75}, {1000, 50}},
        {{15000, 30}, {1500, 50}, {1000, 25}, {-1, -1}, {1500, 40}, {500, 100}, {1500, 100}},
        {{20000, 30}, {2000, 100}, {1200, 30}, {-1, -1}, {2000, 50}, {750, 150}, {2000, 100}},
        {{30000, 40}, {-1, -1}, {1400, 30}, {-1, -1}, {2500, 50}, {1000, 150}, {-1, -1}},
        {{50000, 40}, {-1, -1}, {1600, 40}, {-1, -1}, {3000, 65}, {1500, 200}, {-1, -1}},
        {{75000, 40}, {-1, -1}, {1800, 40}, {-1, -1}, {3500, 75}, {2000, 200}, {-1, -1}},
        {{100000, 50}, {-1, -1}, {2000, 50}, {-1, -1}, {4000, 75}, {3500, 250}, {-1, -1}},
        {{150000, 50}, {-1, -1}, {2200, 50}, {-1, -1}, {5000, 100}, {5000, 250}, {-1, -1}},
        {{200000, 50}, {-1, -1}, {2400, 50}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        {{300000, 100}, {-1, -1}, {2600, 50}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        {{500000, 150}, {-1, -1}, {2800, 50}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        {{750000, 200}, {-1, -1}, {3000, 50}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        {{1000000, 300}, {-1, -1}, {3500, 50}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
    };
    // Pairs a kind with its column above; kinds 6, 7 and 10 share column 4.
    const std::pair<int, int> kindColumn[] = {{2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 4}, {10, 4}, {8, 5}, {9, 6}};
    for (const auto& [kind, column] : kindColumn) {
        // One object climbs the whole ladder, so onUpLevel must renew level, target and reward in
        // place.
        const auto achievement = manager.CreateAchievementByAIF({kind, 0, nullptr}, 0);
        // Kinds 2 and 4 fill all 21 rows and never meet a -1, so their end is checked only after
        // the loop.
        for (int level = 0; level < 21; ++level) {
            const auto [target, reward] = ladder[level][column];
            if (target < 0) {
                EXPECT_EQ(achievement->maxLevel, level - 1) << kind;
                break;
            }
            EXPECT_EQ(achievement->level, level) << kind;
            EXPECT_EQ(achievement->targetNum, target) << kind << " at " << level;
            EXPECT_EQ(achievement->reward, reward) << kind << " at " << level;
            // This also runs at the last level, one call more than there are steps: kind 5 gets
            // four calls and must stay at 3, both in the object and in the profile.
            achievement->onUpLevel();
        }
        EXPECT_EQ(achievement->level, achievement->maxLevel) << kind;  // no level past the last
        EXPECT_EQ(profile.acs[static_cast<std::size_t>(kind - 1)], achievement->maxLevel) << kind;
    }
}

TEST_F(AchievementTest, PassedLevelsUseTheFormula) {
    const std::pair<int, std::pair<int, int>> cases[] = {
        {0, {5, 5000}}, {1, {10, 10000}}, {5, {30, 30000}}, {6, {35, 52500}}};
    for (const auto& [level, expected] : cases) {
        // The target is 5 x (level + 1). The gold is 1000 per unit of target at levels 0, 1 and 5
        // but 1500 at level 6, hence 35 x 1500 = 52500.
        const auto achievement = manager.CreateAchievementByAIF({1, 0, nullptr}, level);
        EXPECT_EQ(achievement->targetNum, expected.first) << level;
        EXPECT_EQ(achievement->reward, expected.second) << level;
        EXPECT_EQ(achievement->GetRewardType(), Item::GOLD);
    }
    const auto high = manager.CreateAchievementByAIF({1, 0, nullptr}, 2000);
    EXPECT_EQ(high->level, 2000);  // no limit
    EXPECT_EQ(high->targetNum, PassedLevelAchievement::TargetAt(2000));
    // The target is 5 x 2001 = 10005, and the product of 2,006,002,500 still fits under the int
    // limit of 2,147,483,647. Level 2000 thus shows the exact value, and level 2100 below shows
    // the cap.
    EXPECT_EQ(high->reward, 200500 * 10005);
    const auto beyond = manager.CreateAchievementByAIF({1, 0, nullptr}, 2100);
    EXPECT_EQ(beyond->reward, std::numeric_limits<int>::max()) << "the gold reward never wraps below zero";
}

TEST_F(AchievementTest, NewPlayerHasTenAchievementsAtLevelZero) {
    manager.Load();
    ASSERT_EQ(manager.GetAchievements().size(), 10u);
    // The achievements are registered as observers of the manager, which is how its Notify reaches
    // them.
    EXPECT_EQ(manager.observers().size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const auto& achievement = manager.GetAchievements()[static_cast<std::size_t>(i)];
        EXPECT_EQ(achievement->id, i + 1);
        EXPECT_EQ(achievement->level, 0);
        EXPECT_FALSE(achievement->isClaimed);
    }
    // Ids 1 and 2 are the ones with texts in the fake data; {0} takes their level 0 targets, 5 and
    // 20.
    EXPECT_EQ(Find(1)->getDescription(), "Pass 5 levels");
    EXPECT_EQ(Find(2)->GetTitle(), "Kill 20 enemies");
    EXPECT_EQ(Find(2)->reward, 5);
    EXPECT_FALSE(manager.AnyToClaim());
}

TEST_F(AchievementTest, EventsRaiseTheOwnCountersAndAnnounceTheTarget) {
    manager.Load();
    // The info string carries the amount. Kind 3 needs one boss at level 0, so this single event
    // completes it and sends one message.
    manager.Notify(MissionTargetID::KILL_BOSS, "1");
    EXPECT_EQ(profile.akb, 1);
    EXPECT_EQ(Find(3)->collected, 1);
    EXPECT_TRUE(Find(3)->IsCompleted());
    EXPECT_EQ(messages[Messages::CheckQuestOrAchievementClaim], 1);
    manager.Notify(MissionTargetID::CHALLENGE_BOSS_TIME, "1");
    EXPECT_EQ(profile.abfk, 1);
    EXPECT_TRUE(Find(9)->IsCompleted());
    manager.Notify(MissionTargetID::KILL_ENEMY, "19");
    EXPECT_EQ(profile.atk, 19);
    manager.Notify(MissionTargetID::KILL_ENEMY, "junk");  // logged, counts nothing
    EXPECT_EQ(profile.atk, 19);
    // Counters the profile raises are read, not added to.
    profile.ts = 6;
    // The "10" is not used: collected is taken from the 6 in the profile, which passes the level 0
    // target of 5.
    manager.Notify(MissionTargetID::TOTAL_SPIN_TIME, "10");
    EXPECT_EQ(profile.ts, 6);
    EXPECT_EQ(Find(6)->collected, 6);
    // Level-ups are read again when asked.
    profile.alh = 10;
    // No event announces the change; IsCompleted itself fetches the 10, which meets the level 0
    // target.
    EXPECT_TRUE(Find(4)->IsCompleted());
    EXPECT_TRUE(manager.AnyToClaim());
}

TEST_F(AchievementTest, ClaimMovesToTheNextLevelWhichMayBeClaimableAtOnce) {
    // 150 passes the first target of 20 and the second of 100, but not the third of 200.
    profile.atk = 150;
    manager.Load();
    auto kills = Find(2);
    ASSERT_TRUE(kills->IsCompleted());
    // Read after Load, when finished levels may already have been announced. The claim must add no
    // message, even though the next level is complete too.
    const int before = messages[Messages::CheckQuestOrAchievementClaim];
    const auto granted = manager.ClaimAchievement(*kills, &profile);
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->item, Item::GEM);
    EXPECT_EQ(granted->GetAmount(), BigNumber(5));  // the level claimed, not the next one
    EXPECT_EQ(profile.acs[1], 1);
    EXPECT_EQ(kills->level, 1);
    EXPECT_EQ(kills->targetNum, 100);
    EXPECT_FALSE(kills->isClaimed);
    EXPECT_TRUE(kills->IsCompleted());
    EXPECT_EQ(messages[Messages::CheckQuestOrAchievementClaim], before);
    // Not claimable: nothing happens.
    EXPECT_FALSE(manager.ClaimAchievement(*Find(3), &profile));
    // A refused claim must not reach the granter, so the one entry is from the first claim.
    EXPECT_EQ(profile.granted.size(), 1u);
}

TEST_F(AchievementTest, LastRankLevelCompletesForGood) {
    // Index 4 belongs to id 5, whose last level is 3 with a target rank of 5.
    profile.acs[4] = 3;
    profile.highestRank = 5;
    manager.Load();
    auto rank = Find(5);
    EXPECT_EQ(rank->targetNum, 5);
    ASSERT_TRUE(manager.ClaimAchievement(*rank, &profile));
    // The level has nowhere further to go, so the end is kept as a separate mark in the profile. A
    // new manager on the same profile finds it there and shows the achievement as claimed.
    EXPECT_EQ(rank->level, 3);
    EXPECT_TRUE(rank->IsCompletedAll());
    EXPECT_EQ(profile.cacs[4], 1);
    EXPECT_FALSE(manager.AnyToClaim());
    // After a restart it shows as done.
    AchievementManager again(profile, profile, data);
    again.Load();
    EXPECT_TRUE(again.GetAchievements()[4]->isClaimed);
    EXPECT_TRUE(again.GetAchievements()[4]->IsCompletedAll());
}

TEST_F(AchievementTest, ProgressIsPerMilleAndSafeForLargeCounters) {
    const auto kills = manager.CreateAchievementByAIF({2, 0, nullptr}, 0);
    kills->collected = 7;
    // 7 x 1000 / 20 is 350 per mille, or 0.35. Past the target, as with 30 of 20, the result is
    // held at 1.
    EXPECT_FLOAT_EQ(kills->getProgress(), 0.35f);
    kills->collected = 30;
    EXPECT_FLOAT_EQ(kills->getProgress(), 1.0f);
    kills->collected = 3'000'000;  // times 1000 passes 32 bits
    kills->targetNum = 4'000'000;
    EXPECT_FLOAT_EQ(kills->getProgress(), 0.75f);
    kills->targetNum = 0;
    // A target of 0 gives no progress instead of a division by zero.
    EXPECT_FLOAT_EQ(kills->getProgress(), 0.0f);
    kills->targetNum = 20;
    kills->collected = 3;
    EXPECT_EQ(kills->getProgressString(), "3/20");
}

TEST_F(AchievementTest, GoOpensEachKindsScreen) {
    // Must exist before Go is called, because constructing it registers it as the screens that the
    // seam reaches.
    RecordingScreens screens;
    manager.Load();
    // Indexed by id - 1. An empty entry means that Go closes the current popup and opens nothing,
    // as for ids 1 to 3.
    const char* opened[] = {"", "", "", "hero0", "hero0", "spin0", "spin1", "spin1", "boss", "inventory"};
    for (int id = 1; id <= 10; ++id) {
        screens.calls.clear();
        Find(id)->Go();
        std::vector<std::string> expected{"close"};
        if (*opened[id - 1] != '\0') expected.emplace_back(opened[id - 1]);
        EXPECT_EQ(screens.calls, expected) << id;
    }
}

TEST_F(AchievementTest, BadRowsAreSkippedWithALogLine) {
    // The row of id 4 gets an id that no kind has, and removing the last row leaves nine. One of
    // the nine is skipped, hence the eight achievements.
    data.achievements[3].id = 42;
    data.achievements.pop_back();
    host::LogCapture log;
    manager.Load();
    EXPECT_EQ(manager.GetAchievements().size(), 8u);
    EXPECT_EQ(Find(4), nullptr);
    EXPECT_TRUE(log.Contains("has id 42, skipped"));
    EXPECT_TRUE(log.Contains("9 achievement rows of 10"));
}

}  // namespace
}  // namespace quintet::test
