/*
 * Checks how QuestManager carries one current quest and a separate skill point ladder through a
 * player's progress. Init either starts a new player or rebuilds saved quests as their kinds.
 * AcceptNewQuest then walks a fixed opening line and, once that is used up, draws random kinds,
 * while Notify feeds events to the current quest and the ladder. The manager's state is mirrored
 * in the fake profile's ql, spq and qlv, so many checks compare the two sides. Each test that uses
 * the manager calls Init first.
 */
#include "profile/missions/quests/QuestManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "profile/missions/MissionFakes.h"
#include "core/Messages.h"
#include "host/random/Random.h"
#include "profile/missions/quests/OwnHeroLevelQuest.h"
#include "profile/missions/quests/PassedLevelQuest.h"

namespace quintet::test {
namespace {

class QuestManagerTest : public MissionFixtureBase, public ::testing::Test {
protected:
    FakeProfile profile;
    FakeMissionData data;
    QuestManager manager{profile, profile, data};
};

// One entry of the opening line. The hero fields are compared only when heroId is set, so other
// rewards can leave them out.
struct RookieRow {
    int kind;
    double target;
    Item reward;
    double amount;
    int heroId = 0;
    Class heroClass = Class::NONE;
};

TEST_F(QuestManagerTest, OpeningLineIsTheFixedTable) {
    // No saved quests and no saved ladder stand for a new player.
    manager.Init({}, nullptr);
    // The order is the order of play, and the first row is the quest a new player gets. Kind 1
    // returns with rising targets, from 1 up to 35.
    const RookieRow rows[] = {
        {1, 1, Item::HERO_PIECE, 5, 1, Class::RANGER},
        {4, 3, Item::GOLD, 7500},
        {1, 2, Item::GOLD, 5000},
        {1, 3, Item::GOLD, 10000},
        {1, 5, Item::HERO_PIECE, 5, 1, Class::MAGE},
        {6, 1, Item::NORMAL_BOX, 1},
        {11, 1, Item::EPIC_BOX, 1},
        {2, 30, Item::GOLD, 10000},
        {10, 2, Item::NORMAL_BOX, 1},
        {2, 50, Item::SPIN_TICKET, 1},
        {1, 10, Item::GOLD, 15000},
        {4, 5, Item::GOLD, 15000},
        {8, 5000, Item::NORMAL_BOX, 1},
        {1, 15, Item::GOLD, 15000},
        {8, 15000, Item::NORMAL_BOX, 1},
        {1, 20, Item::GOLD, 20000},
        {2, 100, Item::GOLD, 20000},
        {22, 3, Item::GOLD, 20000},
        {1, 25, Item::GOLD, 25000},
        {1, 30, Item::GOLD, 40000},
        {1, 35, Item::GOLD, 50000},
    };
    const auto& schedule = manager.GetRookieQuestSchedule();
    ASSERT_EQ(schedule.size(), std::size(rows));
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const Quest& quest = *schedule[i];
        const RookieRow& row = rows[i];
        EXPECT_EQ(quest.id, row.kind) << i;
        // All entries have level 1, so their targets are set explicitly. Init would give kind 2 a
        // target of 10 at level 1, while the line asks for 30, 50 and 100.
        EXPECT_EQ(quest.lv, 1) << i;
        EXPECT_EQ(quest.GetTargetAmount().ToFloat(), static_cast<float>(row.target)) << i;
        ASSERT_TRUE(quest.GetReward()) << i;
        EXPECT_EQ(quest.GetReward()->item, row.reward) << i;
        EXPECT_EQ(quest.GetRewardAmount().ToFloat(), static_cast<float>(row.amount)) << i;
        if (row.heroId != 0) {
            EXPECT_EQ(quest.GetReward()->i2, row.heroId) << i;
            EXPECT_EQ(quest.GetReward()->i3, static_cast<int>(row.heroClass)) << i;
        }
    }
    // Index 8 is the kind 10 entry, which asks for two heroes at level 5. The cast to a reference
    // throws if the entry has another type.
    EXPECT_EQ(dynamic_cast<const OwnHeroLevelQuest&>(*schedule[8]).RequiredLevel(), 5);
}

TEST_F(QuestManagerTest, NewPlayerStartsTheLineAndTheSkillPointLadder) {
    manager.Init({}, nullptr);
    auto current = manager.GetQuest();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->id, 1);
    EXPECT_EQ(current->GetTargetAmount(), BigNumber(1));
    EXPECT_EQ(current->GetReward()->item, Item::HERO_PIECE);
    ASSERT_EQ(profile.ql.size(), 1u);
    EXPECT_EQ(profile.ql[0], current);
    ASSERT_TRUE(profile.spq);
    EXPECT_EQ(profile.spq, manager.GetSkillPointLevelQuest());
    EXPECT_EQ(profile.spq->GetTargetAmount(), BigNumber(30));
    EXPECT_EQ(profile.spq->GetReward()->item, Item::SKILL_POINT);
    EXPECT_EQ(profile.spq->GetRewardAmount(), BigNumber(3));
    EXPECT_FALSE(manager.AnyToClaim());

