/*
 * Checks the main quest kinds: the target each derives from its level, the screen Go leads to, how
 * counting behaves at the target, and the description shown. Most quests come from
 * QuestManager::MakeQuest, then Init sets the target and Reload refreshes what depends on the
 * profile or the text data. Until Init or SetTarget runs, the target is 0. PassedLevelQuest and
 * OwnHeroLevelQuest are also built by hand with QuestLinks, so that the fake profile supplies
 * their counts.
 */
#include <gtest/gtest.h>

#include "profile/missions/MissionFakes.h"
#include "core/Messages.h"
#include "profile/missions/quests/MainQuestTargets.h"
#include "profile/missions/MissionGo.h"
#include "profile/missions/quests/OwnHeroLevelQuest.h"
#include "profile/missions/quests/PassedLevelQuest.h"
#include "profile/missions/quests/QuestManager.h"

namespace quintet::test {
namespace {

class MainQuestKindsTest : public MissionFixtureBase, public ::testing::Test {
protected:
    FakeProfile profile;
    FakeMissionData data;
    // Declared last because it is constructed from the two fakes above, which must outlive it.
    QuestManager manager{profile, profile, data};
};

// The level here is the quest's own level, not the player's best level, which the profile keeps in
// pw.
struct TargetCase {
    int kind;
    int level;
    double target;
};

TEST_F(MainQuestKindsTest, InitSetsEachKindsTargetFromItsLevel) {
    // Kind 1 ignores the quest level and asks for one more than the best level, so 7 gives 8 in
    // the first case.
    profile.pw = 7;
    profile.goldEarn = BigNumber(2000);
    // Many levels sit on both sides of a step. Kind 6, for example, asks for 3 at level 19, 5 from
    // 20, 7 at 35 and 10 at 50. Kind 2 asks for ten times what kind 3 does at the same level.
    const TargetCase cases[] = {
        {1, 30, 8},      {2, 21, 270},   {2, 30, 450},   {2, 50, 1000},  {2, 1, 10},     {3, 21, 27},
        {3, 30, 45},     {3, 50, 100},   {3, 1, 1},      {4, 40, 10},    {5, 40, 1},     {6, 19, 3},
        {6, 20, 5},      {6, 35, 7},     {6, 50, 10},    {7, 19, 1},     {7, 34, 2},     {7, 35, 3},
        {9, 21, 4200},   {11, 19, 1},    {11, 20, 2},    {11, 35, 3},    {12, 19, 1},    {12, 49, 2},
        {12, 50, 3},     {13, 60, 1},    {14, 60, 1},    {15, 19, 1},    {15, 20, 3},    {15, 50, 5},
        {16, 19, 200},   {16, 20, 500},  {16, 50, 1000}, {16, 75, 1500}, {16, 100, 2000}, {17, 49, 1},
        {18, 50, 2},     {19, 50, 2},    {20, 49, 1},    {21, 24, 1},    {21, 25, 3},    {21, 50, 5},
        {21, 75, 10},    {22, 24, 3},    {22, 25, 5},    {22, 50, 10},   {23, 24, 5},    {23, 25, 10},
        {23, 50, 15}};
    for (const auto& c : cases) {
        auto quest = manager.MakeQuest(c.kind, c.level);
        ASSERT_TRUE(quest) << c.kind;
        quest->Init();
        EXPECT_EQ(quest->GetTargetAmount().ToFloat(), static_cast<float>(c.target)) << "kind " << c.kind << " lv " << c.level;
    }
    // Gold: five times the level's gold times the quest level, as an amount.
    auto gold = manager.MakeQuest(8, 30);
    gold->Init();
    // 5 x 2000 x 30 = 300000. Both sides are normalised so that two forms of the same number
    // compare equal.
    EXPECT_EQ(gold->GetTargetAmount().Normalize(), BigNumber(300000).Normalize());
    // Kinds run from 1 to 23; just outside that range MakeQuest returns null, so callers must
    // check the result.
    EXPECT_EQ(manager.MakeQuest(0, 1), nullptr);
    EXPECT_EQ(manager.MakeQuest(24, 1), nullptr);
}

TEST_F(MainQuestKindsTest, KillTargetsMatchTheirSums) {
    EXPECT_EQ(KilledEnemyTarget(0), 0);
    EXPECT_EQ(KilledEnemyTarget(10), 100);
    // The first ten levels sum to 100 and the eleventh adds 15. For bosses below, ten levels give
    // 10 and the eleventh adds 2.
    EXPECT_EQ(KilledEnemyTarget(11), 115);
    EXPECT_EQ(KilledBossTarget(0), 0);
    EXPECT_EQ(KilledBossTarget(10), 10);
    EXPECT_EQ(KilledBossTarget(11), 12);
}

TEST_F(MainQuestKindsTest, GoReachesEachKindsScreenAfterClosingThePopup) {
    RecordingScreens screens;
    // Each kind closes the popup first, and the second value names the screen opened after it, if
    // there is one.
    const std::pair<int, const char*> cases[] = {
        {1, ""},          {2, ""},          {3, ""},          {4, "hero0"},     {5, ""},          {6, "spin0"},
        {7, ""},          {8, ""},          {9, ""},          {10, "hero0"},    {11, "spin1"},    {12, "mine0"},
        {13, "mine0"},    {14, "inventory"}, {15, "inventory"}, {16, "mine0"},  {17, "inventory"}, {18, "inventory"},
        {19, "inventory"}, {20, "inventory"}, {21, ""},        {22, ""},         {23, ""}};
    for (const auto& [kind, opened] : cases) {
        screens.calls.clear();
        manager.MakeQuest(kind, 1)->Go();
        std::vector<std::string> expected{"close"};
        if (*opened != '\0') expected.emplace_back(opened);
        EXPECT_EQ(screens.calls, expected) << "kind " << kind;
    }
}

TEST_F(MainQuestKindsTest, GoWithoutScreensDoesNothing) {
    // Screens that have gone (their registration dropped) are reached by nothing.
    RecordingScreens gone;
    gone.Leave();
    // Makes sure that no screens are registered before Go is called, since that is the condition
    // under test.
    ASSERT_EQ(host::Seam<MissionScreens>::Current(), nullptr);
    manager.MakeQuest(14, 1)->Go();
    MissionGo(MissionGoTarget::BOSS_CHALLENGE);
    EXPECT_TRUE(gone.calls.empty());
}

TEST_F(MainQuestKindsTest, CountingStopsAtTheTargetButKeepsRaisingUpdates) {
    auto quest = manager.MakeQuest(6, 21);  // spin: target 5
    quest->Init();
    quest->onNotify(MissionTargetID::TOTAL_SPIN_TIME, "10");  // a ten-spin
    // Ten spins against a target of 5 are cut to 5, and the text copy in clds stays in step with
    // the number.
    EXPECT_EQ(quest->GetCollected(), BigNumber(5));
    EXPECT_EQ(quest->clds, "5");
    EXPECT_EQ(messages[Messages::CheckQuestOrAchievementClaim], 1);
    quest->onNotify(MissionTargetID::TOTAL_SPIN_TIME, "1");
    quest->onNotify(MissionTargetID::KILL_ENEMY, "1");  // not its event
    // Both spin events raise an update, even the one after completion, but the kill event does
    // not. The claim message is sent only when the target is first reached.
    EXPECT_EQ(messages[Messages::UpdateQuest], 2);
    EXPECT_EQ(messages[Messages::CheckQuestOrAchievementClaim], 1);
    EXPECT_TRUE(quest->IsCompleted());
    EXPECT_FLOAT_EQ(quest->GetProgress(), 1.0f);

    auto gold = manager.MakeQuest(8, 1);
    // A mantissa of 2 with exponent 1 is 2K. Gold events carry their amount as abbreviated text,
    // so "1.5K" has to be parsed.
    gold->SetTarget(BigNumber(2, 1));
    gold->onNotify(MissionTargetID::COLLECT_GOLD, "1.5K");
    EXPECT_EQ(gold->GetProgressString(), "1.5K/2K");
    gold->onNotify(MissionTargetID::COLLECT_GOLD, "not a number");  // dropped, logged
    EXPECT_EQ(gold->GetProgressString(), "1.5K/2K");
}

TEST_F(MainQuestKindsTest, ProgressWithoutATargetReadsAsDone) {
    // A zero target cannot be divided by, so progress reads as full.
    auto quest = manager.MakeQuest(5, 1);  // target still 0
    EXPECT_FLOAT_EQ(quest->GetProgress(), 1.0f);
    quest->SetTarget(BigNumber(4));
    quest->SetCollected(BigNumber(1));
    EXPECT_FLOAT_EQ(quest->GetProgress(), 0.25f);
}

TEST_F(MainQuestKindsTest, PassedLevelQuestCountsTheBestLevel) {
    profile.pw = 12;
    // The constructor already takes the count from the profile, before Init sets the target to 12
    // + 1 = 13.
    PassedLevelQuest quest(QuestLinks{&profile, &data, nullptr, nullptr});
    EXPECT_EQ(quest.GetCollected(), BigNumber(12));
    quest.Init();
    EXPECT_EQ(quest.GetTargetAmount(), BigNumber(13));
    profile.pw = 20;
    quest.onNotify(MissionTargetID::PASSED_LEVEL, "1");
    EXPECT_EQ(quest.GetCollected(), BigNumber(13));  // limited on an event
    quest.Reload();
    EXPECT_EQ(quest.GetCollected(), BigNumber(20));  // not on a reload
}

TEST_F(MainQuestKindsTest, OwnHeroLevelQuestIsCompleteOnceReloaded) {
    // With a required level of 5, the heroes at levels 5 and 7 count and the one at 2 does not,
    // which meets the target of 2. Binding alone counts nothing; Reload does.
    profile.heroLevels = {5, 7, 2};
    OwnHeroLevelQuest quest(1);
    quest.Bind(QuestLinks{&profile, &data, nullptr, nullptr});
    quest.SetRequiredLevel(5);
    quest.SetTarget(BigNumber(2));
    EXPECT_FALSE(quest.IsCompleted());
    quest.Reload();
    EXPECT_TRUE(quest.IsCompleted());
    // The row is keyed by kind 10. The 5 inside it is a text id and has nothing to do with the
    // required level, which is also 5.
    data.questInfos[10] = QuestInfo{10, 5, &data.texts};
    data.texts.texts[5] = "Own {0} heroes at level {1}";
    quest.Reload();
    EXPECT_EQ(quest.GetDescription(), "Own 2 heroes at level 5");
}

TEST_F(MainQuestKindsTest, Descriptions) {
    data.texts.texts[40] = "Kill {0} enemies";
    // The placeholders are numbered, so a text may put the word {1} ahead of the target {0}.
    data.texts.texts[41] = "Roll {1} {0} times";
    data.questInfos[2] = QuestInfo{2, 40, &data.texts};
    data.questInfos[21] = QuestInfo{21, 41, &data.texts};
    data.questInfos[23] = QuestInfo{23, 41, &data.texts};

    auto kill = manager.MakeQuest(2, 200);
    // Init comes before Reload because the description contains the target.
    kill->Init();
    kill->Reload();
    EXPECT_EQ(kill->GetDescription(), "Kill " + kill->GetTargetAmount().ToString3() + " enemies");
    auto perfect = manager.MakeQuest(21, 30);
    perfect->Init();
    perfect->Reload();
    EXPECT_EQ(perfect->GetDescription(), "Roll \"PERFECT\" 3 times");
    auto great = manager.MakeQuest(23, 1);
    great->Init();
    great->Reload();
    EXPECT_EQ(great->GetDescription(), "Roll \"GREATE\" 5 times");
    // Without a text row this kind shows an empty description, while kind 11 below falls back to a
    // default text.
    auto awesome = manager.MakeQuest(22, 1);  // no text row
    awesome->Reload();
    EXPECT_EQ(awesome->GetDescription(), "");
    auto box = manager.MakeQuest(11, 1);
    box->Reload();
    EXPECT_EQ(box->GetDescription(), "Default Description");
}

}  // namespace
}  // namespace quintet::test
