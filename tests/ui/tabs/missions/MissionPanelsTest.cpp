/*
 * Puts the profile's quests and achievements into known states, builds the panel page over them,
 * then compares what the rows show and what the profile holds after taps. The quest objects are
 * shared with the profile, so a case edits the same data the panel reads. That setup comes before
 * the page is built, and a frame runs before its rows are first read. Balances are noted before a
 * claim and compared afterwards, since the cases do not fix the starting amounts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/missions/achievements/Achievement.h"
#include "profile/missions/achievements/AchievementManager.h"
#include "profile/missions/daily/DailyQuest.h"
#include "ui/tabs/mines/MineScreensFixture.h"
#include "ui/tabs/missions/UIAchievement.h"
#include "ui/tabs/missions/UIDailyQuest.h"
#include "ui/tabs/missions/UIPanelAchievement.h"
#include "ui/tabs/missions/UIPanelDailyQuest.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet::test {
namespace {

enum class State { OPEN, CLAIMABLE, CLAIMED };

// The state lives in the quest's own fields: 2 of 5 is open, 5 of 5 is claimable, and 5 of 5 with
// iclm at 1 is claimed. Each call writes all three fields, so a quest can also be put back from
// claimed.
void Put(DailyQuest& quest, State state) {
    quest.SetTarget(BigNumber(5));
    quest.SetCollected(BigNumber(state == State::OPEN ? 2 : 5));
    quest.iclm = state == State::CLAIMED ? 1 : 0;
}

class MissionPanelsTest : public MineScreensTest {
protected:
    MissionPanelsTest() {
        // The vector is the fixture's own, but its pointers lead to the profile's quests, so later
        // Put calls reach them. Starting all as open keeps a case independent of the progress they
        // came with.
        quests = Profile().GetDailyQuests();
        EXPECT_EQ(quests.size(), 8u);
        for (const auto& quest : quests) Put(*quest, State::OPEN);
    }
    bool Shown(const host::Button* button) const { return button->gameObject().activeInHierarchy(); }
    std::vector<int> RowIds(const UIPanelDailyQuest& panel) const {
        std::vector<int> ids;
        // Inactive rows are skipped, so the ids are those of the quests on show, in widget order.
        for (const UIDailyQuest* row : panel.m_UIDailyQuests)
            if (row->gameObject().activeSelf()) ids.push_back(row->Quest()->sid);
        return ids;
    }
    std::vector<std::shared_ptr<DailyQuest>> quests;
};

TEST_F(MissionPanelsTest, DailyRowsListClaimableFirstAndClaimedLastInTheProfilesOrder) {
    const std::vector<State> states = {State::CLAIMED, State::OPEN,  State::CLAIMABLE, State::CLAIMED,
                                       State::OPEN,    State::CLAIMABLE, State::OPEN,  State::CLAIMED};
    for (std::size_t i = 0; i < quests.size(); ++i) Put(*quests[i], states[i]);
    auto& panel = Page<UIPanelDailyQuest>("UI/Missions/PanelDailyQuest");
    driver->Frames(1);
    const auto sid = [this](std::size_t i) { return quests[i]->sid; };
    // Quests 2 and 5 are claimable, 1, 4 and 6 open, and 0, 3 and 7 claimed; each group keeps the
    // profile's order.
    EXPECT_EQ(RowIds(panel), (std::vector<int>{sid(2), sid(5), sid(1), sid(4), sid(6), sid(0), sid(3), sid(7)}));
    // Five quests have reached their target, but only the three claimed ones count here: 3 / 8 =
    // 0.375.
    EXPECT_EQ(panel.m_CompletedQuestStreak->m_TextProgress->text, "3/8");
    EXPECT_FLOAT_EQ(panel.m_CompletedQuestStreak->GetCurrentProgress(), 0.375f);
    // Only hours and minutes are matched, so the seconds may be anything.
    EXPECT_NE(panel.m_TextTimeToNextDay->text.find("13:59:"), std::string::npos) << panel.m_TextTimeToNextDay->text;

    const UIDailyQuest& claimable = *panel.m_UIDailyQuests[0];
    EXPECT_TRUE(Shown(claimable.m_ButtonClaim));
    EXPECT_FALSE(Shown(claimable.m_ButtonGo));
    EXPECT_FALSE(claimable.m_DoneTicked->activeSelf());
    const UIDailyQuest& claimed = *panel.m_UIDailyQuests[7];
    EXPECT_TRUE(claimed.m_DoneTicked->activeSelf());
    EXPECT_FALSE(Shown(claimed.m_ButtonClaim) || Shown(claimed.m_ButtonGo) || Shown(claimed.m_ButtonWatch));
}

TEST_F(MissionPanelsTest, TheFourthClaimOfTheDayAlsoGivesTwoBoxesAndADoubleTapClaimsOnce) {
    // With three claims already made, the one below is the fourth. Quest 3 is the only claimable
    // one, so it sorts to row 0.
    for (std::size_t i = 0; i < 3; ++i) Put(*quests[i], State::CLAIMED);
    Put(*quests[3], State::CLAIMABLE);
    auto& panel = Page<UIPanelDailyQuest>("UI/Missions/PanelDailyQuest");
    driver->Frames(1);
    const int boxes = Profile().GetNormalBox();
    // Copied before the claim, like the balances, so nothing the claim changes can shift the
    // expected values.
    const ItemPackage reward = *quests[3]->rw;
    const BigNumber gold = Profile().GetGold();
    const int gems = Profile().GetGem();
    driver->Click("PanelDailyQuest/List/#0/ButtonClaim");
    driver->Frames(1);
    driver->ForceClick("PanelDailyQuest/List/#0/ButtonClaim");
    Settle();
    EXPECT_TRUE(quests[3]->IsClaimed());
    // The quest's own reward may be boxes too and then adds to the gift. From 10 boxes, a gem
    // reward must end at 12 and a reward of one box at 13; a gift paid twice would end two higher.
    EXPECT_EQ(Profile().GetNormalBox(), boxes + 2 + (reward.item == Item::NORMAL_BOX ? reward.GetAmount().ToInt() : 0))
        << "the streak's gift, once";
    if (reward.item == Item::GEM) {
        EXPECT_EQ(Profile().GetGem(), gems + quests[3]->GetRewardAmount().ToInt());
    }
    if (reward.item == Item::GOLD) {
        EXPECT_FLOAT_EQ((Profile().GetGold() - gold).ToFloat(), quests[3]->GetRewardAmount().ToFloat());
    }
    EXPECT_EQ(panel.m_CompletedQuestStreak->m_TextProgress->text, "4/8");
    // Quests 4 to 7 are still open and would sort ahead of a claimed one, so the tick in row 0
    // also shows that the claim did not reorder the list.
    EXPECT_TRUE(panel.m_UIDailyQuests[0]->m_DoneTicked->activeSelf()) << "the row shows its claim at once";
    EXPECT_FALSE(Shown(panel.m_UIDailyQuests[0]->m_ButtonClaim));
}

TEST_F(MissionPanelsTest, TheWatchVideoQuestShowsWatchAndAVideoAdvancesIt) {
    // The day's quests need not include this kind; if none does, the first is turned into one.
    auto watch = std::find_if(quests.begin(), quests.end(), [](const auto& q) { return q->tgID == MissionTargetID::WATCH_VIDEO; });
    std::shared_ptr<DailyQuest> quest;
    if (watch != quests.end()) {
        quest = *watch;
    } else {
        quest = quests.front();
        quest->tgID = MissionTargetID::WATCH_VIDEO;
    }
    quest->SetTarget(BigNumber(2));
    quest->SetCollected(BigNumber(0));
    auto& panel = Page<UIPanelDailyQuest>("UI/Missions/PanelDailyQuest");
    driver->Frames(1);
    UIDailyQuest* row = nullptr;
    // The row is found by its quest, so the case does not depend on where the sort puts it.
    for (UIDailyQuest* r : panel.m_UIDailyQuests)
        if (r->Quest() == quest) row = r;
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row->m_ButtonWatch));
    EXPECT_FALSE(Shown(row->m_ButtonGo));
    // The success handler is called directly, so no video has to play. It takes the quest from 0
    // to 1 of 2.
    row->OnWatchSuccess();
    EXPECT_FLOAT_EQ(quest->GetCollected().ToFloat(), 1.0f);
}

TEST_F(MissionPanelsTest, AnAchievementClaimPaysItsLevelOnceAndTheLastLevelGoesToTheEnd) {
    AchievementManager& manager = m_Manager->GetAchievementManager();
    const auto& list = manager.GetAchievements();
    ASSERT_GE(list.size(), 3u);
    // The level-pass achievement: 5 levels for its first level.
    Profile().pw = 7;
    // Progress of 7 passes the first target of 5, so this one is claimable. Its reward and kind
    // are read now because the claim moves it on to the next level.
    const std::shared_ptr<Achievement> passed = list[0];
    const int reward = passed->reward;
    const Item kind = passed->GetRewardType();
    auto& panel = Page<UIPanelAchievement>("UI/Missions/PanelAchievement");
    panel.Setup();
    driver->Frames(1);
    ASSERT_EQ(panel.m_UIAchievements[0]->GetAchievement(), passed) << "the claimable one first";
    const BigNumber gold = Profile().GetGold();
    const int gems = Profile().GetGem();
    driver->Click("PanelAchievement/List/#0/ButtonClaim");
    driver->Frames(1);
    driver->ForceClick("PanelAchievement/List/#0/ButtonClaim");
    Settle();
    if (kind == Item::GOLD) {
        EXPECT_FLOAT_EQ((Profile().GetGold() - gold).ToFloat(), static_cast<float>(reward));
    }
    if (kind == Item::GEM) {
        EXPECT_EQ(Profile().GetGem(), gems + reward);
    }
    const UIAchievement& row = *panel.m_UIAchievements[0];
    EXPECT_EQ(row.GetAchievement(), passed);
    // Progress carries over: the 7 stays and the target becomes 10, which leaves the second tap
    // nothing to claim.
    EXPECT_EQ(row.m_UIProgressBar->m_TextProgress->text, "7/10") << "the next level's target";
    EXPECT_FALSE(Shown(row.m_ButtonClaim));
    EXPECT_TRUE(Shown(row.m_ButtonGo));

    // An achievement at its last level, completed: the claim ticks it and it goes last.
    const std::shared_ptr<Achievement> last = list[1];
    // The state is built by hand as top level, 1 of 1 collected and unclaimed. It has to be in
    // place before Setup sorts the rows; the first achievement, now at 7 of 10, then falls behind
    // this one.
    last->level = last->maxLevel;
    last->collected = last->targetNum = 1;
    last->isClaimed = false;
    panel.Setup();
    driver->Frames(1);
    ASSERT_EQ(panel.m_UIAchievements[0]->GetAchievement(), last);
    panel.m_UIAchievements[0]->OnClaim();
    panel.Setup();
    EXPECT_TRUE(last->IsCompletedAll());
    EXPECT_TRUE(Profile().IsCompletedAchievement(last->id));
    UIAchievement* end = nullptr;
    // There is no break, so end finishes on the last active row.
    for (UIAchievement* r : panel.m_UIAchievements)
        if (r->gameObject().activeSelf()) end = r;
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetAchievement(), last);
    EXPECT_TRUE(end->m_DoneTicked->activeSelf());
    EXPECT_FALSE(Shown(end->m_ButtonClaim) || Shown(end->m_ButtonGo));
    const BigNumber before = Profile().GetGold();
    end->OnClaim();  // a stale tap on a finished achievement
    EXPECT_EQ(Profile().GetGold(), before);
}

TEST_F(MissionPanelsTest, SortsKeepTheOrderWithinGroups) {
    // Even indexes are claimable and odd ones open, so the expected order is 0, 2, 4, 6, 1, 3, 5,
    // 7. The four checks below pin the first and last quest of each group.
    for (std::size_t i = 0; i < quests.size(); ++i) Put(*quests[i], i % 2 == 0 ? State::CLAIMABLE : State::OPEN);
    const auto sorted = UIPanelDailyQuest::SortedQuests(quests);
    EXPECT_EQ(sorted[0], quests[0]);
    EXPECT_EQ(sorted[3], quests[6]);
    EXPECT_EQ(sorted[4], quests[1]);
    EXPECT_EQ(sorted[7], quests[7]);
}

}  // namespace
}  // namespace quintet::test