    // Winning the first level completes both the current quest (not the ladder).
    profile.pw = 1;
    manager.Notify(MissionTargetID::PASSED_LEVEL, "1");
    EXPECT_TRUE(manager.AnyToClaim());
    EXPECT_FALSE(profile.spq->IsCompleted());
    // A single claim message: the ladder has counted 1 of 30 and stays silent.
    EXPECT_EQ(messages[Messages::CheckQuestOrAchievementClaim], 1);
}

TEST_F(QuestManagerTest, ClaimsWalkTheLineThenDrawRandomKinds) {
    manager.Init({}, nullptr);
    // Init has already handed out entry 0, so twenty claims use up entries 1 to 20. The addresses
    // are compared, so the schedule's own objects become the current quest.
    for (int level = 1; level <= 20; ++level) {
        auto next = manager.AcceptNewQuest();
        EXPECT_EQ(next, manager.GetRookieQuestSchedule()[static_cast<std::size_t>(level)]);
        EXPECT_EQ(profile.ql[0], next);
    }
    EXPECT_EQ(profile.activeSpins, 1);  // the opening line's spin quest opens the wheel
    host::Random::InitState(7);
    int previous = manager.GetQuest()->id;
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        auto next = manager.AcceptNewQuest();
        // The kind that has just ended is left out of the next draw.
        EXPECT_NE(next->id, previous);
        // The range 1 to 20 without 7, 9 and 10 leaves 17 kinds, and 400 draws are enough to meet
        // them all.
        EXPECT_TRUE(next->id >= 1 && next->id <= 20 && next->id != 7 && next->id != 9 && next->id != 10) << next->id;
        EXPECT_GE(next->lv, 21);
        EXPECT_TRUE(next->GetReward());
        EXPECT_EQ(manager.GetQuests().size(), 1u);
        EXPECT_EQ(manager.observers().size(), 2u);  // the current quest and the ladder
        seen.insert(next->id);
        previous = next->id;
    }
    // 20 claims along the line plus 400 random ones.
    EXPECT_EQ(profile.qlv, 420);
    EXPECT_EQ(seen.size(), 17u);
}

TEST_F(QuestManagerTest, RandomRewardsFollowTheirKinds) {
    manager.Init({}, nullptr);
    host::Random::InitState(3);
    // Gold has a minimum of 5000. Even the largest factor seen below, 25, would give only 250 from
    // an income of 10.
    profile.goldEarn = BigNumber(10);  // a cheap level
    std::set<Item> kinds;
    for (int i = 0; i < 300; ++i) {
        const ItemPackage reward = manager.GetRandomReward();
        kinds.insert(reward.item);
        switch (reward.item) {
            case Item::GOLD: EXPECT_EQ(reward.GetAmount(), BigNumber(5000)); break;
            case Item::GEM: EXPECT_EQ(reward.GetAmount(), BigNumber(20)); break;
            // A hero piece without a hero id could not be assigned to anyone.
            case Item::HERO_PIECE: EXPECT_NE(reward.i2, 0); EXPECT_EQ(reward.GetAmount(), BigNumber(1)); break;
            default: EXPECT_EQ(reward.GetAmount(), BigNumber(1)); break;
        }
    }
    EXPECT_EQ(kinds, (std::set<Item>{Item::GOLD, Item::GEM, Item::SPIN_TICKET, Item::NORMAL_BOX, Item::HERO_PIECE}));
    profile.goldEarn = BigNumber(1000);
    for (int i = 0; i < 100; ++i) {
        const ItemPackage reward = manager.GetRandomReward();
        if (reward.item != Item::GOLD) continue;
        const float gold = reward.GetAmount().ToFloat();
        // These are 15, 20 and 25 times the income of 1000, now above the minimum.
        EXPECT_TRUE(gold == 15000 || gold == 20000 || gold == 25000) << gold;
    }
}

