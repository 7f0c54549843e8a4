/*
 * Drives a controller through ad cycles against a simulated network and compares the names its
 * callbacks leave in events, in order. A request or show goes to the network, which answers when
 * it is run; the answer is queued and reaches the callbacks in a later engine frame. Settle
 * carries both halves through, while tests about timing step the network and the engine
 * separately. The SDK's initialisation state is static and so shared by controllers, whereas unit
 * settings, such as a fill rate of 0, belong to the network and must be in place before the
 * request they are meant for.
 */
#include "services/ads/mediation/AdmobMediationController.h"

#include <gtest/gtest.h>

#include <thread>

#include "host/log/LogCapture.h"
#include "services/analytics/AdsTracker.h"
#include "services/analytics/FirebaseManager.h"
#include "services/ads/mediation/AdsFixture.h"
#include "services/ads/DebugAds.h"

namespace quintet {
namespace {

using Status = SDK::AdsMediationController::MediationStatus;
using platform::AdFormat;

class AdmobMediationControllerTest : public testing::AdsFixture {};

TEST_F(AdmobMediationControllerTest, InitialisesTheSdkOnceForEveryFormat) {
    host::LogCapture log;
    MakeController();
    // The optional has three meanings: empty when no initialisation is running or done, false
    // while one runs, true once it has finished. A second Init in between sends nothing more, so
    // the network counts one call.
    EXPECT_EQ(SDK::AdmobMediationController::isInitialized(), std::nullopt);
    controller->Init();
    controller->Init();
    EXPECT_EQ(controller->Status, Status::IsIniting);
    EXPECT_EQ(SDK::AdmobMediationController::isInitialized(), false) << "under way";
    Settle();
    EXPECT_EQ(controller->Status, Status::Inited);
    EXPECT_EQ(SDK::AdmobMediationController::isInitialized(), true);
    EXPECT_EQ(network->InitializeCalls(), 1);
    EXPECT_EQ(network->requestConfiguration().testDeviceIds, (std::vector<std::string>{"device-1"}));
    EXPECT_TRUE(log.Contains("Adapter: Simulated Network is initialized."));
    EXPECT_TRUE(log.Contains("Google Mobile Ads initialization complete."));
    EXPECT_TRUE(network->ConsentUpdates().empty()) << "no consent step unless asked";
}

TEST_F(AdmobMediationControllerTest, AFailedInitialisationCanBeStartedAgain) {
    host::LogCapture log;
    network->SetInitializationFails(true);
    MakeController();
    Initialise();
    EXPECT_TRUE(log.Contains("Google Mobile Ads initialization failed.", host::LogLevel::Error));
    // Empty again and not false, which would read as still under way. The controller's own Status
    // is not rolled back with it.
    EXPECT_EQ(SDK::AdmobMediationController::isInitialized(), std::nullopt);
    EXPECT_EQ(controller->Status, Status::IsIniting);
}

TEST_F(AdmobMediationControllerTest, ConsentFlowGatesTheInitialisation) {
    struct Case {
        platform::SimulatedConsent consent;
        bool initialised;
        const char* debugLine;
    };
    std::vector<Case> cases(4);
    cases[0].initialised = true;
    cases[0].debugLine = nullptr;
    cases[1].consent.updateError = "consent offline";
    cases[1].debugLine = "consent offline";
    cases[2].consent.formError = "form broke";
    cases[2].debugLine = "form broke";
    cases[3].consent.canRequestAds = false;
    cases[3].debugLine = nullptr;
    for (Case& c : cases) {
        DebugAdsCapture debug;
        network->SetConsent(c.consent);
        auto& made = MakeController();
        made.IsActiveConsent = true;
        Initialise();
        EXPECT_EQ(made.Status == Status::Inited, c.initialised);
        if (c.debugLine) {
            EXPECT_TRUE(debug.Contains(c.debugLine)) << c.debugLine;
        }
        const auto updates = network->ConsentUpdates();
        ASSERT_FALSE(updates.empty());
        EXPECT_EQ(updates.back().debugSettings.geography, platform::DebugGeography::EEA);
        EXPECT_EQ(updates.back().debugSettings.testDeviceHashedIds, (std::vector<std::string>{"hash-1"}));
        host::Destroy(made.gameObject());
        engine.RunFrame();
        if (c.initialised) break;  // the SDK's initialisation lasts for the run
    }
}

TEST_F(AdmobMediationControllerTest, ShowingTheConsentFormAgainReportsEachOutcome) {
    MakeController();
    struct Case {
        platform::SimulatedConsent consent;
        const char* line;
    };
    // The first case leaves the consent at its defaults, which lets the form succeed. The other
    // two fail at different steps, loading the form and showing it. Both messages end with the
    // network's error text, so the words before it tell the steps apart.
    std::vector<Case> cases(3);
    cases[0].line = "User đã cập nhật consent.";
    cases[1].consent.loadFormError = "no form";
    cases[1].line = "Lỗi load CMP: no form";
    cases[2].consent.showFormError = "closed";
    cases[2].line = "Lỗi hiển thị CMP: closed";
    for (const Case& c : cases) {
        // A fresh capture for each case keeps an earlier case's line from satisfying this one.
        DebugAdsCapture debug;
        network->SetConsent(c.consent);
        controller->ShowConsentFormAgain();
        Settle();
        EXPECT_TRUE(debug.Contains(c.line)) << c.line;
    }
}

TEST_F(AdmobMediationControllerTest, InterstitialRotatesItsIdsAfterFailuresAndReturnsToTheFirst) {
    platform::SimulatedUnit empty;
    empty.fillRate = 0.0;
    network->SetUnit("inter-1", empty);
    network->SetUnit("inter-2", empty);
    MakeController();
    controller->InitInterstitialAd(Note("closed"), Note("loaded"), Note("load failed"), Note("shown"), Note("show failed"));
    // A failure moves on to the next id and a success goes back to the first. So inter-1 and
    // inter-2 fail, inter-3 fills, and the fourth request asks for inter-1 again, which still has
    // nothing.
    for (int i = 0; i < 4; ++i) {
        controller->RequestInterstitialAd();
        Settle();
    }
    EXPECT_EQ(LoadedUnits(AdFormat::Interstitial),
              (std::vector<std::string>{"inter-1", "inter-2", "inter-3", "inter-1"}));
    EXPECT_EQ(events, (std::vector<std::string>{"load failed", "load failed", "loaded", "load failed"}));
    for (const auto& load : network->Loads()) EXPECT_EQ(load.request.keywords, (std::vector<std::string>{"zephyl-admob-sample"}));
}

TEST_F(AdmobMediationControllerTest, InterstitialEventsReachTheRecordOnTheGameThreadAFrameLater) {
    MakeController();
    controller->InitInterstitialAd(Note("closed"), Note("loaded"), Note("load failed"), Note("shown"), Note("show failed"));
    controller->RequestInterstitialAd();
    // RunPending delivers the network's answer without running a frame. That lets the test look in
    // between, when the answer exists but neither the callback nor IsInterstitialLoaded shows it
    // yet.
    network->RunPending();
    EXPECT_TRUE(events.empty()) << "the SDK's thread only queues";
    EXPECT_FALSE(controller->IsInterstitialLoaded());
    engine.RunFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(controller->IsInterstitialLoaded());
    controller->ShowInterstitialAd();
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "shown", "closed"}));
    // Loaded means able to show, not merely held, so a new request is needed after a show.
    EXPECT_FALSE(controller->IsInterstitialLoaded());
    EXPECT_TRUE(controller->InterstitialAds) << "the shown object stays until the next request";
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].ad_format, "INTERSTITIAL");
    controller->ShowInterstitialAd();
    Settle();
    EXPECT_EQ(events.size(), 3u) << "showing an ad that cannot show does nothing";

    // This unit still fills and fails when shown. The new settings apply to the request that
    // follows, so the same controller can go on.
    platform::SimulatedUnit failing;
    failing.showFails = true;
    network->SetUnit("inter-1", failing);
    controller->RequestInterstitialAd();
    Settle();
    controller->ShowInterstitialAd();
    Settle();
    EXPECT_EQ(events.back(), "show failed");
}

