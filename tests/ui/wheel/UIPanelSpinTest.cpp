/*
 * Checks the prize wheel inside its popup: what a spin costs, which prize it pays, what it reports
 * and when it blocks the player. A spy takes the place of the mission notifier, and in the ticket
 * tests of the reward granter too, so reports and prizes are recorded instead of acted on. Each
 * test sets the profile's spins first and opens the wheel afterwards. The ad tests run the same
 * steps over a table of video outcomes.
 */
#include "ui/wheel/UIPanelSpin.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/SpinPackage.h"
#include "host/engine/Seam.h"
#include "host/resources/TemplateError.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/UiPath.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/faces/RewardGranter.h"
#include "profile/missions/MissionTargetID.h"
#include "ui/rewards/RewardScreensFixture.h"
#include "ui/wheel/PopupSpinBox.h"

namespace quintet {
namespace {

// Records the spin reports and the prizes. It hands each package back unchanged and adds nothing
// to the profile, so the balances read later show only what the spin itself cost.
struct SpinSpy final : MissionNotifier, RewardGranter {
    std::vector<std::string> spins;
    std::vector<Item> granted;
    void NotifyMission(int mID, const std::string& info) override {
        // Reports for other missions are dropped, so that the tests can compare the whole list.
        if (mID == static_cast<int>(MissionTargetID::TOTAL_SPIN_TIME)) spins.push_back(info);
    }
    ItemPackage ProcessItemPackage(const ItemPackage& p) override {
        granted.push_back(p.item);
        return p;
    }
};

class UIPanelSpinTest : public test::RewardScreensTest {
protected:
    UIPanelSpin& ShowWheel(bool skipAnimation) {
        // The setting is written before the popup is set up, and 0 is written too, so that a value
        // left from earlier cannot decide whether the wheel turns.
        host::PlayerPrefs::SetInt(UIPanelSpin::kSkipCutsceneKey, skipAnimation ? 1 : 0);
        PopupSpinBox& popup = Open<PopupSpinBox>(UIID::POPUP_SPIN_BOX);
        popup.Setup(PopupSpinBox::kWheelPage);
        GUIManager::Instance()->ShowUIPopup(&popup, false);
        driver->Advance(0.3);
        return *popup.m_UIPanelSpin;
    }
    static bool Shown(const std::string& path) { return host::UiPath::Find(path) != nullptr; }
};

TEST(UIPanelSpinSlotTest, TheSlotUnderThePointer) {
    // Each slot covers 45 degrees and the numbers fall as the angle grows: 7 minus the whole 45s
    // in the angle, after full turns are dropped. 359.9 holds seven of them and gives 0, while 405
    // becomes 45 and gives 6. An angle on a border belongs to the next slot.
    const std::vector<std::pair<float, int>> cases = {{0.0f, 7}, {44.9f, 7}, {45.0f, 6}, {359.9f, 0}, {360.0f, 7}, {405.0f, 6}};
    for (const auto& [angle, slot] : cases) EXPECT_EQ(UIPanelSpin::SlotAt(angle), slot) << angle;
}

TEST_F(UIPanelSpinTest, TenSpinsForExactlyEightTicketsWithoutTheAnimation) {
    SpinSpy spy;  // grants nothing: a ticket prize would refill the tickets
    auto missions = host::Seam<MissionNotifier>::Register(spy);
    auto granter = host::Seam<RewardGranter>::Register(spy);
    // Eight tickets pay for ten spins, so this is the smallest balance that allows the tap, and it
    // must end at 0.
    Profile().rst = 8;
    Profile().GetFreeSpinRefill().cv = 0;
    UIPanelSpin& wheel = ShowWheel(true);
    const int total = Profile().ts;
    ASSERT_TRUE(driver->IsClickable("PopupSpinBox/m_ButtonSpin10"));
    driver->Click("PopupSpinBox/m_ButtonSpin10");
    driver->Advance(0.2);
    EXPECT_EQ(Profile().rst, 0);
    // Ten spins are reported once, as "10", not as ten single reports.
    EXPECT_EQ(spy.spins, (std::vector<std::string>{"10"}));
    EXPECT_EQ(Profile().ts, total);
    // Nothing turns, so the popup is never locked against closing.
    EXPECT_EQ(Sent(Messages::LockClose), 0);
    EXPECT_FALSE(wheel.IsSpinning);
    EXPECT_FALSE(wheel.TenRewards().empty());
    EXPECT_FALSE(driver->IsClickable("PopupSpinBox/m_ButtonSpin10"));
}

TEST_F(UIPanelSpinTest, AnAnimatedSpinPaysTheSlotUnderThePointerAndHoldsTheBackKeyMeanwhile) {
    SpinSpy spy;
    auto missions = host::Seam<MissionNotifier>::Register(spy);
    auto granter = host::Seam<RewardGranter>::Register(spy);
    Profile().rst = 2;
    Profile().GetFreeSpinRefill().cv = 0;
    UIPanelSpin& wheel = ShowWheel(false);
    const int total = Profile().ts;
    driver->Click("PopupSpinBox/m_ButtonSpin");
    driver->Frames(1);
    driver->ForceClick("PopupSpinBox/m_ButtonSpin");  // a second tap while it turns
    driver->Advance(0.5);
    EXPECT_TRUE(wheel.IsSpinning);
    EXPECT_TRUE(GUIManager::Instance()->IsHoldBackKey());
    EXPECT_EQ(Sent(Messages::LockClose), 1);
    driver->Back();
    // Runs at most 1800 frames and stops at the first prize, so the checks below see the wheel in
    // the frame that paid. If no prize comes, the size check fails instead of the loop hanging.
    for (int i = 0; i < 60 * 30 && spy.granted.empty(); ++i) m_Engine->RunFrame();
    ASSERT_EQ(spy.granted.size(), 1u);
    EXPECT_EQ(wheel.CurrentSlot(), UIPanelSpin::SlotAt(wheel.Angle()));
    const std::vector<const SpinPackage*> slots = GameData::m_Instance->GetSpinePackages();
    // The slot number is also the index into the packages, so the prize must be the one drawn
    // under the pointer.
    EXPECT_EQ(spy.granted[0], slots[static_cast<std::size_t>(wheel.CurrentSlot())]->item.item);
    EXPECT_TRUE(Shown("PopupSpinBox/m_Prize"));
    // The wheel keeps its hold for a while after the prize is shown, so its release is checked
    // only after 2.1 more seconds.
    driver->Advance(2.1);
    EXPECT_FALSE(wheel.IsSpinning);
    EXPECT_FALSE(GUIManager::Instance()->IsHoldBackKey());
    EXPECT_EQ(Sent(Messages::UnlockClose), 1);
    // One ticket of two is gone, so the forced second tap cost nothing.
    EXPECT_EQ(Profile().rst, 1);
    EXPECT_EQ(Profile().ts, total + 1);
    EXPECT_EQ(spy.spins, (std::vector<std::string>{"1", "1"}));
    EXPECT_TRUE(Open<PopupSpinBox>(UIID::POPUP_SPIN_BOX).gameObject().activeSelf());  // the back key was held
}

// The first two flags shape the video, removeAds is applied once the video is loaded, and spun is
// the expected result.
struct AdCase {
    const char* name;
    bool earns, showFails, removeAds;
    bool spun;
};

class UIPanelSpinAdTest : public UIPanelSpinTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(UIPanelSpinAdTest, TheAdSpinIsUsedOnlyByAVideoThatPaidOut) {
    const AdCase& c = GetParam();
    NextVideo(c.earns, c.showFails);
    SpinSpy spy;
    auto missions = host::Seam<MissionNotifier>::Register(spy);
    // With no tickets and no free spin, the ad spin is the only one left, so a recorded spin must
    // have come from the video.
    Profile().rst = 0;
    Profile().GetFreeSpinRefill().cv = 0;
    Profile().GetAdsSpinRefill().cv = 1;
    UIPanelSpin& wheel = ShowWheel(true);
    // No video loaded yet: the button is there but takes no tap.
    EXPECT_FALSE(driver->IsClickable("PopupSpinBox/m_ButtonWatch"));
    ASSERT_TRUE(VideoReady());
    // Ads are removed after the video is ready, so the button is refused for that reason and not
    // for a missing video.
    if (c.removeAds) ads->SetRemoveAds(true);
    driver->Frames(1);
    if (c.removeAds) EXPECT_FALSE(driver->IsClickable("PopupSpinBox/m_ButtonWatch"));
    else driver->Click("PopupSpinBox/m_ButtonWatch");
    driver->Frames(1);
    // In the AdsRemoved case this is the first tap to get through, so there it checks that the
    // handler refuses by itself.
    driver->ForceClick("PopupSpinBox/m_ButtonWatch");  // a second tap while the video plays
    Seconds(3);
    EXPECT_EQ(spy.spins.size(), c.spun ? 1u : 0u);
    EXPECT_EQ(Profile().GetAdsSpin(), c.spun ? 0 : 1);
    EXPECT_FALSE(wheel.IsSpinning);
}

// FailsToShow also has earns set, so the failure alone must hold back the spin. The names become
// part of the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, UIPanelSpinAdTest,
                         ::testing::Values(AdCase{"Watched", true, false, false, true},
                                           AdCase{"ClosedEarly", false, false, false, false},
                                           AdCase{"FailsToShow", true, true, false, false},
                                           AdCase{"AdsRemoved", true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIPanelSpinTest, AWheelRateOfZeroIsRefusedWhenTheTemplateLoads) {
    // Each round loads a template with one field set to zero, and the failure message names the
    // field that was let through.
    for (const char* field : {"m_AccelerationUp", "m_TimeSpeedUp", "m_AccelerationDown"}) {
        const std::string text = std::string(R"({"templates": [{"name": "Wheel", "root": {"components": [{"type": "UIPanelSpin", "fields": {")") +
                                 field + R"(": 0}}]}}]})";
        EXPECT_THROW(host::TemplateLoader::Load("wheel.json", text), host::TemplateError) << field;
    }
}

}  // namespace
}  // namespace quintet
