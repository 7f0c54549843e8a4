/*
 * Checks how one setup record is turned into the scene data of the advertising facade, and how
 * that record is read from JSON. UpdateAdsMediationConfig takes the record, keeps it in the
 * facade, derives the list of configs and the main network from it, and passes values on to the
 * controller and to the managers that are set. Ad unit lists of formats on AdMob are shared
 * between the kept record and the controller, so a change on one side shows on the other. The last
 * two tests need no facade: they load and parse records directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/log/LogCapture.h"
#include "host/resources/Resources.h"
#include "services/ads/mediation/AdsFixture.h"
#include "services/ads/facade/AdsManager.h"
#include "services/ads/mediation/SDKSetup.h"

namespace quintet::testing {
namespace {

using SDK::AdsMediationType;
using SDK::AdsType;

// The facade with the AdMob controller and the managers the step sets, as a scene holds them.
class AdsManagerConfigTest : public AdsFixture {
protected:
    AdsManagerConfigTest() {
        // The controller starts with an empty unit setup, so unit ids found in it later must have
        // come from UpdateAdsMediationConfig. The banner, MREC and app-open managers are left
        // unset, and the step has to work without them.
        MakeController(AdmobAdSetup{});
        host::GameObject& root = host::GameObject::Create("Ads");
        facade = &root.AddComponent<SDK::AdsManager>();
        facade->AdsMediationControllers.emplace_back(*controller);
        facade->InterstitialAdManager = root.AddComponent<SDK::InterstitialAdManager>();
        facade->RewardAdManager = root.AddComponent<SDK::RewardAdManager>();
        facade->CollapsibleBannerAdManager = root.AddComponent<SDK::CollapsibleBannerAdManager>();
    }

    // Interstitial and rewarded on AdMob, banner on none, the record's main network MAX.
    static SDKSetup Record() {
        // The collapsible banner, MREC and app-open networks are not assigned here, so they show
        // the default, NONE. The interstitial's network and the main network differ on purpose:
        // with the same value in both, a test could not tell which one decided.
        SDKSetup setup;
        setup.interstitialAdsMediationType = AdsMediationType::ADMOB;
        setup.rewardedAdsMediationType = AdsMediationType::ADMOB;
        setup.bannerAdsMediationType = AdsMediationType::NONE;
        setup.adsMediationType = AdsMediationType::MAX;
        setup.admobAdsSetup = UnitSetup();
        setup.IsLinkToRemoveAds = false;
        setup.IsActiveCooldownInterstitialFromStart = false;
        setup.isAutoRefreshCollapsibleBanner = true;
        setup.autoRefreshTime = 42.0f;
        setup.isBannerShowingOnStart = true;
        setup.admobBannerAdsPosition = platform::AdPosition::Bottom;
        setup.isShowingOnStartCollapsibleBanner = true;
        setup.adsPositionCollapsibleBanner = platform::AdPosition::Center;
        setup.mrecAdsPosition = platform::AdPosition::TopLeft;
        return setup;
    }

    std::vector<std::pair<AdsType, AdsMediationType>> Configs() const {
        std::vector<std::pair<AdsType, AdsMediationType>> configs;
        for (const SDK::AdsConfig& config : facade->AdsConfigs) {
            // The active flag is checked here, so the callers compare just the pairs of format and
            // network.
            EXPECT_TRUE(config.isActive);
            configs.emplace_back(config.adsType, config.adsMediationType);
        }
        return configs;
    }

    SDK::AdsManager* facade = nullptr;
};

TEST_F(AdsManagerConfigTest, DerivesTheSixConfigsTheMainNetworkAndTheControllersSharedLists) {
    facade->UpdateAdsMediationConfig(Record());

    // The comparison covers the order as well as the content, so the configs must come out in this
    // sequence. Formats without a network still get an entry, with NONE.
    const std::vector<std::pair<AdsType, AdsMediationType>> expected{
        {AdsType::INTERSTITIAL, AdsMediationType::ADMOB}, {AdsType::REWARDED, AdsMediationType::ADMOB},
        {AdsType::BANNER, AdsMediationType::NONE},        {AdsType::COLLAPSIBLE_BANNER, AdsMediationType::NONE},
        {AdsType::MREC, AdsMediationType::NONE},          {AdsType::APP_OPEN, AdsMediationType::NONE}};
    EXPECT_EQ(Configs(), expected);
    EXPECT_EQ(facade->MainAdsMediationType, AdsMediationType::ADMOB) << "the interstitial's network wins over MAX";

    // Shared, not copied: a change to the record's list shows in the controller's.
    AdmobAdSetup& units = controller->m_AdmobAdSetup;
    EXPECT_EQ(units.interstitialAdUnitID.AndroidID, facade->SDKSetup.admobAdsSetup.interstitialAdUnitID.AndroidID);
    // The new id goes into the facade's kept record and is then read through the controller. With
    // a copied list the controller's last entry would still be "inter-3".
    facade->SDKSetup.admobAdsSetup.InterstitialAdUnitIDList()->push_back("inter-4");
    EXPECT_EQ(units.InterstitialAdUnitIDList()->back(), "inter-4");
    EXPECT_EQ(units.rewardedAdUnitID.ID(), "reward-1");
    // Off AdMob: a new empty list, not the record's.
    ASSERT_TRUE(units.BannerAdUnitIDList());
    EXPECT_TRUE(units.BannerAdUnitIDList()->empty());
    // The banner's network is NONE, so the controller must not share the record's banner list, or
    // ids added there would reach a controller that does not serve the format.
    EXPECT_NE(units.BannerAdUnitIDList(), facade->SDKSetup.admobAdsSetup.BannerAdUnitIDList());
    EXPECT_FALSE(units.mrecAdUnitID.IsActive());
    // The test devices are passed on although several formats are not on AdMob.
    EXPECT_EQ(units.testDeviceIds, std::vector<std::string>{"device-1"});

    EXPECT_TRUE(controller->IsBannerShowingOnStart);
    EXPECT_EQ(controller->m_BannerPosition, platform::AdPosition::Bottom);
    EXPECT_TRUE(controller->IsCollapsibleBannerShowingOnStart);
    EXPECT_EQ(controller->m_CollapsibleBannerPosition, platform::AdPosition::Center);
    EXPECT_EQ(controller->m_MRecPosition, platform::AdPosition::TopLeft);
    // The record's IsLinkToRemoveAds arrives under another name, IsLinkRewardWithRemoveAds. The
    // cooldown flag and the refresh settings are also passed to the managers, not to the
    // controller.
    EXPECT_FALSE(facade->RewardAdManager->IsLinkRewardWithRemoveAds);
    EXPECT_FALSE(facade->InterstitialAdManager->IsActiveCooldownFromStart);
    EXPECT_TRUE(facade->CollapsibleBannerAdManager->IsAutoRefresh);
    EXPECT_FLOAT_EQ(facade->CollapsibleBannerAdManager->AutoRefreshTime, 42.0f);
}

TEST_F(AdsManagerConfigTest, RunningItTwiceLeavesTheSameState) {
    facade->UpdateAdsMediationConfig(Record());
    const auto configs = Configs();
    const auto interstitial = controller->m_AdmobAdSetup.InterstitialAdUnitIDList();
    // Without an argument the step works from the record kept by the first call.
    facade->UpdateAdsMediationConfig();
    EXPECT_EQ(Configs(), configs);
    EXPECT_EQ(facade->MainAdsMediationType, AdsMediationType::ADMOB);
    // Pointers are compared, so the second run must keep the same list object. The next line
    // checks its content: had the ids been appended again there would be six entries, not three.
    EXPECT_EQ(controller->m_AdmobAdSetup.InterstitialAdUnitIDList(), interstitial);
    EXPECT_EQ(*interstitial, (std::vector<std::string>{"inter-1", "inter-2", "inter-3"}));
    EXPECT_TRUE(controller->m_AdmobAdSetup.BannerAdUnitIDList()->empty());
}

TEST_F(AdsManagerConfigTest, TheMainNetworkIsTheRecordsWhenTheInterstitialIsNotOnAdmob) {
    SDKSetup setup = Record();
    setup.interstitialAdsMediationType = AdsMediationType::NONE;
    facade->UpdateAdsMediationConfig(setup);
    // The interstitial's network decides when it is AdMob. Here it is NONE, so the record's own
    // adsMediationType, MAX, is taken.
    EXPECT_EQ(facade->MainAdsMediationType, AdsMediationType::MAX);
    // The record does hold interstitial ids, but they are not handed to the controller for a
    // format it does not serve.
    EXPECT_TRUE(controller->m_AdmobAdSetup.InterstitialAdUnitIDList()->empty());
}

TEST(SDKSetupAssetTest, TheAuthoredRecordPutsEveryFormatOnAdmob) {
    host::Engine engine;
    // LoadAsset reads the text resource ads/ad_units, the one the last test replaces with a broken
    // record.
    const SDKSetup setup = SDKSetup::LoadAsset();
    for (AdsType type : {AdsType::BANNER, AdsType::INTERSTITIAL, AdsType::REWARDED, AdsType::MREC, AdsType::APP_OPEN,
                         AdsType::COLLAPSIBLE_BANNER}) {
        EXPECT_EQ(setup.GetAdsMediationType(type), AdsMediationType::ADMOB) << SDK::AdsTypeName(type);
    }
    EXPECT_EQ(setup.adsMediationType, AdsMediationType::ADMOB);
    EXPECT_TRUE(setup.admobAdsSetup.rewardedAdUnitID.IsActive());
}

TEST(SDKSetupAssetTest, AFaultyRecordIsRefusedWithItsReason) {
    // One wrong entry per text, paired with a part of the message that must name it: a wrong
    // container, a misspelt network, a number for a position, text for a flag, a negative time,
    // and a number in a list of ids.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"setup": []})", "\"setup\" is not an object"},
        {R"({"setup": {"bannerAdsMediationType": "ADMOBB"}})", "bannerAdsMediationType"},
        {R"({"setup": {"mrecAdsPosition": 3}})", "mrecAdsPosition"},
        {R"({"setup": {"isBannerShowingOnStart": "yes"}})", "isBannerShowingOnStart"},
        {R"({"setup": {"autoRefreshTime": -1}})", "autoRefreshTime"},
        {R"({"admob": {"banner": [1]}})", "banner"},
    };
    for (const auto& [text, reason] : cases) {
        // A fresh string per case, so the reason of an earlier case cannot satisfy the check of a
        // later one.
        std::string error;
        EXPECT_FALSE(SDKSetup::FromJson(text, &error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
    const auto partial = SDKSetup::FromJson(R"({"setup": {"rewardedAdsMediationType": "ADMOB"}})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->rewardedAdsMediationType, AdsMediationType::ADMOB);
    EXPECT_EQ(partial->bannerAdsMediationType, AdsMediationType::NONE) << "not given: the default";

    host::Engine engine;
    host::LogCapture log;
    // A network must be given by name: the number 2 is refused and not cast to the enum. LoadAsset
    // then logs an error and returns a record with defaults, so the caller still gets a usable
    // value.
    host::Resources::AddText("ads/ad_units", R"({"setup": {"adsMediationType": 2}})");
    EXPECT_EQ(SDKSetup::LoadAsset().adsMediationType, AdsMediationType::NONE);
    EXPECT_TRUE(log.Contains("ads/ad_units is not valid", host::LogLevel::Error));
}

}  // namespace
}  // namespace quintet::testing