TEST_F(AdmobMediationControllerTest, RewardedRewardComesBeforeTheCloseAndAQuitterGetsNone) {
    MakeController();
    controller->InitRewardVideoAd(Note("completed"), NoteClosed("closed"), Note("loaded"), Note("load failed"),
                                  Note("start"));
    controller->RequestRewardVideoAd();
    Settle();
    ASSERT_TRUE(controller->IsRewardVideoLoaded());
    controller->ShowRewardVideoAd();
    Settle();
    // "start" is absent from the exact list: this show does not raise it. The true in the close
    // says that the reward was earned, so it has to agree with the "completed" before it.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "completed", "closed(true)"}));
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].ad_format, "REWARDED");
    EXPECT_DOUBLE_EQ(impressions[0].ad_revenue, 0.001);

    events.clear();
    // A quitter's close still arrives, so code waiting for the end of the show is not left
    // hanging, but it carries false and no "completed" comes before it.
    platform::SimulatedUnit quitter;
    quitter.earnsReward = false;
    network->SetUnit("reward-1", quitter);
    controller->RequestRewardVideoAd();
    Settle();
    controller->ShowRewardVideoAd();
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "closed(false)"}));

    events.clear();
    // InitRewardVideoAd takes no show-failed callback, so the fourth one serves both failures;
    // InitInterstitialAd has one for each.
    platform::SimulatedUnit failing;
    failing.showFails = true;
    network->SetUnit("reward-1", failing);
    controller->RequestRewardVideoAd();
    Settle();
    controller->ShowRewardVideoAd();
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "load failed"})) << "a failed show reads as a failed load";
}

