/*
 * Tests offers in the shop that are taken by watching videos or by paying. The first group works
 * on the shop's ads tab: ladders that pay one step per video, and quests that count videos towards
 * a claim. The second group sets up a ladder panel of its own with steps priced in gold, gems and
 * a video. In both, tests hold references to the profile's own offers and compare them with the
 * screen. Waits are skipped by moving the clock forward, after which frames must run before the
 * panel shows the new state, and a video must be ready before it is watched.
 */
#include <string>

#include <gtest/gtest.h>

#include "host/time/Clock.h"
#include "profile/offers/AdsPackage.h"
#include "profile/offers/AdsQuest.h"
#include "ui/shop/ShopFixture.h"
#include "host/resources/Templates.h"
#include "profile/offers/AdsSalePackage.h"
#include "ui/shop/UIAdsPackage.h"
#include "ui/shop/UIAdsPackage2.h"
#include "ui/shop/UIAdsQuest.h"
#include "ui/hud/HudText.h"
#include "ui/shop/UIPanelAdsPackage.h"
#include "ui/shop/UIPanelAdsPackages.h"

namespace quintet {
namespace {

// Every test in this group starts with the shop open on its ads tab, because the constructor goes
// there.
class AdOffersTest : public test::ShopTest {
protected:
    AdOffersTest() {
        OpenShop();
        Click("Tabs/ButtonAds");
        driver->Advance(0.2);
    }
    // One video that pays (as the network's videos do unless a test says otherwise), watched
    // from the button at `path`.
    void WatchFrom(const std::string& path) {
        // A failed assertion here leaves only this helper, not the test that called it. The path
        // in the message tells which watch it was.
        ASSERT_TRUE(Ready()) << path;
        Click(path);
        Seconds(2.0);
    }
    // Builds a path within the tab: Offer("Gold", "Limit") gives "Panels/Ads/Offers/Gold/Limit".
    static std::string Offer(std::string_view name, std::string_view part) {
        return "Panels/Ads/Offers/" + std::string(name) + "/" + std::string(part);
    }
    static std::string Quest(std::string_view name, std::string_view part) {
        return "Panels/Ads/Quests/" + std::string(name) + "/" + std::string(part);
    }
};

TEST_F(AdOffersTest, AGoldLadderPaysAStepAVideoWithARefillBetweenThenShowsItsTick) {
    // A reference to the profile's own ladder, so its progress can be read after each video
    // without fetching it again.
    AdsPackage& ladder = *Profile().GetGoldAdsPackage();
    const int steps = static_cast<int>(ladder.sps.size());
    // With fewer than two steps the wait between steps would go untested.
    ASSERT_GE(steps, 2);
    EXPECT_EQ(TextAt(Offer("Gold", "Limit")), HudText(UIAdsPackage2::kTextLimit) + " 0/" + std::to_string(steps));
    for (int step = 0; step < steps; ++step) {
        EXPECT_TRUE(Shown(Offer("Gold", "ButtonWatch"))) << step;
        EXPECT_FALSE(Shown(Offer("Gold", "Waiting"))) << step;
        const BigNumber before = Profile().GetGold();
        // Read before the watch, together with the balance, so the payment is compared with the
        // step that was on offer at the time.
        const BigNumber pays = ladder.sps[static_cast<std::size_t>(step)].ip.GetAmount();
        WatchFrom(Offer("Gold", "ButtonWatch"));
        EXPECT_EQ(Profile().GetGold(), before + pays) << step;
        EXPECT_EQ(ladder.ci, step + 1);
        EXPECT_EQ(TextAt(Offer("Gold", "Limit")),
                  HudText(UIAdsPackage2::kTextLimit) + " " + std::to_string(step + 1) + "/" + std::to_string(steps));
        // No refill follows the last step, so the loop leaves before the waiting checks and the
        // tick is checked instead.
        if (step + 1 == steps) break;
        // The next step waits for its refill, its countdown in minutes and seconds.
        EXPECT_TRUE(Shown(Offer("Gold", "Waiting")));
        EXPECT_FALSE(Shown(Offer("Gold", "ButtonWatch")));
        EXPECT_FALSE(Shown(Offer("Gold", "Ticked")));
        // Only the minutes are compared, since the seconds have already been running while the
        // video played.
        EXPECT_EQ(TextAt(Offer("Gold", "Waiting/Time")).substr(0, 3), "07:");
        host::Clock::Advance(AdsPackage::kStepWait);
        driver->Frames(2);
    }
    EXPECT_TRUE(Shown(Offer("Gold", "Ticked")));
    EXPECT_FALSE(Shown(Offer("Gold", "ButtonWatch")));
    EXPECT_FALSE(Shown(Offer("Gold", "Waiting")));
    // The finished ladder goes on showing its last step's amount.
    EXPECT_EQ(TextAt(Offer("Gold", "Card/Amount")), ladder.sps.back().ip.GetAmount().ToString3());
    // A late success after the last step pays nothing and takes no step past the end.
    const BigNumber after = Profile().GetGold();
    // Calls the handler as a late video callback would. The step index now equals the number of
    // steps, one past the last entry, so it must not be used to look up a payment.
    Shop().m_UIPanelAdsPackages->m_UIAdsPackage_Gold->OnWatchSuccess();
    EXPECT_EQ(Profile().GetGold(), after);
    EXPECT_EQ(ladder.ci, steps);
}

TEST_F(AdOffersTest, ADoubleTapWatchesOneVideoAndTakesOneStep) {
    AdsPackage& ladder = *Profile().GetEssenceAdsPackage();
    ASSERT_TRUE(Ready());
    // The video loaded after this one fails to show.
    NextVideo(false, true);
    Click(Offer("Essence", "ButtonWatch"));
    driver->Frames(1);
    // Comes one frame after the first tap, while that tap's video is still under way. The ladder
    // must move from 0 to 1 and no further.
    ForceClick(Offer("Essence", "ButtonWatch"));
    Seconds(2.0);
    EXPECT_EQ(ladder.ci, 1);
    // A failed video changes nothing.
    host::Clock::Advance(AdsPackage::kStepWait);
    driver->Frames(2);
    // This is the video loaded under the failing settings. The refill is over by now, so if the
    // step stays at 1 it is the failure that held it there and not the wait.
    ASSERT_TRUE(Ready());
    Click(Offer("Essence", "ButtonWatch"));
    Seconds(2.0);
    EXPECT_EQ(ladder.ci, 1);
    // The waiting mark has to be dropped after a failure too, not just after a success.
    EXPECT_FALSE(Shop().m_UIPanelAdsPackages->m_UIAdsPackage_Essence->IsWaitingVideo());
}

TEST_F(AdOffersTest, AQuestOfFiveVideosCountsEachAfterItsCooldownThenClaimsOnce) {
    AdsQuest& quest = *Profile().GetAdsQuestEpicBox();
    // The loop of five, the "/5" texts and the final "1/1" below are written for these two values.
    ASSERT_EQ(quest.g, 5);
    ASSERT_EQ(quest.l, 1);
    const int boxes = Profile().eb;
    for (int video = 1; video <= 5; ++video) {
        EXPECT_TRUE(Shown(Quest("QuestEpicBox", "ButtonWatch"))) << video;
        WatchFrom(Quest("QuestEpicBox", "ButtonWatch"));
        EXPECT_EQ(quest.c, video);
        EXPECT_EQ(TextAt(Quest("QuestEpicBox", "Progress/Text")), std::to_string(video) + "/5");
        // The fifth video leads straight to the claim, with no cooldown to sit through first.
        if (video == 5) break;
        EXPECT_TRUE(Shown(Quest("QuestEpicBox", "Waiting")));
        EXPECT_FALSE(Shown(Quest("QuestEpicBox", "ButtonWatch")));
        EXPECT_FALSE(Shown(Quest("QuestEpicBox", "ButtonClaim")));
        // Hours and minutes only, because the video has already used up some seconds of the
        // cooldown.
        EXPECT_EQ(TextAt(Quest("QuestEpicBox", "Waiting/Time")).substr(0, 6), "00:02:");
        host::Clock::Advance(180.0);
        driver->Frames(2);
    }
    EXPECT_TRUE(Shown(Quest("QuestEpicBox", "ButtonClaim")));
    EXPECT_FALSE(Shown(Quest("QuestEpicBox", "ButtonWatch")));
    EXPECT_FALSE(Shown(Quest("QuestEpicBox", "Waiting")));
    Click(Quest("QuestEpicBox", "ButtonClaim"));
    driver->Frames(1);
    // The second tap on the claim must add nothing: one box more, not two.
    ForceClick(Quest("QuestEpicBox", "ButtonClaim"));
    driver->Advance(0.2);
    EXPECT_EQ(Profile().eb, boxes + 1);
    EXPECT_EQ(quest.c, 0);
    EXPECT_EQ(quest.m, 1);
    // The day's one claim is used: only the tick shows until the daily reset.
    host::Clock::Advance(180.0);
    // A full cooldown has passed again, so if the watch button stays away the cause is the used
    // claim and not the wait.
    driver->Frames(2);
    EXPECT_TRUE(Shown(Quest("QuestEpicBox", "Ticked")));
    for (const char* part : {"ButtonWatch", "ButtonClaim", "Waiting", "Progress"})
        EXPECT_FALSE(Shown(Quest("QuestEpicBox", part))) << part;
    EXPECT_EQ(TextAt(Quest("QuestEpicBox", "Limit")), HudText(UIAdsQuest::kTextLimit) + " 1/1");
    // A video success that arrives after the claim is used up must not start a new count.
    Shop().m_UIPanelAdsPackages->m_UIAdsQuestEpicBox->OnWatchSuccess();
    EXPECT_EQ(quest.c, 0);
    // Does the daily reset by hand. The event then tells the panel to read the quest again.
    quest.ResetLimit();
    EventManager::TriggerEvent(Messages::UpdateAdsPackage);
    driver->Frames(1);
    EXPECT_TRUE(Shown(Quest("QuestEpicBox", "ButtonWatch")));
}

// From 10:00 to a reset at midnight is 14 hours. The frames run so far have taken a little off
// that, which gives 13:59 and some seconds, and rfind cuts the seconds away.
TEST_F(AdOffersTest, TheTabsResetLineAndAnUnlimitedQuestShowNoLimit) {
    driver->Frames(1);
    // The fixture's clock starts at 10:00.
    EXPECT_EQ(TextAt("Panels/Ads/ResetTime").substr(0, TextAt("Panels/Ads/ResetTime").rfind(':')),
              HudText(UIPanelAdsPackages::kTextNewOffersIn) + " 13:59");
    AdsQuest& quest = *Profile().GetAdsQuestGem();
    // With -1 the limit line disappears. Going back to 1 afterwards shows that a repeated Setup
    // can also bring it back on the same panel.
    quest.l = -1;
    Shop().m_UIPanelAdsPackages->Setup();
    EXPECT_FALSE(Shown(Quest("QuestGem", "Limit")));
    quest.l = 1;
    Shop().m_UIPanelAdsPackages->Setup();
    EXPECT_TRUE(Shown(Quest("QuestGem", "Limit")));
}

}  // namespace
}  // namespace quintet

