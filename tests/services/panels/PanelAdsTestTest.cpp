// The developer panels over the facade.
#include <gtest/gtest.h>

#include "host/app/Application.h"
#include "host/storage/PlayerPrefs.h"
#include "services/ads/facade/AdsFacadeFixture.h"
#include "services/panels/FPSMonitor.h"
#include "services/panels/PanelAdsTest.h"
#include "services/panels/TestingBanner.h"

namespace quintet {
namespace {

class PanelAdsTestTest : public testing::AdsFacadeFixture {};

TEST_F(PanelAdsTestTest, LabelsWaitForTheFacadeThenFollowTheFormats) {
    Remote({{"ads_interval", 30}});
    Build();
    PanelAdsTest& panel = host::GameObject::Create("Panel").AddComponent<PanelAdsTest>();
    TestingBanner& strip = host::GameObject::Create("Strip").AddComponent<TestingBanner>();
    // A marker text: as long as it stays, the panel has not written the label.
    panel.m_TextBannerStatus = "scene text";
    Seconds(1);
    EXPECT_EQ(panel.m_TextBannerStatus, "scene text");
    panel.m_ButtonShowBanner.Click();
    EXPECT_FALSE(facade->BannerAdManager->IsShowingAd()) << "banner buttons wait for the queue";
    // From here the facade is up, and one more frame lets the panels copy its state into their
    // labels.
    StartUp();
    Frame();
    EXPECT_EQ(panel.m_TextInterstitialStatus, "Interstitial Ad Loaded");
    EXPECT_EQ(panel.m_TextRewardedStatus, "Rewarded Ad Loaded");
    EXPECT_EQ(panel.m_TextBannerCountTime, "15");
    // The remaining time depends on the frames run, so just the unit at the end is checked.
    EXPECT_EQ(panel.m_TextInterstitialCooldown.back(), 's');
    EXPECT_EQ(strip.m_TextStatus, "Banner Load: True");
    panel.m_ButtonShowBanner.Click();
    Frame();
    EXPECT_EQ(panel.m_TextBannerStatus, "Banner Ad Showing");
    // The button is a toggle. Turning the MREC on also takes the banner down, and the second click
    // turns it off again.
    panel.m_ButtonMREC.Click();
    EXPECT_TRUE(panel.IsShowingMREC);
    EXPECT_FALSE(facade->BannerAdManager->IsShowingAd());
    panel.m_ButtonMREC.Click();
    EXPECT_FALSE(panel.IsShowingMREC);
    // The panel's interstitial skips the cooldown.
    panel.ShowInter();
    EXPECT_EQ(State(), SDK::AdsStateMachine::AdsState::ShowingAds);
    EXPECT_EQ(PanelAdsTest::InvariantNumber(29.5f), "29.5");
}

TEST_F(PanelAdsTestTest, CooldownLabelOfAFormatNeverInitialisedStaysPut) {
    // Set before Build, so the facade starts with ads already removed and the interstitial format
    // is not initialised.
    host::PlayerPrefs::SetInt(SDK::AdsManager::kRemoveAdsKey, 1);
    Build();
    PanelAdsTest& panel = host::GameObject::Create("Panel").AddComponent<PanelAdsTest>();
    panel.m_TextInterstitialCooldown = "scene text";
    Seconds(10);
    // Proves that the wait for the facade is over: the label is untouched because its format never
    // started, not because the panel is still waiting.
    ASSERT_TRUE(facade->IsReady);
    EXPECT_EQ(panel.m_TextInterstitialCooldown, "scene text");
}

TEST_F(PanelAdsTestTest, FrameTimeLabelSettlesAndScalesWithTheScreen) {
    FPSMonitor& monitor = host::GameObject::Create("Fps").AddComponent<FPSMonitor>();
    // Five seconds at 60 frames a second, long enough for the displayed time to settle at 1000 /
    // 60 = 16.7 ms.
    engine.RunFrames(300);
    const FPSMonitor::Label label = monitor.OnGUI();
    EXPECT_EQ(label.height, 38.0f) << "1920 pixels high";
    EXPECT_EQ(label.fontSize, 38);
    EXPECT_EQ(label.width, 1080.0f);
    EXPECT_EQ(label.text, "16.7 ms (60 fps)");
    EXPECT_FLOAT_EQ(label.color.b, 0.5f);
}

}  // namespace
}  // namespace quintet