TEST_F(AdmobMediationControllerTest, RewardedEventsEachArriveOneFrameAfterTheirSdkEvent) {
    MakeController();
    controller->InitRewardVideoAd(Note("completed"), NoteClosed("closed"), Note("loaded"), Note("load failed"),
                                  Note("start"));
    controller->RequestRewardVideoAd();
    Settle();
    events.clear();
    controller->ShowRewardVideoAd();
    // Splits the show at its own steps. Opened and paid raise no callback that this test notes,
    // even after a frame. Earned and closed come out together a second later and arrive in one
    // frame, in that order.
    network->Advance(0.0);  // opened and paid
    engine.RunFrame();
    EXPECT_TRUE(events.empty());
    network->Advance(1.0);  // earned, then closed
    EXPECT_TRUE(events.empty());
    engine.RunFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"completed", "closed(true)"}));
}

TEST_F(AdmobMediationControllerTest, EmptyUnitListsLoadWithAnEmptyIdAndFail) {
    // AdmobAdSetup{} holds no ids, so ID() gives an empty string. The load is still sent and its
    // failure comes back through the normal callback, so whoever waits for an answer gets one.
    MakeController(AdmobAdSetup{});
    controller->InitInterstitialAd(Note("closed"), Note("i loaded"), Note("i failed"), Note("shown"), Note("show failed"));
    controller->InitRewardVideoAd(Note("completed"), NoteClosed("closed"), Note("r loaded"), Note("r failed"), Note("start"));
    controller->RequestInterstitialAd();
    controller->RequestRewardVideoAd();
    Settle();
    EXPECT_EQ(LoadedUnits(AdFormat::Interstitial), (std::vector<std::string>{""}));
    EXPECT_EQ(LoadedUnits(AdFormat::Rewarded), (std::vector<std::string>{""}));
    EXPECT_EQ(events, (std::vector<std::string>{"i failed", "r failed"}));
    for (auto type : {SDK::AdsType::BANNER, SDK::AdsType::INTERSTITIAL, SDK::AdsType::REWARDED, SDK::AdsType::MREC,
                      SDK::AdsType::APP_OPEN, SDK::AdsType::COLLAPSIBLE_BANNER}) {
        EXPECT_FALSE(controller->IsActiveAdsType(type));
    }
}

