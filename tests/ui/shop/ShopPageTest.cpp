/*
 * Checks the shop page from the player's side: which panel and tab button each sub-tab leaves
 * active, the notification dot on the ads tab, the free gems paid for a video, and the daily sale.
 * Tests write the profile directly, run a frame or send a message so the page catches up, then
 * compare texts, visibility and balances. Several tests repeat a call after its button is gone or
 * busy, to show that the page's own methods refuse it and not just the button.
 */
#include <string>

#include <gtest/gtest.h>

#include "host/time/Clock.h"
#include "host/ui/Button.h"
#include "profile/offers/SalePackage.h"
#include "ui/hud/HudText.h"
#include "ui/rewards/UIPanelBox.h"
#include "ui/shop/UIPanelDailySale.h"
#include "ui/shop/UISalePackage.h"
#include "ui/shop/ShopFixture.h"
#include "ui/shop/UIPanelShop.h"

namespace quintet {
namespace {

class ShopPageTest : public test::ShopTest {};

TEST_F(ShopPageTest, EachSubTabShowsItsPanelsAndTheShopOpensOnHot) {
    OpenShop();
    struct Case {
        const char* tab;
        TabShop selected;
        const char* panel;
    };
    // HOT comes last because the shop opens on it and a selected tab's button takes no tap; by
    // then BOX is selected and HOT can be clicked.
    const Case cases[] = {{"Tabs/ButtonGem", TabShop::GEM, "Panels/Gem"},
                          {"Tabs/ButtonAds", TabShop::ADS, "Panels/Ads"},
                          {"Tabs/ButtonBox", TabShop::BOX, "Panels/Box"},
                          {"Tabs/ButtonHot", TabShop::HOT, "Panels/Hot"}};
    EXPECT_EQ(Shop().m_TabShop, TabShop::HOT);
    for (const Case& c : cases) {
        Click(c.tab);
        driver->Advance(0.2);
        EXPECT_EQ(Shop().m_TabShop, c.selected) << c.tab;
        // Exactly one of the four panels may be visible after each click, so the previous one must
        // have been hidden.
        for (const char* panel : {"Panels/Hot", "Panels/Gem", "Panels/Ads", "Panels/Box"})
            EXPECT_EQ(Shown(panel), std::string(panel) == c.panel) << c.tab << " " << panel;
        for (const char* tab : {"Tabs/ButtonHot", "Tabs/ButtonGem", "Tabs/ButtonAds", "Tabs/ButtonBox"})
            EXPECT_EQ(Clickable(tab), std::string(tab) != c.tab) << c.tab << " " << tab;
    }
    // Values outside the four tabs change nothing; every opening of the shop starts on HOT.
    Shop().OnSelectTab(3);
    // The loop ended on HOT, so the ADS expected below comes from the 3 above; 0 and 5 must leave
    // it in place.
    Shop().OnSelectTab(0);
    Shop().OnSelectTab(5);
    EXPECT_EQ(Shop().m_TabShop, TabShop::ADS);
    EXPECT_TRUE(Shown("Panels/Ads"));
    // Called directly, as an opening would do it, while ADS is still selected.
    Shop().Setup();
    EXPECT_EQ(Shop().m_TabShop, TabShop::HOT);
}

TEST_F(ShopPageTest, TheBoxTabSetsUpTheBoxList) {
    OpenShop();
    // Set before the click, since selecting the tab is what fills the list; the row's amount must
    // then contain a 3.
    Profile().nb = 3;
    Click("Tabs/ButtonBox");
    driver->Advance(0.2);
    EXPECT_FALSE(Shown("Panels/Box/Lock"));
    EXPECT_EQ(TextAt("Panels/Box/Rows/Normal/Amount").find('3') != std::string::npos, true);
    Profile().pw = 2;
    // Selecting the tab again makes the list look at pw anew: the constructor's 20 hid the lock, 2
    // brings it up. The method is called directly because the button of the selected tab takes no
    // tap.
    Shop().OnSelectTab(static_cast<int>(TabShop::BOX));
    EXPECT_TRUE(Shown("Panels/Box/Lock"));
}

TEST_F(ShopPageTest, TheAdsShortcutOpensTheAdsTabAndClearsItsDotUntilTheProfileSetsItAgain) {
    OpenShop();
    Profile().SetShowAdsPackNotify(true);
    driver->Frames(1);
    ASSERT_TRUE(Profile().HasAnyAdsPackToWatch());
    EXPECT_TRUE(Shown("Tabs/ButtonAds/Dot"));
    // Moves to GEM first, so that ADS being selected below can only be the shortcut's work.
    Shop().OnSelectTab(static_cast<int>(TabShop::GEM));
    GUIManager::Instance()->GetPanelIngame()->OnOpenAdsPackage();
    driver->Advance(0.5);
    EXPECT_EQ(Shop().m_TabShop, TabShop::ADS);
    EXPECT_FALSE(Profile().IsShowAdsPackageNotify);
    EXPECT_FALSE(Shown("Tabs/ButtonAds/Dot"));
    // Leaving the ads tab must not bring the dot back; only the profile's next notification does.
    Click("Tabs/ButtonHot");
    driver->Advance(0.2);
    EXPECT_FALSE(Shown("Tabs/ButtonAds/Dot"));
    Profile().SetShowAdsPackNotify(true);
    driver->Frames(1);
    EXPECT_TRUE(Shown("Tabs/ButtonAds/Dot"));
}

TEST_F(ShopPageTest, FreeVideoGemsPayOnceThenWaitForTheRefill) {
    OpenShop();
    Click("Tabs/ButtonGem");
    driver->Advance(0.2);
    // Starts from zero so the checks below read the payout itself.
    Profile().cc = 0;
    EXPECT_FALSE(Shown("Panels/Gem/FreeGems/Waiting"));
    // No video loaded yet: the button takes no tap.
    EXPECT_FALSE(Clickable("Panels/Gem/FreeGems/ButtonWatch"));

    // A video that fails to show and one closed early give nothing and use nothing.
    NextVideo(false, true);
    ASSERT_TRUE(Ready());
    NextVideo(false, false);
    Click("Panels/Gem/FreeGems/ButtonWatch");
    Seconds(2.0);
    ASSERT_TRUE(Ready());
    NextVideo(true, false);
    Click("Panels/Gem/FreeGems/ButtonWatch");
    Seconds(2.0);
    // After both unsuccessful videos the balance is still 0, the one free watch is still there and
    // no reward popup is up.
    EXPECT_EQ(Profile().cc, 0);
    EXPECT_EQ(Profile().GetFreeAdsGem(), 1);
    EXPECT_FALSE(RewardsUp());

    ASSERT_TRUE(Ready());
    Click("Panels/Gem/FreeGems/ButtonWatch");
    driver->Frames(1);
    // A second tap one frame after the first, forced past the button's own state. It must not
    // start a second payout: the balance ends at kFreeGems, not at twice that.
    ForceClick("Panels/Gem/FreeGems/ButtonWatch");
    Seconds(2.0);
    EXPECT_EQ(Profile().cc, UIPanelShop::kFreeGems);
    EXPECT_EQ(Profile().GetFreeAdsGem(), 0);
    EXPECT_TRUE(RewardsUp());
    // A late second success finds no free gems left.
    Shop().OnWatchSuccess();
    EXPECT_EQ(Profile().cc, UIPanelShop::kFreeGems);
    CloseRewards();

    EXPECT_TRUE(Shown("Panels/Gem/FreeGems/Waiting"));
    const std::string wait = TextAt("Panels/Gem/FreeGems/Waiting/Time");
    const int refill = Profile().GetFreeAdsGemRefill().tr;
    EXPECT_EQ(wait, Profile().GetFreeAdsGemRefill().GetTimeToNextAdd(2, ""));
    // An assert, because the lines below index into the text and cut it: two digits, a colon, two
    // digits.
    ASSERT_EQ(wait.size(), 5u);
    EXPECT_EQ(wait[2], ':');
    // With a refill of 600 the expected minutes are 599 / 60 = 9, so the text would begin with
    // "09".
    EXPECT_EQ(std::stoi(wait.substr(0, 2)), (refill - 1) / 60);
    EXPECT_FALSE(Clickable("Panels/Gem/FreeGems/ButtonWatch"));
    // Moves the clock by the whole refill time; the frames after it let the page notice that a
    // free watch is back.
    host::Clock::Advance(refill);
    driver->Frames(2);
    EXPECT_FALSE(Shown("Panels/Gem/FreeGems/Waiting"));
    EXPECT_EQ(Profile().GetFreeAdsGem(), 1);
}

class DailySaleTest : public test::ShopTest {
protected:
    // Row(0, "Bought") gives "Panels/Hot/Sale/Rows/Sale0/Bought", still relative to the page;
    // Shown, Click and the like add the page's name.
    std::string Row(int i, std::string_view part) const {
        return "Panels/Hot/Sale/Rows/Sale" + std::to_string(i) + "/" + std::string(part);
    }
    // Looked up again on each call, so checks made after a purchase see the offer's present state.
    const SalePackage& Offer(int i) { return Profile().GetSalePackages()[static_cast<std::size_t>(i)]; }
};

TEST_F(DailySaleTest, RowsBuyOnceADayWhenAffordable) {
    // The page has no more rows than the profile makes offers.
    ASSERT_EQ(Profile().GetSalePackages().size(), 4u);
    EXPECT_LE(Shop().m_UIPanelDailySale->m_UISalePackages.size(), Profile().GetSalePackages().size());
    // With both currencies at zero no row can be paid: the buy buttons stay visible with their
    // prices but take no tap.
    Profile().cc = 0;
    SetGold(BigNumber(0));
    OpenShop();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shown(Row(i, "ButtonBuy"))) << i;
        EXPECT_FALSE(Clickable(Row(i, "ButtonBuy"))) << i;
        EXPECT_FALSE(Shown(Row(i, "Bought"))) << i;
        EXPECT_EQ(TextAt(Row(i, "ButtonBuy/Price")), BigNumber(Offer(i).GetCost()).ToString3()) << i;
    }
    // The first offer is paid in gems: one short stays unpayable, the price itself pays.
    ASSERT_EQ(Offer(0).GetCurrency(), Item::GEM);
    Profile().cc = Offer(0).GetCost() - 1;
    driver->Frames(1);
    EXPECT_FALSE(Clickable(Row(0, "ButtonBuy")));
    // Seven more than the price, so the 7 expected below shows that exactly the price was taken,
    // and that the repeated OnBuy took nothing more.
    Profile().cc = Offer(0).GetCost() + 7;
    driver->Frames(1);
    Click(Row(0, "ButtonBuy"));
    driver->Frames(1);
    // A stale second tap on the row, its button gone.
    driver->Find(At("Panels/Hot/Sale/Rows/Sale0")).GetComponent<UISalePackage>()->OnBuy();
    EXPECT_EQ(Profile().cc, 7);
    EXPECT_TRUE(Offer(0).IsBought());
    EXPECT_TRUE(Shown(Row(0, "Bought")));
    EXPECT_FALSE(Shown(Row(0, "ButtonBuy")));