namespace quintet {
namespace {

// Builds a three-step ladder with one step for each way of paying, shown by a panel placed
// directly under the main canvas and not through the shop's tabs.
class StepLadderTest : public test::ShopTest {
protected:
    // The profile's essence ladder (the profile runs its refill), priced in gold, gems and a video.
    StepLadderTest() : ladder(*Profile().GetEssenceAdsPackage()) {
        // Changed in place, so the panel, the profile and the test all work on the same steps.
        ladder.sps.resize(3);
        ladder.sps[0].Init(ItemPackage(Item::ESSENCE, 40), 1000, Currency::GOLD);
        ladder.sps[1].Init(ItemPackage(Item::ESSENCE, 50), 30, Currency::GEM);
        ladder.sps[2].Init(ItemPackage(Item::ESSENCE, 60), 0, Currency::ADS);
        host::Instantiate(*host::Templates::Find("UI/Shop/PanelAdsPackage"), &GUIManager::Instance()->GetMainCanvas()->transform())
            .SetName("Ladder");
        panel = driver->Find("Ladder").GetComponent<UIPanelAdsPackage>();
        panel->Setup(&ladder);
        driver->Frames(1);
    }
    // Steps are numbered from 0, so Step(2, "ButtonWatch") is the third and last one here.
    static std::string Step(int i, std::string_view part) {
        return "Ladder/Steps/Step" + std::to_string(i) + "/" + std::string(part);
    }
    // The index is not checked, so i must be a row the panel has.
    UIAdsPackage& Row(int i) const { return *panel->m_UIAdsPackages[static_cast<std::size_t>(i)]; }
    bool Visible(const std::string& path) const { return host::UiPath::Find(path) != nullptr; }