TEST_F(AdmobMediationControllerTest, AnEmptyRewardedIdInTheListIsPassedOnceNotTwice) {
    AdmobAdSetup setup = UnitSetup();
    // The first entry is empty while the list itself is not. That entry costs one request, which
    // fails, and the rotation then moves on to reward-2; a second load with the empty id would
    // show up in the exact list below.
    setup.rewardedAdUnitID = AdScheduleUnitID({"", "reward-2", "reward-3"});
    MakeController(std::move(setup));
    controller->InitRewardVideoAd(Note("completed"), NoteClosed("closed"), Note("loaded"), Note("failed"), Note("start"));
    controller->RequestRewardVideoAd();
    Settle();
    controller->RequestRewardVideoAd();
    Settle();
    EXPECT_EQ(LoadedUnits(AdFormat::Rewarded), (std::vector<std::string>{"", "reward-2"}));
    EXPECT_EQ(events, (std::vector<std::string>{"failed", "loaded"}));
}

TEST_F(AdmobMediationControllerTest, ActiveFormatsNeedTheSwitchAndAnId) {
    MakeController();
    EXPECT_TRUE(controller->IsActiveAdsType(SDK::AdsType::INTERSTITIAL));
    EXPECT_TRUE(controller->IsActiveAdsType(SDK::AdsType::APP_OPEN));
    EXPECT_FALSE(controller->IsActiveAdsType(SDK::AdsType::COLLAPSIBLE_BANNER));
    EXPECT_FALSE(controller->IsActiveAdsType(SDK::AdsType::RESUME_ADS));
    // The switch outranks the ids: the setup has not changed, yet the interstitial now reads
    // inactive. The type the controller reports does not depend on the switch.
    controller->SetIsActive(false);
    EXPECT_FALSE(controller->IsActiveAdsType(SDK::AdsType::INTERSTITIAL));
    EXPECT_EQ(controller->GetAdsMediationType(), SDK::AdsMediationType::ADMOB);
}

TEST_F(AdmobMediationControllerTest, AppOpenRequestsAtOnceAndDropsItsAdWhenDismissed) {
    DebugAdsCapture debug;
    platform::SimulatedUnit empty;
    empty.fillRate = 0.0;
    network->SetUnit("open-1", empty);
    MakeController();
    // InitAppOpenAds sends the first request itself, so open-1 has already failed before
    // RequestAppOpenAds is called, and the explicit request goes to open-2.
    controller->InitAppOpenAds(Note("loaded"), Note("load failed"), Note("closed"), Note("shown"), Note("show failed"));
    Settle();
    EXPECT_TRUE(debug.Contains("Admob AppOpenAd Failed to load the ad. (reason: No fill.)"));
    controller->RequestAppOpenAds();
    Settle();
    EXPECT_EQ(LoadedUnits(AdFormat::AppOpen), (std::vector<std::string>{"open-1", "open-2"}));
    ASSERT_TRUE(controller->IsAppOpenAdsLoaded());
    // Requests again while an ad is held. It asks for open-2 once more, where an interstitial
    // would have gone back to its first id after the success.
    controller->RequestAppOpenAds();
    Settle();
    EXPECT_EQ(LoadedUnits(AdFormat::AppOpen).back(), "open-2") << "a success leaves the list where it is";
    controller->ShowAppOpenAds();
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"load failed", "loaded", "loaded", "shown", "closed"}));
    // The pointer is emptied on dismissal, unlike InterstitialAds, which keeps the shown object.
    // Code that reads AppOpenAd after a show has to expect null.
    EXPECT_FALSE(controller->AppOpenAd);
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].ad_format, "APP_OPEN_AD");
}