TEST_F(QuestManagerTest, SkillPointLadderClimbsByFive) {
    manager.Init({}, nullptr);
    manager.LevelUpSkillPointQuest();
    EXPECT_EQ(profile.spq->GetTargetAmount(), BigNumber(35));
    EXPECT_EQ(profile.spq->GetRewardAmount(), BigNumber(4));
    // A target off the grid moves to the next multiple of five, so 33 becomes 35 rather than 38.
    manager.GetSkillPointLevelQuest()->SetTarget(BigNumber(33));
    manager.LevelUpSkillPointQuest();
    EXPECT_EQ(profile.spq->GetTargetAmount(), BigNumber(35));
    manager.LevelUpSkillPointQuest();
    EXPECT_EQ(profile.spq->GetTargetAmount(), BigNumber(40));
    // Each new ladder quest replaces the old one as an observer, leaving the current quest and one
    // ladder.
    EXPECT_EQ(manager.observers().size(), 2u);
    // The ladder counts the best level at once.
    profile.pw = 50;
    // The target moves from 40 to 45, which a best level of 50 already meets, without any event.
    manager.LevelUpSkillPointQuest();
    EXPECT_TRUE(manager.GetSkillPointLevelQuest()->IsCompleted());
    // A broken save's target past the int range.
    manager.GetSkillPointLevelQuest()->SetTarget(BigNumber(3.0e9));
    manager.LevelUpSkillPointQuest();
    EXPECT_GT(manager.GetSkillPointLevelQuest()->GetTargetAmount(), BigNumber(2.0e9));
}

TEST_F(QuestManagerTest, SkillPointsPastTheTableUseTheLastRowBelow) {
    const std::map<int, LevelSkillPoint> rows = {{30, {30, 3}}, {35, {35, 4}}};
    EXPECT_EQ(GameDataMissionData::SkillPointAtOrBelow(rows, 35), 4);
    // There is no row for 33, so the nearest row below, 30, supplies its 3 points. A level under
    // the first row has nothing below it and gives no value.
    EXPECT_EQ(GameDataMissionData::SkillPointAtOrBelow(rows, 33), 3);
    EXPECT_EQ(GameDataMissionData::SkillPointAtOrBelow(rows, 500), 4);
    EXPECT_EQ(GameDataMissionData::SkillPointAtOrBelow(rows, 5), std::nullopt);
}

TEST_F(QuestManagerTest, SavedQuestsComeBackAsTheirKinds) {
    // A save written by the profile: a random kill quest, a ladder at the old start of 1.
    const nlohmann::json saved = nlohmann::json::parse(R"({
        "ql": [{"tgID": 1, "id": 2, "iid": 4, "clds": "12", "tgs": "270", "lv": 21, "ft": 9,
                "rw": {"item": 12, "am": "1", "k": 1, "i2": 0, "i3": 0}}],
        "spq": {"tgID": 0, "id": 1, "tgs": "1", "rw": {"item": 13, "am": "3"}}})");
    std::vector<std::shared_ptr<Quest>> quests;
    for (const auto& item : saved["ql"]) quests.push_back(std::make_shared<Quest>(item.get<Quest>()));
    auto ladder = std::make_shared<Quest>(saved["spq"].get<Quest>());
    // Set before Init, because the rebuilt ladder takes its count while loading.
    profile.pw = 3;
    manager.Init(quests, ladder);

    auto current = manager.GetQuest();
    // The saved record is a plain Quest, so Init must put a new object of the right kind in its
    // place.
    EXPECT_NE(dynamic_cast<const Quest*>(current.get()), quests[0].get());
    EXPECT_EQ(current->id, 2);
    // The saved iid of 4 is replaced by the quest's position in the list.
    EXPECT_EQ(current->iid, 0);
    EXPECT_EQ(current->GetCollected(), BigNumber(12));
    EXPECT_EQ(current->finishTime, 9.0f);
    EXPECT_EQ(current->GetReward()->i2, 1);  // a hero piece saved without a hero
    EXPECT_EQ(current->GetReward()->i3, 1);
    // Counting goes on from the saved 12, which shows that the rebuilt quest answers its event.
    current->onNotify(MissionTargetID::KILL_ENEMY, "1");
    EXPECT_EQ(current->GetCollected(), BigNumber(13));
    // A saved ladder target of 1 is raised to the present start of 30.
    EXPECT_EQ(manager.GetSkillPointLevelQuest()->GetTargetAmount(), BigNumber(30));
    EXPECT_NE(dynamic_cast<PassedLevelQuest*>(manager.GetSkillPointLevelQuest().get()), nullptr);
    EXPECT_EQ(manager.GetSkillPointLevelQuest()->GetCollected(), BigNumber(3));
    EXPECT_EQ(profile.ql, manager.GetQuests());
}

