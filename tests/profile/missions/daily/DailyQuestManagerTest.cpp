/*
 * Runs a DailyQuestManager against a fake profile and fake mission data, and checks the list of
 * eight daily quests as it is created, counted, claimed, saved and loaded. The same profile is
 * passed to the manager twice, so results show both in the manager and in the profile's dlq list,
 * save count and gift counters. Events enter through Notify, move the collected amounts and raise
 * messages that the tests tally. CreateNewQuestList or Load has to run first, because notifying
 * and claiming work on the list they build.
 */
#include "profile/missions/daily/DailyQuestManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "profile/missions/MissionFakes.h"
#include "core/Messages.h"
#include "host/log/LogCapture.h"
#include "host/random/Random.h"
#include "profile/missions/daily/Quest_CraftStone.h"
#include "profile/missions/daily/Quest_DestroyEnemy.h"
#include "profile/missions/daily/Quest_Spin.h"
#include "profile/missions/daily/Quest_WatchVideo.h"

namespace quintet::test {
namespace {

class DailyQuestManagerTest : public MissionFixtureBase, public ::testing::Test {
protected:
    // A constructor body runs after the member initialisers, so the manager already exists when
    // the seed is set, and each test begins its draws from the same random state.
    DailyQuestManagerTest() { host::Random::InitState(11); }
    // Declaration order counts: the profile and the data are built before the manager that is
    // constructed from them, and destroyed after it.
    FakeProfile profile;
    FakeMissionData data;
    // Held by pointer so that a test can destroy the manager early and then raise events.
    std::unique_ptr<DailyQuestManager> manager = std::make_unique<DailyQuestManager>(profile, profile, data);
};

TEST_F(DailyQuestManagerTest, NewListHasTheWatchQuestAndSevenDifferentKinds) {
    // The list is drawn at random, so thirty draws are checked against the same rules.
    for (int day = 0; day < 30; ++day) {
        manager->CreateNewQuestList();
        const auto& quests = manager->GetCurrentDailyQuests();
        ASSERT_EQ(quests.size(), 8u);
        // Vectors of shared pointers compare by address, so the profile must hold the very same
        // quest objects and not equal copies.
        EXPECT_EQ(profile.dlq, quests);
        // Still eight on later days: the observers of the previous list have to go, or the count
        // would grow by eight with each new list.
        EXPECT_EQ(manager->observers().size(), 8u);
        EXPECT_NE(dynamic_cast<Quest_WatchVideo*>(quests[0].get()), nullptr);
        EXPECT_EQ(quests[0]->r, 3);
        EXPECT_EQ(quests[0]->GetRewardType(), Item::GEM);
        EXPECT_EQ(quests[0]->GetRewardAmount(), BigNumber(50));
        std::set<int> kinds;
        std::map<int, int> ranks;
        for (std::size_t i = 0; i < quests.size(); ++i) {
            EXPECT_EQ(quests[i]->sid, static_cast<int>(i));
            EXPECT_EQ(quests[i]->iud, static_cast<int>(i));
            EXPECT_TRUE(quests[i]->GetReward());
            // The watch quest has its own fixed rank and reward, checked above, so it stays out of
            // the tallies of drawn kinds.
            if (i == 0) continue;
            kinds.insert(quests[i]->id);
            ++ranks[quests[i]->r];
        }
        // Seven quests giving seven different ids means that no kind was drawn twice.
        EXPECT_EQ(kinds, (std::set<int>{1, 3, 4, 5, 6, 7, 9}));
        // Three of rank 1, two of rank 2 and two of rank 3 make up the seven; the checks at
        // positions 1, 4 and 7 show that the ranks rise along the list.
        EXPECT_EQ(ranks, (std::map<int, int>{{1, 3}, {2, 2}, {3, 2}}));
        EXPECT_EQ(quests[1]->r, 1);
        EXPECT_EQ(quests[4]->r, 2);
        EXPECT_EQ(quests[7]->r, 3);
    }
}

TEST_F(DailyQuestManagerTest, TablesAndRewardListsHaveTheirShape) {
    struct Row {
        int kind;
        int normal, hard, crazy;
    };
    // The rows follow the order of the quest tables, since they are compared by index. Kind 1, for
    // example, asks for 150, 250 or 350 depending on the table.
    const Row rows[] = {{1, 150, 250, 350}, {9, 10, 30, 50}, {4, 2, 3, 5}, {3, 2, 3, 4},
                        {5, 1, 2, 3},       {6, 1, 2, 3},    {7, 5, 10, 15}};
    const auto normal = manager->GetNormalQuests();
    const auto hard = manager->GetHardQuests();
    const auto crazy = manager->GetCrazyQuests();
    ASSERT_EQ(normal.table.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(normal.table[i].id->id, rows[i].kind);
        // Equal chances mean that no kind is favoured in the draw.
        EXPECT_EQ(normal.table[i].chance, 1);
        EXPECT_EQ(normal.table[i].id->GetTargetAmount(), BigNumber(rows[i].normal));
        EXPECT_EQ(hard.table[i].id->GetTargetAmount(), BigNumber(rows[i].hard));
        EXPECT_EQ(crazy.table[i].id->GetTargetAmount(), BigNumber(rows[i].crazy));
        EXPECT_EQ(crazy.table[i].id->r, 3);
    }
    manager->CreateNewQuestList();
    ASSERT_EQ(manager->normalRewards().size(), 3u);
    ASSERT_EQ(manager->hardRewards().size(), 3u);
    ASSERT_EQ(manager->crazyRewards().size(), 5u);
    const auto& hardList = manager->hardRewards();
    // A hero reward is identified by i2 and i3 together, so two packages name the same hero only
    // if both values match.
    const auto key = [](const ItemPackage& p) { return std::pair(p.i2, p.i3); };
    EXPECT_NE(key(hardList[0]), key(hardList[1]));
    EXPECT_NE(key(hardList[0]), key(hardList[2]));
    EXPECT_EQ(manager->crazyRewards().back().item, Item::HERO_PIECE);
    EXPECT_EQ(manager->crazyRewards().back().GetAmount(), BigNumber(3));
}

TEST_F(DailyQuestManagerTest, APoolOfOneHeroEndsTheRedrawsWithALogLine) {
    // With a single hero no redraw can find a different one, so the manager must stop trying, keep
    // the repeated hero and log it for both B and C.
    data.heroes = {{4, Class::PRIEST}};
    host::LogCapture log;
    manager->CreateNewQuestList();
    EXPECT_EQ(manager->hardRewards()[1].i2, 4);
    EXPECT_TRUE(log.Contains("hero B repeats hero A"));
    EXPECT_TRUE(log.Contains("hero C repeats hero A"));
    data.heroes.clear();  // nobody to draw: the first warrior, as a saved reward would be
    manager->CreateNewQuestList();
    EXPECT_EQ(manager->hardRewards()[0].i2, 1);
}

TEST_F(DailyQuestManagerTest, ClaimStreakGivesGiftsOnTheEvenClaims) {
    manager->CreateNewQuestList();
    // Fills each quest to its target so that all eight can be claimed.
    for (const auto& quest : manager->GetCurrentDailyQuests()) quest->SetCollected(quest->GetTargetAmount());
    struct Step {
        int spins, boxes, stones, epics;
    };
    // Running totals, indexed by sid. The second claim adds 2 spin tickets, the fourth 2 normal
    // boxes, the sixth 1 lucky stone and the eighth 1 epic box; the odd claims add nothing.
    const Step after[] = {{0, 0, 0, 0}, {2, 0, 0, 0}, {2, 0, 0, 0}, {2, 2, 0, 0},
                          {2, 2, 0, 0}, {2, 2, 1, 0}, {2, 2, 1, 0}, {2, 2, 1, 1}};
    for (int sid = 0; sid < 8; ++sid) {
        manager->ClaimDailyQuest(sid);
        EXPECT_EQ(manager->GetTotalCompletedQuest(), sid + 1);
        const Step& s = after[sid];
        EXPECT_EQ(profile.spinTickets, s.spins) << sid;
        EXPECT_EQ(profile.normalBoxes, s.boxes) << sid;
        EXPECT_EQ(profile.luckyStones, s.stones) << sid;
        EXPECT_EQ(profile.epicBoxes, s.epics) << sid;
    }
    // One streak message and one save for each claim.
    EXPECT_EQ(messages[Messages::UpdateQuestStreak], 8);
    EXPECT_EQ(profile.saves, 8);
    EXPECT_TRUE(profile.dlq[3]->IsClaimed());
    EXPECT_FALSE(manager->IsDailyQuestReadyToClaim());
}

TEST_F(DailyQuestManagerTest, CountingWritesBackAndStopsAtTheTarget) {
    manager->CreateNewQuestList();
    std::shared_ptr<DailyQuest> kill;
    std::shared_ptr<DailyQuest> spin;
    // The draw decides which positions kinds 1 and 4 take, so they are looked up by id. The shared
    // pointers also keep both quests reachable once the profile's list is emptied.
    for (const auto& quest : manager->GetCurrentDailyQuests()) {
        if (quest->id == 1) kill = quest;
        if (quest->id == 4) spin = quest;
    }
    ASSERT_TRUE(kill && spin);
    profile.dlq.assign(8, nullptr);  // so the write-back shows
    manager->Notify(MissionTargetID::KILL_ENEMY, "1");
    EXPECT_EQ(kill->GetCollected(), BigNumber(1));
    // The quest's iud is its index in the profile's list.
    EXPECT_EQ(profile.dlq[static_cast<std::size_t>(kill->iud)], kill);
    EXPECT_EQ(profile.saves, 1);
    manager->Notify(MissionTargetID::TOTAL_SPIN_TIME, "10");  // one per event, whatever the amount
    EXPECT_EQ(spin->GetCollected(), BigNumber(1));
    // The amount far exceeds the largest kill target, 350, so the count must be cut off at the
    // target.
    manager->Notify(MissionTargetID::KILL_ENEMY, "100000");
    EXPECT_EQ(kill->GetCollected(), kill->GetTargetAmount());
    EXPECT_TRUE(manager->IsDailyQuestReadyToClaim());
    const int saves = profile.saves;
    const int updates = messages[Messages::UpdateQuest];
    manager->Notify(MissionTargetID::KILL_ENEMY, "1");  // completed: nothing, no save
    EXPECT_EQ(profile.saves, saves);
    EXPECT_EQ(messages[Messages::UpdateQuest], updates);
    manager->Notify(MissionTargetID::KILL_ENEMY, "x");  // unreadable: dropped
    EXPECT_EQ(profile.saves, saves);

    // Unlike the spin quest, this kind adds the event's amount. It is notified directly, without a
    // manager or bound links.
    Quest_CraftStone craft(3, 1);
    craft.onNotify(MissionTargetID::CRAFT_STONE, "2");
    EXPECT_EQ(craft.GetCollected(), BigNumber(2));
}

TEST_F(DailyQuestManagerTest, LoadRepairsTheSavedList) {
    // Seven quests, one without a reward, one of an unknown kind.
    std::vector<std::shared_ptr<DailyQuest>> saved;
    for (int i = 0; i < 7; ++i) {
        // Building a plain DailyQuest from the subclass slices it, which leaves the same base type
        // that reading a save gives. Load has to turn it back into its kind.
        auto quest = std::make_shared<DailyQuest>(Quest_DestroyEnemy(150, 1));
        quest->iud = 40;  // positions are rebuilt
        quest->Accept(ItemPackage(Item::GEM, 20));
        saved.push_back(quest);
    }
    saved[2]->rw.reset();
    // A reward with an amount of zero is replaced just like a missing one.
    saved[3]->Accept(ItemPackage(Item::GEM, 0));
    saved[5]->id = 99;
    saved[6]->SetCollected(BigNumber(42));
    profile.dlq = saved;

    manager->Load();
    const auto& quests = manager->GetCurrentDailyQuests();
    ASSERT_EQ(quests.size(), 8u);
    EXPECT_EQ(profile.dlq, quests);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(quests[i]->iud, static_cast<int>(i));
    EXPECT_NE(dynamic_cast<Quest_DestroyEnemy*>(quests[0].get()), nullptr);
    // Kind 99 has no class of its own, so it stays a plain quest instead of being dropped.
    EXPECT_EQ(dynamic_cast<Quest_DestroyEnemy*>(quests[5].get()), nullptr);
    EXPECT_TRUE(quests[2]->GetReward());
    EXPECT_NE(quests[3]->GetRewardAmount(), BigNumber(0));
    EXPECT_EQ(quests[6]->GetCollected(), BigNumber(42));
    EXPECT_NE(dynamic_cast<Quest_WatchVideo*>(quests[7].get()), nullptr);
    // The watch quest added to fill the eighth place pays 100 here, while the one in a new list
    // pays 50.
    EXPECT_EQ(quests[7]->GetRewardAmount(), BigNumber(100));

    // A plain quest counts its event's amount as an integer.
    manager->Notify(MissionTargetID::KILL_ENEMY, "2");
    EXPECT_EQ(quests[5]->GetCollected(), BigNumber(2));

    // Too short: watch quest, then hard draws. Too long: the first eight stay.
    profile.dlq.resize(2);
    manager->Load();
    ASSERT_EQ(manager->GetCurrentDailyQuests().size(), 8u);
    EXPECT_EQ(manager->GetCurrentDailyQuests()[2]->id, 2);
    for (std::size_t i = 3; i < 8; ++i) EXPECT_EQ(manager->GetCurrentDailyQuests()[i]->r, 2);
    // Ten entries, the last two being repeated pointers.
    auto longer = profile.dlq;
    longer.push_back(longer[0]);
    longer.push_back(longer[1]);
    profile.dlq = longer;
    manager->Load();
    EXPECT_EQ(manager->GetCurrentDailyQuests().size(), 8u);
    // Several loads have run on this manager, and the observers must not pile up.
    EXPECT_EQ(manager->observers().size(), 8u);
}

TEST_F(DailyQuestManagerTest, SaveFormKeepsTheDailyFields) {
    Quest_Spin quest(3, 2);
    quest.iud = 4;
    quest.Accept(ItemPackage(Item::SPIN_TICKET, 1));
    // The cast selects the base class's save form. The ordered result is then converted to plain
    // json for the lookups.
    const nlohmann::json json = nlohmann::ordered_json(static_cast<const DailyQuest&>(quest));
    EXPECT_EQ(json["iud"], 4);
    EXPECT_EQ(json["r"], 2);
    EXPECT_EQ(json["qif"]["dID"], 170);
    const DailyQuest back = json.get<DailyQuest>();
    // Reading JSON yields only the base type; ReloadQuest uses the saved id to make the subclass
    // again.
    const auto remade = DailyQuest::ReloadQuest(back);
    EXPECT_NE(dynamic_cast<Quest_Spin*>(remade.get()), nullptr);
    EXPECT_EQ(remade->iud, 4);
    EXPECT_EQ(remade->r, 2);
    remade->Reload();
    EXPECT_EQ(remade->GetTargetAmount(), BigNumber(3));
}

TEST_F(DailyQuestManagerTest, DescriptionsFillTheTargetExceptTheWatchQuest) {
    data.texts.texts[166] = "Destroy {0} enemies";
    data.texts.texts[206] = "Watch {0} video";
    Quest_DestroyEnemy kill(1500, 1);
    // Only the mission data is linked, which is enough to build a description.
    kill.Bind(QuestLinks{nullptr, &data, nullptr, nullptr});
    EXPECT_EQ(kill.GetDescription(), "Destroy 1.5K enemies");
    Quest_WatchVideo watch;
    watch.Bind(QuestLinks{nullptr, &data, nullptr, nullptr});
    EXPECT_EQ(watch.GetDescription(), "Watch {0} video");
}

TEST_F(DailyQuestManagerTest, BusListenersLiveAsLongAsTheManager) {
    manager->CreateNewQuestList();
    // The multiplier k follows the profile's flag: 2 while it is set and back to 1 afterwards.
    // Either message makes the manager refresh it.
    profile.doubleReward = true;
    EventManager::TriggerEvent(Messages::UpdateQuestReward);
    EXPECT_EQ(manager->GetCurrentDailyQuests()[3]->GetReward()->k, 2);
    profile.doubleReward = false;
    EventManager::TriggerEvent(Messages::UpdateQuest);
    EXPECT_EQ(manager->GetCurrentDailyQuests()[3]->GetReward()->k, 1);
    manager.reset();
    EventManager::TriggerEvent(Messages::UpdateQuest);  // would reach a freed manager
    EventManager::TriggerEvent(Messages::UpdateQuestReward);
    engine.RunFrame();
    EXPECT_EQ(host::GameObject::Find("DailyQuestManager"), nullptr);
}

TEST_F(DailyQuestManagerTest, GoReachesEachKindsScreen) {
    RecordingScreens screens;
    // Kinds that name no screen expect just the close call, and so does the unknown kind 42.
    const std::pair<int, const char*> cases[] = {{1, ""},      {2, ""},      {3, "spin1"}, {4, "spin0"},
                                                 {5, "boss"},  {6, "mine0"}, {7, "hero0"}, {8, ""},
                                                 {9, ""},      {10, "mine0"}, {42, ""}};
    for (const auto& [kind, opened] : cases) {
        DailyQuest saved;
        saved.id = kind;
        // One recorder serves all the cases, so earlier calls must be cleared.
        screens.calls.clear();
        DailyQuest::ReloadQuest(saved)->Go();
        std::vector<std::string> expected{"close"};
        if (*opened != '\0') expected.emplace_back(opened);
        EXPECT_EQ(screens.calls, expected) << kind;
    }
}

}  // namespace
}  // namespace quintet::test