    // A gold offer with the gold to pay it.
    ASSERT_EQ(Offer(1).GetCurrency(), Item::GOLD);
    // Exactly the price, so the purchase must leave 0 gold.
    SetGold(BigNumber(Offer(1).GetCost()));
    driver->Frames(1);
    Click(Row(1, "ButtonBuy"));
    driver->Frames(1);
    EXPECT_EQ(Profile().GetGold(), BigNumber(0));
    EXPECT_TRUE(Shown(Row(1, "Bought")));

    // The tick stays until the daily reset makes a new sale.
    OpenShop();
    EXPECT_TRUE(Shown(Row(0, "Bought")));
    // The profile's offers are replaced before the message goes out, so rows that refresh on
    // ResetDaily read the new sale.
    Profile().CreateNewDailySale();
    EventManager::TriggerEvent(Messages::ResetDaily);
    driver->Frames(1);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown(Row(i, "Bought"))) << i;
}

TEST_F(DailySaleTest, TheResetLineCountsDownToLocalMidnight) {
    OpenShop();
    driver->Frames(1);
    // The clock starts at 10:00 of the fixture's day.
    const std::string line = TextAt("Panels/Hot/Sale/ResetTime");
    // The line is a label, a space and the time, so the last space separates them even when the
    // label has spaces of its own.
    EXPECT_EQ(line.substr(0, line.rfind(' ')), HudText(UIPanelDailySale::kTextResetsIn));
    // Ten in the morning is 14 hours before midnight, and a little time has passed since. Only
    // hours and minutes are compared, so the seconds do not matter.
    EXPECT_EQ(line.substr(line.rfind(' ') + 1, 6), "13:59:");
    // 13 h 59 min 30 s on, at most 30 seconds of the 14 hours remain, which reads as "00:00:" and
    // some seconds.
    host::Clock::Advance(3600.0 * 13 + 59 * 60 + 30);
    driver->Frames(1);
    const std::string late = TextAt("Panels/Hot/Sale/ResetTime");
    EXPECT_EQ(late.substr(late.rfind(' ') + 1, 6), "00:00:");
}

}  // namespace
}  // namespace quintet