TEST_F(AdmobMediationControllerTest, ALoadAnswerReplacingAHeldAppOpenAdDestroysTheOldOne) {
    MakeController();
    controller->InitAppOpenAds(Note("loaded"), Note("load failed"), Note("closed"), Note("shown"), Note("show failed"));
    controller->RequestAppOpenAds();  // a second request while the first is still loading
    network->RunPending();
    // Both answers are queued by the time this frame runs, so the first ad is stored and then
    // replaced by the second. After the swap the controller has no pointer left through which to
    // destroy the first, so that must happen as part of it.
    engine.RunFrame();
    const auto ads = network->FullScreenAds();
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "loaded"}));
    EXPECT_EQ(controller->AppOpenAd, ads[1]);
    EXPECT_FALSE(ads[0]->CanShowAd()) << "the replaced ad is let go, not left alive";
    EXPECT_TRUE(ads[1]->CanShowAd());
}

TEST_F(AdmobMediationControllerTest, AFailedAppOpenShowDropsTheAdAndTellsTheUnit) {
    DebugAdsCapture debug;
    platform::SimulatedUnit failing;
    failing.showFails = true;
    network->SetFormat(AdFormat::AppOpen, failing);
    MakeController();
    controller->InitAppOpenAds(Note("loaded"), Note("load failed"), Note("closed"), Note("shown"), Note("show failed"));
    Settle();
    controller->ShowAppOpenAds();
    Settle();
    // "closed" is absent: an ad that failed to open is not reported as closed, so "show failed"
    // has to be taken as the end of the attempt.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "show failed"}));
    EXPECT_FALSE(controller->AppOpenAd);
    EXPECT_TRUE(debug.Contains("Admob AppOpenAd Failed to present the ad (reason: "));
}

TEST_F(AdmobMediationControllerTest, BannerRequestsShowsAndRotates) {
    platform::SimulatedUnit empty;
    empty.fillRate = 0.0;
    network->SetUnit("banner-1", empty);
    MakeController();
    controller->m_BannerPosition = platform::AdPosition::Bottom;
    controller->InitBannerAds(Note("loaded"), Note("load failed"), Note("collapsed"), Note("expanded"), Note("shown"),
                              Note("show failed"), Note("clicked"));
    Settle();
    // True although the one load so far, banner-1, has failed: the answer follows the existence of
    // a view, not its fill. It turns false below once the view is destroyed.
    ASSERT_TRUE(controller->IsBannerLoaded());
    auto first = controller->BannerViewAds;
    EXPECT_EQ(first->size(), platform::AdSize::Banner());
    EXPECT_EQ(first->position(), platform::AdPosition::Bottom);
    EXPECT_FALSE(first->IsVisible()) << "hidden unless shown on start";
    controller->ShowBannerAds();
    EXPECT_TRUE(first->IsDestroyed() == false);
    // A new request destroys the old view at once, before an answer comes. The earlier failure has
    // moved the list on, so this load uses banner-2.
    controller->RequestBannerAds();
    EXPECT_TRUE(first->IsDestroyed());
    Settle();
    EXPECT_EQ(LoadedUnits(AdFormat::Banner), (std::vector<std::string>{"banner-1", "banner-2"}));
    network->ClickBanner(controller->BannerViewAds);
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"load failed", "loaded", "shown", "clicked", "collapsed"}));
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].ad_format, "BANNER");
    controller->DestroyBannerAds();
    EXPECT_FALSE(controller->IsBannerLoaded());
    network->SetUnit("banner-1", platform::SimulatedUnit{});
    controller->ShowBannerAds();
    ASSERT_TRUE(controller->BannerViewAds) << "showing without a view requests one first";
    Settle();
    EXPECT_TRUE(controller->BannerViewAds->IsVisible());
}

