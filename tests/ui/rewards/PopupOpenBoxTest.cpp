/*
 * Tests the popup that opens boxes, from the grant to the card reveal. Setup rolls the boxes, pays
 * the rewards into the profile and merges them into cards, all before anything is shown, so tests
 * about rewards call Setup alone. Tests about the reveal show the popup, tap its one button and
 * count the active cards as frames pass. Spies registered through host::Seam record what the popup
 * tells the battle display and the missions.
 */
#include "ui/rewards/PopupOpenBox.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/flow/faces/BattleHud.h"
#include "host/engine/Seam.h"
#include "host/ui/Button.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/missions/MissionTargetID.h"
#include "ui/rewards/RewardScreensFixture.h"

namespace quintet {
namespace {

// Keeps each mission report in order of arrival.
struct MissionSpy final : MissionNotifier {
    std::vector<std::pair<int, std::string>> events;
    void NotifyMission(int mID, const std::string& info) override { events.emplace_back(mID, info); }
    int Count(MissionTargetID id) const {
        int n = 0;
        // The comparison adds 1 or 0. A report with the right id but an info other than "1" is not
        // counted.
        for (const auto& [m, info] : events) n += m == static_cast<int>(id) && info == "1";
        return n;
    }
};

class PopupOpenBoxTest : public test::RewardScreensTest {
protected:
    // Shows a popup that is ready to be tapped. The boxes are already rolled and granted when this
    // returns; only the cards are still to come.
    PopupOpenBox& ShowBox(BoxType type, int amount = 1) {
        PopupOpenBox& popup = Open<PopupOpenBox>(UIID::POPUP_OPEN_BOX);
        popup.Setup(type, amount, amount, false, nullptr);
        GUIManager::Instance()->ShowUIPopup(&popup, false);
        driver->Advance(0.3);
        return popup;
    }
    int CardsShown(const PopupOpenBox& popup) const {
        int shown = 0;
        // Looks at the whole parent chain, so a card inside a hidden popup does not count as
        // shown.
        for (host::Transform* card : popup.m_RewardCardParent->children()) shown += card->gameObject().activeInHierarchy();
        return shown;
    }
};

// The power roll's timed start waits while boxes open.
TEST_F(PopupOpenBoxTest, TheOpenPopupHoldsThePowerRollsTimedStart) {
    struct HudSpy final : BattleHud {
        std::vector<bool> holds;
        void HoldRoll(bool hold) override { holds.push_back(hold); }
    } spy;
    // Must stay a named local. It is declared after the spy, so it is destroyed first and does not
    // outlive the object it refers to.
    auto registration = host::Seam<BattleHud>::Register(spy);
    PopupOpenBox& popup = ShowBox(BoxType::NORMAL);
    EXPECT_EQ(spy.holds, std::vector<bool>{true});
    // Switched off directly and not through the close handler: the hold must end with the popup's
    // deactivation, however that comes about.
    popup.gameObject().SetActive(false);
    EXPECT_EQ(spy.holds, (std::vector<bool>{true, false}));
}

TEST_F(PopupOpenBoxTest, TenNormalBoxesCountOnceReportTwiceAndTakeNine) {
    MissionSpy spy;
    auto registration = host::Seam<MissionNotifier>::Register(spy);
    Profile().nb = 9;
    const int opened = Profile().ton;
    PopupOpenBox& popup = Open<PopupOpenBox>(UIID::POPUP_OPEN_BOX);
    // Ten boxes opened for nine taken. The popup is not shown, because the counts, the reports and
    // the payment are all due within Setup.
    popup.Setup(BoxType::NORMAL, 10, 9, true, nullptr);
    EXPECT_EQ(Profile().ton, opened + 1);
    EXPECT_EQ(spy.Count(MissionTargetID::TOTAL_OPENNED_NORMAL_BOX), 2);
    EXPECT_EQ(Profile().nb, 0);
    // Ten rolls merged: one gold card holding at least ten floors, hero pieces by hero.
    int goldCards = 0;
    for (const ItemPackage& card : popup.Rewards()) {
        if (card.item != Item::GOLD) continue;
        ++goldCards;
        // Ten normal boxes at a floor of 10000 each make 100000. Gold from drawn rows may come on
        // top, hence at least.
        EXPECT_GE(card.GetAmount(), BigNumber(100000));
    }
    EXPECT_EQ(goldCards, 1);
}

TEST_F(PopupOpenBoxTest, TheCardsShowWhatTheProfileReceived) {
    GameData& data = *GameData::m_Instance;
    BoxRewardPackage gold;
    gold.itemPack = ItemPackage(Item::GOLD, 1);
    gold.chance = 1;
    // Has to be in place before Setup, which does the roll. With gold as the sole row, a rare box
    // with a hero can yield just pieces and gold, so exactly two cards remain after merging.
    data.m_RareBoxRewardPackages = {gold};
    const BigNumber before = Profile().GetGold();
    const HeroDataConfig* hero = data.GetRandomHero();
    const int pieces = Profile().GetHeroPiece(hero->id, hero->classType);
    PopupOpenBox& popup = Open<PopupOpenBox>(UIID::POPUP_OPEN_BOX);
    popup.Setup(BoxType::RARE, 1, 1, false, hero);
    ASSERT_EQ(popup.Rewards().size(), 2u);  // the drawn gold and the box gold on one card
    EXPECT_EQ(popup.Rewards()[0].item, Item::HERO_PIECE);
    EXPECT_EQ(Profile().GetHeroPiece(hero->id, hero->classType), pieces + 5);
    EXPECT_EQ(popup.Rewards()[1].item, Item::GOLD);
    EXPECT_EQ(Profile().GetGold() - before, popup.Rewards()[1].GetAmount());
}

TEST_F(PopupOpenBoxTest, TheRevealStartsAtTheBurstAndShowsACardEveryQuarterSecond) {
    PopupOpenBox& popup = ShowBox(BoxType::EPIC, 3);
    const int total = popup.TotalReward();
    ASSERT_GT(total, 3);
    EXPECT_EQ(CardsShown(popup), 0);
    driver->Click("PopupOpenBox/m_ButtonOpenCard");
    EXPECT_FALSE(driver->IsClickable("PopupOpenBox/m_ButtonOpenCard"));
    std::vector<int> frames;
    int frame = 0;
    // Steps single frames at 60 a second and gives up after ten seconds, so a reveal that stalls
    // fails the checks below and does not hang the test.
    for (int shown = 0; frame < 60 * 10 && !popup.IsShownRewards; ++frame) {
        m_Engine->RunFrame();
        const int now = CardsShown(popup);
        // Notes a frame once per change of the count. Two cards appearing in the same frame would
        // leave fewer entries than cards, and the size check below would catch it.
        if (now != shown) frames.push_back(frame);
        shown = now;
        if (frame == 20) {
            // Taps while the cards come change nothing.
            driver->ForceClick("PopupOpenBox/m_ButtonOpenCard");
            EXPECT_TRUE(popup.gameObject().activeSelf());
        }
    }
    ASSERT_EQ(static_cast<int>(frames.size()), total);
    EXPECT_GE(frames.front(), 25);  // the burst is half a second into the clip
    // A quarter of a second is 15 frames, with one frame allowed for rounding.
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 15, 1) << i;
    // The last card's 15 frames plus 0.8 s, which is 48, make 63 frames until the popup says it is
    // done.
    EXPECT_NEAR(frame - frames.back(), 15 + 48, 2);  // 0.8 s after the last card's quarter
    EXPECT_EQ(Sent(Messages::ShowBoxReward), 1);
    EXPECT_TRUE(driver->IsClickable("PopupOpenBox/m_ButtonOpenCard"));
    // The same button that started the reveal now closes the popup.
    driver->Click("PopupOpenBox/m_ButtonOpenCard");
    driver->Advance(0.3);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST_F(PopupOpenBoxTest, EveryBoxBurstsOnceAndTheBackKeyClosesMidReveal) {
    for (BoxType type : {BoxType::NORMAL, BoxType::RARE, BoxType::EPIC, BoxType::HERO, BoxType::EQUIPMENT}) {
        // The message log keeps growing through the loop, so each box is measured against the
        // count before it.
        const int before = Sent(Messages::ShowBoxReward);
        PopupOpenBox& popup = ShowBox(type);
        driver->Click("PopupOpenBox/m_ButtonOpenCard");
        // Past the burst at half a second but short of the next card a quarter of a second later,
        // so the back key arrives in the middle of the reveal.
        driver->Advance(0.7);
        EXPECT_EQ(Sent(Messages::ShowBoxReward), before + 1) << static_cast<int>(type);
        EXPECT_GT(CardsShown(popup), 0);
        driver->Back();
        driver->Advance(0.3);
        EXPECT_FALSE(popup.gameObject().activeSelf());
    }
}

}  // namespace
}  // namespace quintet