TEST_F(QuestManagerTest, UnknownSavedKindStaysAPlainQuest) {
    auto odd = std::make_shared<Quest>(77, 30, MissionTargetID::CRAFT_STONE);
    odd->SetTarget(BigNumber(4));
    manager.Init({odd}, nullptr);
    // With no class for kind 77, the saved object itself is kept. It still counts the event named
    // by its tgID.
    EXPECT_EQ(manager.GetQuest(), odd);
    manager.Notify(MissionTargetID::CRAFT_STONE, "3");
    EXPECT_EQ(odd->GetCollected(), BigNumber(3));
    RecordingScreens screens;
    odd->Go();
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"close"}));
}

TEST_F(QuestManagerTest, SaveFormRoundTripsAndMissingKeysKeepDefaults) {
    Quest quest(5, 23, MissionTargetID::OPEN_SPIDER_BOX);
    quest.SetTarget(BigNumber(1.5, 1));
    quest.Accept(ItemPackage(Item::GEM, 20));
    quest.subPs = {5};
    quest.qif = QuestInfo{5, 77, nullptr};
    const nlohmann::json json = nlohmann::ordered_json(quest);
    // These names are the save format: renaming one would make existing saves lose that value on
    // reading.
    for (const char* key : {"tgID", "id", "iid", "qif", "rk", "clds", "tgs", "iclm", "rw", "sid", "subPs", "lv", "ft"}) {
        EXPECT_TRUE(json.contains(key)) << key;
    }
    const Quest back = json.get<Quest>();
    EXPECT_EQ(back.tgs, "1.5K");
    EXPECT_EQ(back.tgID, MissionTargetID::OPEN_SPIDER_BOX);
    EXPECT_EQ(back.qif->dID, 77);
    EXPECT_EQ(back.subPs, std::vector<int>{5});

    // Keys that are absent leave the defaults, and the reward and text row stay unset.
    const Quest sparse = nlohmann::json::parse(R"({"id": 3})").get<Quest>();
    EXPECT_EQ(sparse.clds, "0");
    EXPECT_EQ(sparse.tgs, "0");
    EXPECT_FALSE(sparse.rw);
    EXPECT_FALSE(sparse.qif);

    Quest kept(5, 23, MissionTargetID::OPEN_SPIDER_BOX);
    // The id is valid and only lv is bad, so an unchanged id shows that nothing is assigned until
    // the whole record has been read.
    EXPECT_THROW(from_json(nlohmann::json::parse(R"({"id": 9, "lv": "bad"})"), kept), nlohmann::json::exception);
    EXPECT_EQ(kept.id, 5);  // a broken record changes nothing
}

TEST_F(QuestManagerTest, UpdateCountsWholeSecondsOfTheCurrentQuest) {
    manager.Init({}, nullptr);
    // 130 frames are enough to pass at least one full second.
    for (int i = 0; i < 130; ++i) {
        // The frame runs first so that time has moved on before Update adds it.
        engine.RunFrame();
        manager.Update();
    }
    EXPECT_GE(manager.GetQuest()->ft, 1);
    // finishTime keeps the fraction and ft just the whole seconds, cut off and not rounded.
    EXPECT_EQ(manager.GetQuest()->ft, static_cast<int>(manager.GetQuest()->finishTime));
}

}  // namespace
}  // namespace quintet::test