TEST_F(AdmobMediationControllerTest, CollapsibleBannerKeepsOneViewAndReportsItsDestruction) {
    DebugAdsCapture debug;
    MakeController();
    controller->InitCollapsibleBannerAds(Note("loaded"), Note("load failed"), Note("collapsed"), Note("expanded"),
                                         Note("destroyed"), Note("hidden"));
    EXPECT_TRUE(network->Loads().empty()) << "initialising only fills the record";
    controller->DestroyCollapsibleBannerAds();
    EXPECT_TRUE(debug.Contains("Don't have any banner to destroy."));
    controller->RequestCollapsibleBannerAds(false);
    auto first = controller->CollapsibleBanner;
    // The first view is destroyed before its answer arrives, and no "destroyed" is raised for it.
    // Hence the single "loaded" below, which belongs to the second view.
    controller->RequestCollapsibleBannerAds(false);
    EXPECT_TRUE(first->IsDestroyed()) << "an older view is not left on screen";
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    EXPECT_EQ(network->Loads().back().request.extras, (std::map<std::string, std::string>{{"collapsible", "bottom"}}));
    EXPECT_TRUE(controller->CollapsibleBanner->size().adaptive);

    auto shown = controller->CollapsibleBanner;
    // Showing does not simply reveal the loaded view; it destroys it and requests another. This
    // path does raise "destroyed", and the "loaded" after it belongs to the new view.
    controller->ShowCollapsibleBannerAds();
    EXPECT_TRUE(shown->IsDestroyed());
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "destroyed", "loaded"}));
    EXPECT_TRUE(controller->CollapsibleBanner->IsVisible());

    // A refresh sends a different extra: an id as long as those UUID::Generate makes, in place of
    // the collapsible position. The two kinds of request can be told apart by their keys.
    controller->RefreshCollapsibleBannerAds();
    const auto extras = network->Loads().back().request.extras;
    ASSERT_EQ(extras.count("collapsible_request_id"), 1u);
    EXPECT_EQ(extras.at("collapsible_request_id").size(), 36u);
    EXPECT_EQ(extras.count("collapsible"), 0u);
    // "hidden" is raised inside the call, with no Settle in between; events that start in the
    // network need one.
    controller->HideCollapsibleBannerAds();
    EXPECT_EQ(events.back(), "hidden");
}

TEST_F(AdmobMediationControllerTest, CollapsibleBannerShownOnStartIsReplacedOnce) {
    MakeController();
    // With the flag up, the first answer leads to a replacement of the view, which gives
    // "destroyed" and the second "loaded". The flag is down afterwards, and the events show that
    // the second answer replaces nothing.
    controller->IsCollapsibleBannerShowingOnStart = true;
    controller->InitCollapsibleBannerAds(Note("loaded"), Note("load failed"), Note("collapsed"), Note("expanded"),
                                         Note("destroyed"), Note("hidden"));
    controller->RequestCollapsibleBannerAds(true);
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "destroyed", "loaded"}));
    EXPECT_FALSE(controller->IsCollapsibleBannerShowingOnStart);
}

