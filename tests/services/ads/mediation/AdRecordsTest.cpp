/*
 * Checks the small value types and helpers beneath the ad managers: rotating unit id lists,
 * per-format settings, callback records, number clean-up, cached waits, debug lines and file
 * locations. The tests build their objects directly and compare plain results, with no ad network
 * involved. Some helpers take their state or settings from the running host::Engine, so in those
 * tests the engine has to be built before the first call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/WatchVideoRewardType.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/resources/Resources.h"
#include "services/ads/mediation/AdScheduleUnitID.h"
#include "services/ads/mediation/AdmobAdSetup.h"
#include "services/ads/mediation/AdmobMediationController.h"
#include "services/ads/mediation/AdsConfig.h"
#include "services/ads/CallbackRecords.h"
#include "services/ads/DebugAds.h"
#include "services/remote/RemoteNumber.h"
#include "services/common/PlatformServices.h"
#include "services/ads/mediation/SDKSetup.h"
#include "services/ads/mediation/UUID.h"
#include "services/ads/Yields.h"

namespace quintet {
namespace {

TEST(AdScheduleUnitIDTest, RotatesThroughItsIdsAndBackToTheFirst) {
    AdScheduleUnitID ids({"a", "b", "c"});
    EXPECT_EQ(ids.ID(), "a");
    ids.ChangeID();
    ids.ChangeID();
    EXPECT_EQ(ids.ID(), "c");
    ids.ChangeID();
    EXPECT_EQ(ids.ID(), "a") << "wraps";
    // Steps to b first, so that Refresh has something to undo.
    ids.ChangeID();
    ids.Refresh();
    EXPECT_EQ(ids.ID(), "a");

    // With no ids there is no count to wrap by, so ChangeID must leave CurrentID at 0, and ID()
    // answers with an empty string. A default-built list and one given an empty vector both leave
    // the index alone.
    AdScheduleUnitID none;
    EXPECT_EQ(none.ID(), "");
    EXPECT_FALSE(none.IsActive());
    none.ChangeID();
    EXPECT_EQ(none.CurrentID, 0);
    AdScheduleUnitID empty(std::vector<std::string>{});
    empty.ChangeID();
    EXPECT_EQ(empty.CurrentID, 0);

    // CurrentID is a public field and can point past the list. ID() then repairs it as well as
    // returning the first id: 5 in a list of two reads x and leaves 0.
    AdScheduleUnitID stale({"x", "y"});
    stale.CurrentID = 5;
    EXPECT_EQ(stale.ID(), "x");
    EXPECT_EQ(stale.CurrentID, 0);
}

TEST(AdsConfigTest, InitAttachesTheControllerAndReloadFailuresMoveOn) {
    host::Engine engine;
    SDK::AdsConfig off;
    off.Init(nullptr, nullptr);
    EXPECT_FALSE(off.isActive);

    auto& admob = host::GameObject::Create("Admob").AddComponent<SDK::AdmobMediationController>();
    auto& max = host::GameObject::Create("Max").AddComponent<SDK::MaxMediationController>();
    SDK::AdsConfig config;
    config.isActive = false;
    int paid = 0;
    config.Init(&admob, [&](ImpressionData) { ++paid; });
    EXPECT_TRUE(config.isActive);
    EXPECT_FALSE(admob.IsActive()) << "the controller takes the flag from before the call";
    EXPECT_EQ(config.adsMediationType, SDK::AdsMediationType::ADMOB);
    admob.AdRevenuePaidCallback({});
    EXPECT_EQ(paid, 1);
    // A second Init adds a controller behind the first, so the current one stays admob, while a
    // lookup by type finds max.
    config.Init(&max, nullptr);
    EXPECT_EQ(config.GetAdsMediation(), &admob);
    EXPECT_EQ(config.GetAdsMediation(SDK::AdsMediationType::MAX), &max);
    EXPECT_EQ(config.GetAdsMediation(SDK::AdsMediationType::IRONSOURCE), &admob) << "no match: the first";

    // Three failures move on to the next controller and set adsReloadTime back to 0. With two
    // controllers, currentAdsID goes from 0 to 1 and, after three more failures, back to 0.
    for (int i = 0; i < 3; ++i) config.MarkReloadFail();
    EXPECT_EQ(config.currentAdsID, 1);
    EXPECT_EQ(config.adsReloadTime, 0);
    for (int i = 0; i < 3; ++i) config.MarkReloadFail();
    EXPECT_EQ(config.currentAdsID, 0) << "wraps past the last controller";
    config.MarkReloadFail();
    config.RefreshLoadAds();
    EXPECT_FALSE(config.IsGoodToChangeAds());
    // Unlike AdScheduleUnitID, which falls back to its first id, the config answers an index out
    // of range with null, so callers must check for it.
    config.currentAdsID = 9;
    EXPECT_EQ(config.GetAdsMediation(), nullptr);
}

TEST(SDKSetupTest, MediationTypePerFormat) {
    SDKSetup setup;
    setup.interstitialAdsMediationType = SDK::AdsMediationType::ADMOB;
    setup.bannerAdsMediationType = SDK::AdsMediationType::MAX;
    EXPECT_EQ(setup.GetAdsMediationType(SDK::AdsType::INTERSTITIAL), SDK::AdsMediationType::ADMOB);
    EXPECT_EQ(setup.GetAdsMediationType(SDK::AdsType::BANNER), SDK::AdsMediationType::MAX);
    EXPECT_EQ(setup.GetAdsMediationType(SDK::AdsType::RESUME_ADS), SDK::AdsMediationType::NONE);
    EXPECT_FALSE(setup.IsActiveAdsType(SDK::AdsType::REWARDED));
    EXPECT_EQ(setup.CustomAdImpressionEventName, "ad_impression_qorv");

    // The accessors hand back references, so assigning through SDKKey() changes what sdkKey_MAX()
    // reads.
    setup.maxAdsSetup.SDKKey() = "max-key";
    setup.maxAdsSetup.InterstitialAdUnitID() = "max-inter";
    EXPECT_EQ(setup.sdkKey_MAX(), "max-key");
    EXPECT_EQ(setup.interstitialAdUnitID_MAX(), "max-inter");
    auto shared = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a1", "a2"});
    setup.admobAdsSetup.RewardedAdUnitIDList() = shared;
    EXPECT_EQ(setup.rewardedAdUnitID_ADMOB(), shared) << "the list is shared, not copied";
    EXPECT_EQ(setup.admobAdsSetup.rewardedAdUnitID.ID(), "a1");
}

TEST(AdmobAdSetupTest, ReadsTheAssetAndRefusesBadText) {
    host::Engine engine;
    const AdmobAdSetup asset = AdmobAdSetup::LoadAsset();
    EXPECT_TRUE(asset.interstitialAdUnitID.IsActive());
    EXPECT_TRUE(asset.rewardedAdUnitID.IsActive());
    EXPECT_EQ(asset.appId.rfind("ca-app-pub-", 0), 0u);

    std::string error;
    // The first text is valid JSON but not an object. The second has the right shape with a number
    // where an id belongs, and the error names the key so that the entry can be found.
    EXPECT_FALSE(AdmobAdSetup::FromJson("[]", &error));
    EXPECT_FALSE(AdmobAdSetup::FromJson(R"({"admob": {"banner": [1]}})", &error));
    EXPECT_NE(error.find("banner"), std::string::npos);
    // A format left out of the text is not an error; its list reads as inactive.
    const auto partial = AdmobAdSetup::FromJson(R"({"admob": {"banner": ["b1"]}})");
    ASSERT_TRUE(partial);
    EXPECT_TRUE(partial->bannerAdUnitID.IsActive());
    EXPECT_FALSE(partial->mrecAdUnitID.IsActive());

    host::LogCapture log;
    // Puts bad text under the asset's name. LoadAsset returns a setup by value and has no failure
    // result, so the logged error is the sign that its inactive units come from unreadable text.
    host::Resources::AddText("ads/ad_units", "{ not json");
    EXPECT_FALSE(AdmobAdSetup::LoadAsset().bannerAdUnitID.IsActive());
    EXPECT_TRUE(log.Contains("ads/ad_units is not valid", host::LogLevel::Error));
}

TEST(CallbackRecordsTest, EmptyMembersRaiseNothing) {
    SDK::Struct::RewardedVideoCallbacks record;
    SDK::Struct::Raise(record.Completed);
    SDK::Struct::Raise(record.Closed, true);
    bool watched = false;
    record.Closed = [&](bool value) { watched = value; };
    SDK::Struct::Raise(record.Closed, true);
    EXPECT_TRUE(watched);
}

TEST(RemoteNumberTest, SanitisesOutsideNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(RemoteNumber::Finite(inf), 0.0);
    EXPECT_EQ(RemoteNumber::Finite(nan), 0.0);
    EXPECT_EQ(RemoteNumber::Finite(2.5), 2.5);
    // ToInt cuts towards zero, so -3.9 gives -3 and not -4. Values outside the range of int, such
    // as 1e12, stop at its limits, because converting them directly is undefined behaviour in C++.
    EXPECT_EQ(RemoteNumber::ToInt(3.9), 3);
    EXPECT_EQ(RemoteNumber::ToInt(-3.9), -3);
    EXPECT_EQ(RemoteNumber::ToInt(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(RemoteNumber::ToInt(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(RemoteNumber::ToInt(nan), 0);
    EXPECT_EQ(RemoteNumber::Period(-5.0), 0.0);
    EXPECT_EQ(RemoteNumber::Period(inf), 0.0);
    EXPECT_EQ(RemoteNumber::PeriodFloat(1e300), std::numeric_limits<float>::max());
}

TEST(KitUtilitiesTest, UuidsAreFreshAndWellFormed) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string id = UUID::Generate();
        ASSERT_EQ(id.size(), 36u);
        for (std::size_t j = 0; j < id.size(); ++j) {
            // 36 characters are 32 hex digits and four hyphens. isxdigit also accepts capitals,
            // hence the extra isupper test below.
            if (j == 8 || j == 13 || j == 18 || j == 23) {
                EXPECT_EQ(id[j], '-');
            } else {
                EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[j])) && !std::isupper(static_cast<unsigned char>(id[j])));
            }
        }
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(KitUtilitiesTest, YieldsKeepsOneWaitPerDurationPerEngine) {
    {
        host::Engine engine;
        const host::WaitForSeconds& a = Yields::Get(1.5f);
        EXPECT_EQ(&a, &Yields::Get(1.5f));
        EXPECT_NE(&a, &Yields::Get(2.0f));
        EXPECT_EQ(a.seconds, 1.5f);
        EXPECT_EQ(&Yields::EndOfFrame(), &Yields::EndOfFrame());
        // 1.5 and 2.0 make two entries; asking for 1.5 again and for EndOfFrame adds none.
        EXPECT_EQ(Yields::Count(), 2);
    }
    host::Engine next;
    EXPECT_EQ(Yields::Count(), 0);
}

TEST(KitUtilitiesTest, DebugAdsWritesNothingButACaptureSeesIt) {
    host::LogCapture log;
    DebugAds::Log("before");
    // Capturing starts here, so "before" is not among the lines compared below.
    DebugAdsCapture capture;
    DebugAds::Log("load");
    DebugAds::LogError("failed");
    DebugAds::LogException("oops: ", std::runtime_error("boom"));
    DebugAds::LogFormat("On RewardAdManager Closed {0}", true);
    // Holes are filled by index, so {1} takes "two" and {0} takes 3. Doubled braces become single
    // ones, and {2}, which has no argument, stays as written.
    DebugAds::LogFormat("{1} of {0}, {{kept}} {2}", 3, "two");
    DebugAds::LogFormat("an empty {} is no hole", 1);
    EXPECT_FALSE(DebugAds::IsDebugMode());
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"load", "failed", "oops: boom", "On RewardAdManager Closed True",
                                                         "two of 3, {kept} {2}", "an empty {} is no hole"}));
    EXPECT_TRUE(log.Entries().empty()) << "nothing reaches the game's log";
}

TEST(WatchVideoRewardTypeTest, MemberNamesAreThePlacementTexts) {
    EXPECT_EQ(WatchVideoRewardTypeName(WatchVideoRewardType::NONE), "NONE");
    EXPECT_EQ(WatchVideoRewardTypeName(WatchVideoRewardType::WIN_BOX), "WIN_BOX");
    EXPECT_EQ(WatchVideoRewardTypeName(WatchVideoRewardType::SPIN), "SPIN");
    // Pins the number, so inserting a member ahead of this one without giving it a value fails
    // here. The next line shows that 17 falls back to NONE.
    EXPECT_EQ(static_cast<int>(WatchVideoRewardType::OFFLINE_GOLD), 15);
    EXPECT_EQ(WatchVideoRewardTypeName(static_cast<WatchVideoRewardType>(17)), "NONE");
}

}  // namespace
}  // namespace quintet

namespace quintet {
namespace {

TEST(PlatformServicesTest, TheLocalStandInsReadTheirSettingsFromTheEngine) {
    host::EngineOptions options;
    // The events file goes into the preference file's folder: prefs-folder/prefs.db gives
    // prefs-folder/analytics_events.jsonl.
    options.preferenceFile = std::filesystem::path(QUINTET_BUILD_DIR) / "tmp" / "prefs-folder" / "prefs.db";
    host::Engine engine(options);
    EXPECT_EQ(PlatformServices::DefaultEventsFile().filename(), "analytics_events.jsonl");
    EXPECT_EQ(PlatformServices::DefaultEventsFile().parent_path(), options.preferenceFile->parent_path());
    EXPECT_EQ(PlatformServices::DefaultServerFile().filename(), "remote_config.json");
    EXPECT_TRUE(std::filesystem::exists(PlatformServices::DefaultServerFile())) << "the game ships a server file";
}

TEST(PlatformServicesTest, AMemoryOnlyRunWritesNoEvents) {
    // Without a preference file there is no folder to put events in, and the empty path says so.
    host::Engine engine;
    EXPECT_TRUE(PlatformServices::DefaultEventsFile().empty());
}

}  // namespace
}  // namespace quintet
