/*
 * Drives the offer popups, the spider and the win bonus box through the simulated screen and
 * checks what the player is paid. A popup is usually fetched, given its Setup, shown and left 0.3
 * s to fade in before its buttons are tapped by path. Gold is read just before the paying step and
 * compared after it, so a second payment shows up as a wrong sum. Repeated taps go through
 * ForceClick, and time is moved by hand, so the waits in a test must add up past the delays of the
 * popup.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/storage/PlayerPrefs.h"
#include "host/ui/Button.h"
#include "ui/offers/OffersFixture.h"
#include "ui/offers/PopupOfferBox.h"
#include "ui/offers/PopupOfferWinBox.h"
#include "ui/offers/PopupOfflineGold.h"
#include "ui/offers/UIVideoBoxSpider.h"
#include "ui/offers/UIWinBonusBox.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {
namespace {

class OfferPopupsTest : public test::OffersTest {
protected:
    UIVideoBoxSpider& Spider() { return *Hud().m_UIVideoBoxSpider->GetComponent<UIVideoBoxSpider>(); }
    UIWinBonusBox& WinBonusBox() { return *Hud().m_UIPanelWinBonusBox->GetComponent<UIWinBonusBox>(); }
    // Setup runs again on each call, which prepares the offer for a new payment and also moves the
    // profile's offer counter. The 0.3 s spent here count towards the three seconds the buttons
    // wait.
    PopupOfferBox& GoldOffer() {
        auto& offer = Open<PopupOfferBox>(UIID::POPUP_OFFER_BOX);
        offer.Setup(WatchVideoRewardType::OFFER_GOLD);
        GUIManager::Instance()->ShowUIPopup(&offer, false);
        driver->Advance(0.3);
        return offer;
    }
    // The income goes straight into Setup, so the popup is tested without the HUD working out an
    // offline income first.
    PopupOfflineGold& OfflineGold(int income) {
        auto& popup = Open<PopupOfflineGold>(UIID::POPUP_OFFLINE_GOLD);
        popup.Setup(BigNumber(income));
        GUIManager::Instance()->ShowUIPopup(&popup, false);
        driver->Advance(0.3);
        return popup;
    }
};

// The same popup is used twice. The claim pays the floor of 25000 and reports no mission, while
// the video pays 5 x 25000 = 125000 in one sum and reports one spider-box mission.
TEST_F(OfferPopupsTest, TheGoldOfferPaysItsFloorOnCloseOnceAndFiveTimesInAllAfterAVideo) {
    // A new player's gold of the last wave times 15 is far below the floor.
    ASSERT_LE(Profile().GetGoldEarnFromLastWave() * BigNumber(15), BigNumber(25000));
    PopupOfferBox& offer = GoldOffer();
    EXPECT_EQ(offer.GoldOffer(), BigNumber(25000));
    // The close and claim buttons wait three seconds.
    EXPECT_FALSE(IsShown("PopupOfferVideo/m_ButtonClose"));
    EXPECT_FALSE(IsShown("PopupOfferVideo/m_ButtonClaimGold"));
    // With the 0.3 s from opening, 3.3 s have passed, just beyond the wait, so the claim button
    // can now be found and tapped.
    driver->Advance(3.0);
    // Read before the claim, so that both the claim and the late close tap fall inside the
    // comparison.
    const BigNumber before = Gold();
    driver->Click("PopupOfferVideo/m_ButtonClaimGold");
    driver->ForceClick("PopupOfferVideo/m_ButtonClose");  // a second close tap during the fade
    driver->Advance(0.5);
    EXPECT_EQ(Gold(), before + BigNumber(25000));
    EXPECT_EQ(missions.count, 0);

    ReadyVideo();
    GoldOffer();
    const BigNumber start = Gold();
    driver->Click("PopupOfferVideo/m_ButtonWatchGold");
    // One frame separates the two taps, so the second arrives when the first has already been
    // handled.
    driver->Frames(1);
    driver->ForceClick("PopupOfferVideo/m_ButtonWatchGold");  // a second tap while the video plays
    Seconds(3);
    EXPECT_EQ(Gold(), start + BigNumber(125000));
    EXPECT_EQ(missions.count, 1);
    EXPECT_FALSE(IsShown("PopupOfferVideo"));
}

TEST_F(OfferPopupsTest, EachOfferSetupAdvancesTheOfferCounter) {
    // Taken before the helper, whose single Setup call is the one step expected to be counted.
    const int before = Profile().GetBoxOfferType();
    GoldOffer();
    EXPECT_EQ(Profile().GetBoxOfferType(), before + 1);
}

TEST_F(OfferPopupsTest, TheFirstMysteryBoxOffersTheWarriorAndLaterOnesARandomNewHero) {
    auto& offer = Open<PopupOfferBox>(UIID::POPUP_OFFER_BOX);
    offer.Setup(WatchVideoRewardType::OFFER_MYSTERY_BOX);
    ASSERT_NE(offer.TopPrizeHero(), nullptr);
    EXPECT_EQ(offer.TopPrizeHero()->id, 3);
    EXPECT_EQ(offer.TopPrizeHero()->classType, Class::WARRIOR);
    // One opened box is recorded by hand, which takes the next Setup out of the first-box case
    // without playing through an opening.
    Profile().IncreaseTotalOpenMysteryBox();
    offer.Setup(WatchVideoRewardType::OFFER_MYSTERY_BOX);
    ASSERT_NE(offer.TopPrizeHero(), nullptr);
    // The hero is drawn at random, so the test pins no id and checks only that the player does not
    // own it yet.
    EXPECT_FALSE(Profile().IsUnlockedHero(offer.TopPrizeHero()->id, offer.TopPrizeHero()->classType));
    const BigNumber before = Gold();
    GUIManager::Instance()->ShowUIPopup(&offer, false);
    // Covers the three seconds before the close button appears.
    driver->Advance(3.5);
    driver->Click("PopupOfferVideo/m_ButtonClose");
    driver->Advance(0.5);
    // Unlike the gold offer, closing the mystery box pays nothing.
    EXPECT_EQ(Gold(), before);
}

// One way of closing the offline gold popup. paidTimes is the whole payment as a multiple of the
// income, not an extra on top of it, and it does not follow the button names: the X2 button pays 3
// times and the X3 button 5 times. With 25 gems the latter pays 5 x 1000 and leaves 25 - 20 = 5.
struct OfflineCase {
    const char* name;
    int gems;
    const char* button;  // nullptr: the close button
    bool video;
    int paidTimes;
    int gemsLeft;
};

class OfflineGoldTest : public OfferPopupsTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineGoldTest, PaysOnceByTheWayItClosed) {
    const OfflineCase& c = GetParam();
    if (c.video) ReadyVideo();
    Profile().cc = c.gems;
    PopupOfflineGold& popup = OfflineGold(1000);
    const BigNumber before = Gold();
    // The gem button takes a tap from 20 gems upwards, whichever button the case goes on to use.
    EXPECT_EQ(driver->IsClickable("PopupOfflineGold/m_ButtonGemX3"), c.gems >= 20);
    driver->Click(std::string("PopupOfflineGold/") + (c.button != nullptr ? c.button : "m_ButtonClose"));
    driver->Advance(0.1);
    // The video case leaves these taps out and goes straight on to the wait below.
    if (!c.video) {  // taps during the fade-out
        driver->ForceClick("PopupOfflineGold/m_ButtonClose");
        driver->ForceClick("PopupOfflineGold/m_ButtonGemX3");
    }
    Seconds(3);
    // Stale calls once it is gone: nothing more is paid or charged.
    popup.OnClose();
    // In the case that closes with 25 gems this call could still be afforded, so the unchanged
    // balance shows that the closed popup refuses it and not that gems are short.
    popup.OnGemX3();
    driver->Advance(0.5);
    EXPECT_EQ(Gold(), before + BigNumber(1000 * c.paidTimes));
    EXPECT_EQ(Profile().GetGem(), c.gemsLeft);
    EXPECT_EQ(Profile().GetOfflineIncome(), BigNumber());
}

// The last argument turns each case's name into the test's suffix. GoogleTest needs these names to
// be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Ways, OfflineGoldTest,
                         ::testing::Values(OfflineCase{"Close", 0, nullptr, false, 1, 0},
                                           OfflineCase{"Video", 0, "m_ButtonWatchX2", true, 3, 0},
                                           OfflineCase{"Gems", 25, "m_ButtonGemX3", false, 5, 5},
                                           OfflineCase{"CloseWithGems", 25, nullptr, false, 1, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the HUD prepares and shows the popup itself. The test only fetches it, because a Setup call
// of its own would hide a wrong income passed by the HUD.
TEST_F(OfferPopupsTest, TheHudOpensTheOfflineGoldWithTheIncomeOnItsReturnAndItsClosePaysItOnce) {
    Profile().pw = 6;
    driver->Frames(1);
    driver->MoveClock(3600.0);
    Hud().OnApplicationPause(false);
    // Read before the popup closes, since closing sets the stored income back to zero.
    const BigNumber income = Profile().GetOfflineIncome();
    // Guards the later comparisons: with an income of zero, a close that paid nothing would pass
    // as well.
    ASSERT_GT(income, BigNumber(100));
    driver->Advance(0.3);
    auto& popup = Open<PopupOfflineGold>(UIID::POPUP_OFFLINE_GOLD);
    ASSERT_TRUE(IsShown("PopupOfflineGold"));
    EXPECT_EQ(popup.Income(), income);
    EXPECT_EQ(popup.m_TextBaseIncome->text, income.ToString3());
    const BigNumber before = Gold();
    driver->Click("PopupOfflineGold/m_ButtonClose");
    driver->Advance(0.5);
    EXPECT_EQ(Gold(), before + income);
    EXPECT_EQ(Profile().GetOfflineIncome(), BigNumber());
}

TEST_F(OfferPopupsTest, TheOfflineGoldLabelsAndAGemButtonThePlayerCannotPay) {
    // One short of the 20 at which the button takes a tap, so the limit is tested at its edge.
    Profile().cc = 19;
    PopupOfflineGold& popup = OfflineGold(2500);
    EXPECT_TRUE(IsShown("PopupOfflineGold/m_ButtonGemX3"));
    EXPECT_FALSE(driver->IsClickable("PopupOfflineGold/m_ButtonGemX3"));
    // The check rules out white and does not pin the exact shade.
    EXPECT_NE(popup.m_TextGemPrice->color, host::Color::White()) << "the price is red";
    EXPECT_EQ(popup.m_TextBaseIncome->text, BigNumber(2500).ToString3());
    // Only the ending is compared, which leaves the amount in front of it free. A label shorter
    // than three characters would make substr throw.
    EXPECT_EQ(popup.m_TextGetX5->text.substr(popup.m_TextGetX5->text.size() - 3), " x5");
    EXPECT_EQ(popup.m_TextGetX3->text.substr(popup.m_TextGetX3->text.size() - 3), " x3");
    // No video loaded yet: the video button takes no tap.
    EXPECT_FALSE(driver->IsClickable("PopupOfflineGold/m_ButtonWatchX2"));
}

TEST_F(OfferPopupsTest, TheFirstWinBoxGivesFivePiecesOfTheMageAndLaterOnesARandomHero) {
    // A zero under this key selects the first-box rewards. It is written before Setup because the
    // rewards are chosen there.
    host::PlayerPrefs::SetInt("k_first_win_box", 0);
    auto& popup = Open<PopupOfferWinBox>(UIID::POPUP_OFFER_WIN_BOX);
    popup.Setup();
    ASSERT_EQ(popup.Rewards().size(), 3u);
    const ItemPackage first = popup.Rewards()[0];
    EXPECT_EQ(first.item, Item::HERO_PIECE);
    EXPECT_EQ(first.i2, 2);
    EXPECT_EQ(first.i3, static_cast<int>(Class::MAGE));
    EXPECT_EQ(first.GetAmount(), BigNumber(5));
    // The success, not Setup, marks the first box as used, so every Setup in the loop below takes
    // the random branch.
    popup.OnWatchSuccess();
    EXPECT_EQ(host::PlayerPrefs::GetInt("k_first_win_box", 0), 1);
    bool random = false;
    for (int i = 0; i < 40; ++i) {
        popup.Setup();
        const ItemPackage& pieces = popup.Rewards()[0];
        ASSERT_EQ(pieces.item, Item::HERO_PIECE);
        EXPECT_GE(pieces.GetAmount(), BigNumber(2));
        EXPECT_LE(pieces.GetAmount(), BigNumber(5));
        // A single draw may happen to equal the first box's five pieces of hero 2, so one
        // differing draw among the forty is enough.
        random |= pieces.i2 != 2 || pieces.GetAmount() != BigNumber(5);
        // The second reward varies in kind: gems come as exactly 15, anything else as at most 3.
        const ItemPackage& second = popup.Rewards()[1];
        if (second.item == Item::GEM) {
            EXPECT_EQ(second.GetAmount(), BigNumber(15));
        } else {
            EXPECT_LE(second.GetAmount(), BigNumber(3));
        }
        // The gold never falls below its floor.
        EXPECT_EQ(popup.Rewards()[2].item, Item::GOLD);
        EXPECT_GE(popup.Rewards()[2].GetAmount(), BigNumber(50000));
    }
    EXPECT_TRUE(random);
}

// The success is reported before the popup is shown, so it opens already granted: claim is offered
// instead of watch, and claiming later adds no gold.
TEST_F(OfferPopupsTest, TheWinBoxGrantsOnceAndShowsItsSkipAfterTwoSeconds) {
    auto& popup = Open<PopupOfferWinBox>(UIID::POPUP_OFFER_WIN_BOX);
    popup.Setup();
    const BigNumber before = Gold();
    popup.OnWatchSuccess();
    popup.OnWatchSuccess();  // a late second success
    EXPECT_EQ(Gold(), before + popup.Rewards()[2].GetAmount());
    GUIManager::Instance()->ShowUIPopup(&popup, false);
    driver->Advance(0.5);
    EXPECT_TRUE(IsShown("PopupOfferWinBox/m_ButtonClaim"));
    EXPECT_FALSE(IsShown("PopupOfferWinBox/m_ButtonWatch"));
    EXPECT_FALSE(IsShown("PopupOfferWinBox/m_ButtonSkip"));
    // Brings the time since showing to 2.1 s, just past the two seconds the skip button waits.
    driver->Advance(1.6);
    EXPECT_TRUE(IsShown("PopupOfferWinBox/m_ButtonSkip"));
    driver->Click("PopupOfferWinBox/m_ButtonClaim");
    driver->Advance(0.5);
    EXPECT_FALSE(IsShown("PopupOfferWinBox"));
    EXPECT_EQ(Gold(), before + popup.Rewards()[2].GetAmount());
}

// The bar falls evenly from 1 to 0 in 90 s, so 45 s leave 0.5, and the tolerance of 0.02 equals
// 1.8 s. At 90.2 s the box has hidden itself.
TEST_F(OfferPopupsTest, TheWinBonusBoxEmptiesInNinetySecondsAndItsVideoOpensTheGrantedBox) {
    ReadyVideo();
    Profile().pw = 8;
    Hud().ShowWinBonusBox(true);
    UIWinBonusBox& box = WinBonusBox();
    ASSERT_TRUE(box.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(box.m_UIProgress->targetProgress, 1.0f);
    driver->Advance(45.0);
    EXPECT_NEAR(box.m_UIProgress->targetProgress, 0.5f, 0.02f);
    driver->Advance(45.2);
    EXPECT_FALSE(box.gameObject().activeSelf());
    EXPECT_LE(box.m_UIProgress->targetProgress, 0.0f);

    // The second showing starts from a zero cooldown, so the test need not wait one out.
    Hud().m_WinBoxCooldownTime = 0.0f;
    Hud().ShowWinBonusBox(true);
    driver->Frames(1);
    const BigNumber before = Gold();
    driver->Click("PanelIngame/WinBonusBox/ButtonWatch");
    driver->Frames(1);
    driver->ForceClick("PanelIngame/WinBonusBox/ButtonWatch");
    Seconds(3);
    // No Setup is called here, as the rewards compared below must be the ones the video has
    // already granted.
    auto& popup = Open<PopupOfferWinBox>(UIID::POPUP_OFFER_WIN_BOX);
    EXPECT_TRUE(popup.IsGranted());
    EXPECT_TRUE(IsShown("PopupOfferWinBox/m_ButtonClaim"));
    EXPECT_EQ(Gold(), before + popup.Rewards()[2].GetAmount());
    EXPECT_FALSE(box.gameObject().activeSelf());
}

// The 120 s at 9 outlast the spider's first wait, so after the change to 10 a single frame is
// enough to bring it.
TEST_F(OfferPopupsTest, ThePlayerBelowLevelTenNeverSeesTheSpider) {
    ReadyVideo();
    Profile().pw = 9;
    Seconds(120);
    EXPECT_FALSE(Spider().IsShowing);
    Profile().pw = 10;
    driver->Frames(1);
    EXPECT_TRUE(Spider().IsShowing);
}

TEST_F(OfferPopupsTest, TheSpiderComesAfterNinetySecondsItsBoxOpensTheOfferAndItsCloseSendsItUp) {
    Profile().pw = 10;
    ReadyVideo();
    UIVideoBoxSpider& spider = Spider();
    // Shortens the wait to one second, which the 1.1 s below just exceed.
    spider.m_RewardVideoBoxCooldown = 1.0f;
    EXPECT_FALSE(spider.IsShowing);
    Seconds(1.1);
    ASSERT_TRUE(spider.IsShowing);
    EXPECT_FALSE(spider.m_ButtonOpenBox->interactable) << "still coming down";
    // The box cannot be tapped until the spider has come down, about a second after it appears.
    driver->Advance(1.1);
    ASSERT_TRUE(spider.m_ButtonOpenBox->interactable);
    driver->Click("PanelIngame/VideoBoxSpider/ButtonOpenBox");
    driver->Advance(0.3);
    ASSERT_TRUE(IsShown("PopupOfferVideo"));
    EXPECT_TRUE(spider.IsShowing) << "it stays down while the offer is open";
    driver->Advance(3.0);
    driver->Click("PopupOfferVideo/m_ButtonClose");
    driver->Advance(0.1);
    EXPECT_FALSE(spider.IsShowing);
    // The close restarts the full wait. The tolerance covers the 0.1 s already run since the tap.
    EXPECT_NEAR(spider.m_RewardVideoBoxCooldown, UIVideoBoxSpider::kDefaultRate, 0.2f);
    Seconds(100);
    EXPECT_FALSE(spider.IsShowing);
    // After 100 s the wait is still running, and 181 s in all take it past its end.
    Seconds(81);
    EXPECT_TRUE(spider.IsShowing);
}

// Answers for the spider's key alone. Any other key, or an empty value, reads as not set.
struct FakeRemote final : RemoteValues {
    std::optional<double> value;
    std::optional<double> GetConfigValue(std::string_view key) const override {
        return key == "fb_spider_time" ? value : std::nullopt;
    }
};

TEST_F(OfferPopupsTest, TheRemoteSpiderTimeIsUsedWhenFiniteAndNotNegative) {
    FakeRemote remote;
    // The registration is declared after the remote it refers to, so it is destroyed first.
    auto seam = host::Seam<RemoteValues>::Register(remote);
    driver->Frames(1);  // the spider's first run listens
    // The order matters. With no value the rate is expected to be 0, which is what the case before
    // it left, and the negative value then has to move it to 180. NaN and infinity end at 180 too.
    const std::vector<std::pair<std::optional<double>, float>> cases = {
        {30.0, 30.0f}, {0.0, 0.0f}, {std::nullopt, 0.0f}, {-5.0, 180.0f},
        {std::numeric_limits<double>::quiet_NaN(), 180.0f}, {std::numeric_limits<double>::infinity(), 180.0f}};
    for (const auto& [value, rate] : cases) {
        remote.value = value;
        EventManager::TriggerEvent(Messages::UpdateRemoteConfigs);
        driver->Frames(1);
        // A missing value is printed as -1 in the failure text.
        EXPECT_FLOAT_EQ(Spider().m_RewardVideoBoxRate, rate) << (value ? *value : -1.0);
    }
}

}  // namespace
}  // namespace quintet