TEST_F(AdmobMediationControllerTest, MrecRequestsAtOnceHiddenAndKeepsItsId) {
    platform::SimulatedUnit empty;
    empty.fillRate = 0.0;
    network->SetUnit("mrec-1", empty);
    MakeController();
    // InitRMecAds requests at once, so the explicit request below makes the second load. mrec-1 is
    // asked for again after its failure, where a banner would have moved on to its next id.
    controller->InitRMecAds(Note("loaded"), Note("load failed"), Note("clicked"), Note("expanded"), Note("collapsed"));
    Settle();
    controller->RequestMRecAds();
    Settle();
    EXPECT_EQ(LoadedUnits(AdFormat::Banner), (std::vector<std::string>{"mrec-1", "mrec-1"})) << "no rotation";
    EXPECT_EQ(events, (std::vector<std::string>{"load failed", "load failed"}));
    EXPECT_EQ(controller->MRecAds->size(), platform::AdSize::MediumRectangle());
    network->SetUnit("mrec-1", platform::SimulatedUnit{});
    controller->RequestMRecAds();
    Settle();
    EXPECT_FALSE(controller->MRecAds->IsVisible());
    controller->ShowMRecAds();
    EXPECT_TRUE(controller->MRecAds->IsVisible());
    EXPECT_EQ(impressions.back().ad_format, "MREC");
}

TEST_F(AdmobMediationControllerTest, PaidEventsBecomeImpressionRecords) {
    platform::SimulatedUnit paid;
    // Paid amounts are in millionths of the currency unit, so 1500 becomes 1500 / 1,000,000 =
    // 0.0015 in the record.
    paid.paidMicros = 1500;
    paid.currency = "EUR";
    paid.adapter = platform::AdapterResponseInfo{"source-7", "Network Seven", std::nullopt};
    network->SetFormat(AdFormat::Rewarded, paid);
    MakeController();
    controller->InitRewardVideoAd(Note("completed"), NoteClosed("closed"), Note("loaded"), Note("load failed"), Note("start"));
    controller->RequestRewardVideoAd();
    Settle();
    controller->ShowRewardVideoAd();
    Settle();
    ASSERT_EQ(impressions.size(), 1u);
    const ImpressionData& data = impressions[0];
    EXPECT_EQ(data.ad_mediation, SDK::AdsMediationType::ADMOB);
    EXPECT_DOUBLE_EQ(data.ad_revenue, 0.0015);
    EXPECT_EQ(data.ad_format, "REWARDED");
    EXPECT_EQ(data.ad_currency, "USD");
    EXPECT_EQ(data.ad_sourceID, "source-7");
    EXPECT_EQ(data.ad_source, "Network Seven");
    EXPECT_EQ(data.ad_unit_name, "") << "an unreadable instance id reads empty";
    EXPECT_EQ(data.placement, "");

    // MakeImpression is static and can be tried without a show. It turns the format into capitals
    // and accepts a missing adapter, whose source then reads empty.
    const ImpressionData bare = SDK::AdmobMediationController::MakeImpression("collapsible", {10, "USD"}, std::nullopt);
    EXPECT_EQ(bare.ad_format, "COLLAPSIBLE");
    EXPECT_EQ(bare.ad_source, "");
}

TEST_F(AdmobMediationControllerTest, EventsForADestroyedControllerAreDropped) {
    MakeController();
    controller->InitInterstitialAd(Note("closed"), Note("loaded"), Note("load failed"), Note("shown"), Note("show failed"));
    controller->RequestInterstitialAd();
    // The loaded event is already queued when the controller goes, so the frame that would deliver
    // it runs after Destroy has been called. The event must be dropped there and not reach the
    // callbacks of a controller on its way out.
    network->RunPending();
    host::Destroy(controller->gameObject());
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_TRUE(events.empty());
}

TEST_F(AdmobMediationControllerTest, QuittingDestroysTheInterstitial) {
    MakeController();
    controller->InitInterstitialAd(Note("closed"), Note("loaded"), Note("load failed"), Note("shown"), Note("show failed"));
    controller->RequestInterstitialAd();
    Settle();
    ASSERT_TRUE(controller->IsInterstitialLoaded());
    // Called directly, since the engine is still running. The ad was able to show just before, so
    // the change below is the work of this call.
    controller->OnApplicationQuit();
    EXPECT_FALSE(controller->IsInterstitialLoaded());
}