    AdsPackage& ladder;
    UIPanelAdsPackage* panel = nullptr;
};

TEST_F(StepLadderTest, EveryStepShowsWhereItStandsAndIsPaidBeforeItIsTaken) {
    // One gold short of the first step's price of 1000, while the gems would cover the second
    // step's 30. The two buy buttons are therefore blocked for different reasons.
    SetGold(BigNumber(999));
    Profile().cc = 100;
    driver->Frames(1);
    EXPECT_EQ(Row(0).State(), AdsPackageState::ACTIVE);
    EXPECT_EQ(Row(1).State(), AdsPackageState::LOCKED);
    EXPECT_EQ(Row(2).State(), AdsPackageState::LOCKED);
    // Step3 would be a fourth row, and the ladder has just three steps.
    EXPECT_FALSE(Visible("Ladder/Steps/Step3"));
    EXPECT_FALSE(driver->IsClickable(Step(0, "ButtonBuy")));  // 999 gold for a step of 1000
    EXPECT_FALSE(driver->IsClickable(Step(1, "ButtonBuy")));  // locked, though the gems would pay
    // The kind of button follows from how the step is paid, even while it is locked: a video step
    // shows the watch button in place of the buy button.
    EXPECT_TRUE(Visible(Step(2, "ButtonWatch")));
    EXPECT_FALSE(Visible(Step(2, "ButtonBuy")));

    // 1500 pays for the step once and leaves 500.
    SetGold(BigNumber(1500));
    driver->Frames(1);
    driver->Click(Step(0, "ButtonBuy"));
    driver->Frames(1);
    driver->ForceClick(Step(0, "ButtonBuy"));
    driver->Advance(0.2);
    EXPECT_EQ(Profile().GetGold(), BigNumber(500));
    EXPECT_EQ(ladder.ci, 1);
    EXPECT_EQ(Row(0).State(), AdsPackageState::BOUGHT);
    EXPECT_TRUE(Visible(Step(0, "Ticked")));
    // The next step waits for the refill, then is bought with gems.
    EXPECT_EQ(Row(1).State(), AdsPackageState::WAITING);
    EXPECT_EQ(driver->Find(Step(1, "Waiting/Time")).GetComponent<host::Text>()->text.substr(0, 3), "07:");
    // Called past the button while the step still waits. 100 gems would pay the 30, so only the
    // wait can stop it, and nothing may be charged.
    Row(1).OnBuy();
    EXPECT_EQ(Profile().cc, 100);
    host::Clock::Advance(AdsPackage::kStepWait);
    driver->Frames(2);
    EXPECT_EQ(Row(1).State(), AdsPackageState::ACTIVE);
    driver->Click(Step(1, "ButtonBuy"));
    driver->Advance(0.2);
    // 100 less the step's 30, taken once the refill is over.
    EXPECT_EQ(Profile().cc, 70);
    EXPECT_EQ(ladder.ci, 2);

    // The last step is watched.
    host::Clock::Advance(AdsPackage::kStepWait);
    driver->Frames(2);
    ASSERT_TRUE(Ready());
    driver->Click(Step(2, "ButtonWatch"));
    Seconds(2.0);
    EXPECT_EQ(ladder.ci, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Row(i).State(), AdsPackageState::BOUGHT) << i;
    // One more success after the end must leave the ladder at 3, the number of its steps.
    Row(2).OnWatchSuccess();
    EXPECT_EQ(ladder.ci, 3);
}

}  // namespace
}  // namespace quintet