TEST_F(AdmobMediationControllerTest, PaidEventsReachAnalyticsThroughTheTracker) {
    // Analytics, its manager and the tracker are set up ahead of the controller, so the receiving
    // side is in place when the paid event arrives.
    UseAnalytics();
    host::GameObject::Create("Firebase").AddComponent<FirebaseManager>();
    host::GameObject::Create("AdsTracker").AddComponent<AdsTracker>();
    MakeController();
    controller->AdRevenuePaidCallback = [](ImpressionData data) {
        // One paid event is written twice, first under the standard name and then under the name
        // given as the last argument; that is why two lines are expected.
        AdsTracker::TrackAdImpression(data, true, true, "ad_impression_qorv");
    };
    controller->InitInterstitialAd(Note("closed"), Note("loaded"), Note("load failed"), Note("shown"), Note("show failed"));
    controller->RequestInterstitialAd();
    Settle();
    controller->ShowInterstitialAd();
    Settle();
    const auto lines = EventLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "ad_impression");
    EXPECT_EQ(lines[1]["event"], "ad_impression_qorv");
    EXPECT_EQ(lines[0]["params"]["ad_platform"], "Admob");
    EXPECT_EQ(lines[0]["params"]["ad_format"], "INTERSTITIAL");
    EXPECT_DOUBLE_EQ(lines[0]["params"]["value"].get<double>(), 0.001);
}

#if (!defined(NDEBUG) || defined(QUINTET_CHECK_THREADS)) && !defined(__SANITIZE_THREAD__)
TEST_F(AdmobMediationControllerTest, TouchingTheControllerOffTheGameThreadStopsTheRun) {
    // The threadsafe style runs the test program anew for the child process, where the fast style
    // just forks the running one. That suits a statement that starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MakeController();
    // The thread is created inside the macro so that it runs in the child process. The text is
    // matched against what the child writes to stderr before it dies, so another kind of crash
    // does not pass.
    EXPECT_DEATH(std::thread([this] { controller->RequestInterstitialAd(); }).join(), "off the game thread");
}
#endif

TEST(MediationShellsTest, ShellsOnlyNameTheirTypeAndWireRecords) {
    host::Engine engine;
    auto& max = host::GameObject::Create("Max").AddComponent<SDK::MaxMediationController>();
    auto& iron = host::GameObject::Create("Iron").AddComponent<IronSourceMediationController>();
    EXPECT_EQ(max.GetAdsMediationType(), SDK::AdsMediationType::MAX);
    EXPECT_EQ(iron.GetAdsMediationType(), SDK::AdsMediationType::IRONSOURCE);
    // Init takes Status to IsIniting, and no answer follows in this test to move it on.
    max.Init();
    EXPECT_EQ(max.Status, SDK::AdsMediationController::MediationStatus::IsIniting);
    std::vector<std::string> calls;
    // Callbacks of no interest are passed as null. The given one takes no argument although Closed
    // is raised with a bool, so the wiring in between drops it.
    max.InitInterstitialAd([&] { calls.push_back("closed"); }, nullptr, nullptr, nullptr, nullptr);
    SDK::Struct::Raise(max.InterstitialCallbacks.Closed, false);
    // The fourth argument is wired to DisplayedFailed, which matches the Admob test where a failed
    // show raises that same argument.
    max.InitRewardVideoAd(nullptr, nullptr, nullptr, [&] { calls.push_back("failed"); }, nullptr);
    SDK::Struct::Raise(max.RewardedVideoCallbacks.DisplayedFailed);
    EXPECT_EQ(calls, (std::vector<std::string>{"closed", "failed"}));
    EXPECT_FALSE(max.IsInterstitialLoaded());
    // The shell goes by the switch and needs no ids: RESUME_ADS reads active here, while the Admob
    // controller answers false for it even when switched on.
    max.SetIsActive(true);
    EXPECT_TRUE(max.IsActiveAdsType(SDK::AdsType::RESUME_ADS));
}

}  // namespace
}  // namespace quintet
