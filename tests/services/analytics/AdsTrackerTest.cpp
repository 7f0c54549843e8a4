/*
 * Checks what the ads tracker writes to the event log: which calls produce an event, under what
 * name and with which parameters. The fixture starts analytics, a Firebase manager and then the
 * tracker, and the tests call the tracker and parse the written lines with EventLines. Lines are
 * matched by position, so the order of the calls in a test decides which index holds which event.
 */
#include "services/analytics/AdsTracker.h"

#include <gtest/gtest.h>

#include "services/analytics/FirebaseManager.h"
#include "services/common/ServicesFixture.h"

namespace quintet {
namespace {

class AdsTrackerTest : public testing::ServicesFixture {
protected:
    AdsTrackerTest() {
        UseAnalytics();
        host::GameObject::Create("Firebase").AddComponent<FirebaseManager>();
        tracker = &host::GameObject::Create("AdsTracker").AddComponent<AdsTracker>();
        // The manager becomes ready over the first frames and drops events logged before that, so
        // without these frames the first events of a test would be missing.
        engine.RunFrames(2);
    }

    static ImpressionData Impression(SDK::AdsMediationType mediation, double revenue) {
        ImpressionData data;
        data.ad_mediation = mediation;
        data.ad_source = "Simulated Network";
        data.ad_unit_name = "Simulated:instance-1";
        data.ad_format = "REWARDED";
        data.ad_revenue = revenue;
        data.ad_currency = "EUR";
        return data;
    }

    AdsTracker* tracker = nullptr;
};

TEST_F(AdsTrackerTest, AnImpressionGoesOutUnderEachSwitchedOnName) {
    // The two flags switch the standard and the custom event separately. Here both are on and give
    // two lines, the second call gives one custom line, the third has an empty name and gives
    // none, and the fourth has both flags off: 2 + 1 + 0 + 0 = 3.
    AdsTracker::TrackAdImpression(Impression(SDK::AdsMediationType::ADMOB, 0.0123), true, true, "ad_impression_qorv");
    AdsTracker::TrackAdImpression(Impression(SDK::AdsMediationType::NONE, 0.5), false, true, "ad_impression_qorv");
    AdsTracker::TrackAdImpression(Impression(SDK::AdsMediationType::MAX, 0.5), false, true, "");
    AdsTracker::TrackAdImpression(Impression(SDK::AdsMediationType::IRONSOURCE, 0.5), false, false, "ad_impression_qorv");
    const auto lines = EventLines();
    ASSERT_EQ(lines.size(), 3u) << "a custom event without a name is not sent";
    EXPECT_EQ(lines[0]["event"], "ad_impression");
    EXPECT_EQ(lines[1]["event"], "ad_impression_qorv");
    EXPECT_EQ(lines[2]["event"], "ad_impression_qorv");
    for (int i : {0, 1}) {
        const auto& params = lines[i]["params"];
        EXPECT_EQ(params["ad_platform"], "Admob");
        EXPECT_EQ(params["ad_source"], "Simulated Network");
        EXPECT_EQ(params["ad_unit_name"], "Simulated:instance-1");
        EXPECT_EQ(params["ad_format"], "REWARDED");
        EXPECT_DOUBLE_EQ(params["value"].get<double>(), 0.0123);
        EXPECT_EQ(params["currency"], "USD") << "whatever the impression's currency";
        // Comparing the keys as a list checks their order too, and fails if an extra parameter
        // appears.
        std::vector<std::string> order;
        for (const auto& item : params.items()) order.push_back(item.key());
        EXPECT_EQ(order, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value",
                                                   "currency"}));
    }
    EXPECT_EQ(lines[2]["params"]["ad_platform"], "NONE");
    EXPECT_EQ(AdsTracker::AdPlatformName(SDK::AdsMediationType::MAX), "Applovin");
    EXPECT_EQ(AdsTracker::AdPlatformName(SDK::AdsMediationType::IRONSOURCE), "Ironsource");
}

TEST_F(AdsTrackerTest, RequestTimeRoundsToTheNearestHalfSecondTiesToEven) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Counting in half seconds shows the ties: 1.25 s is 2.5 halves and goes to the even 2, giving
    // 1.0, while 1.75 s is 3.5 halves and goes to 4, giving 2.0. Just off a tie, 2.74 s is 5.48
    // halves and gives 2.5, but 2.76 s is 5.52 and gives 3.0.
    const Case cases[] = {{1.25f, "1.0"}, {1.3f, "1.5"}, {2.74f, "2.5"}, {2.76f, "3.0"}, {0.0f, "0.0"},
                          {0.75f, "1.0"}, {1.75f, "2.0"}, {10.1f, "10.0"}};
    for (const Case& c : cases) EXPECT_EQ(AdsTracker::RequestTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(AdsTrackerTest, CountersAndPlainEvents) {
    tracker->TrackAdsInterstitial_LoadedSuccess(1.0f);
    tracker->TrackAdsInterstitial_LoadedSuccess(1.0f);
    tracker->TrackAdsInterstitial_LoadedSuccess(2.74f);
    tracker->TrackAdsReward_ClickOnButton();
    tracker->TrackAdsReward_ShowCompleted("WIN_BOX");
    tracker->TrackAdsInterstitial_ShowSuccess();
    tracker->TrackAdsInterstitial_ShowFail();
    tracker->TrackAdsInterstitial_ShowFailByLoad();
    tracker->TrackAdsInterstitial_ClickOnButton();
    const auto lines = EventLines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2]["event"], "ad_inter_load");
    // The count is the running total at the time of the event, sent as text, so the third load
    // carries 3.
    EXPECT_EQ(lines[2]["params"]["count"], "3");
    EXPECT_EQ(lines[2]["params"]["request_time"], "2.5");
    EXPECT_EQ(tracker->interstitialAdsLoadSuccess(), 3);
    const std::vector<std::string> names{"ads_reward_click", "ads_reward_complete", "ad_inter_show", "ad_inter_fail",
                                         "ad_inter_show_fail_by_load", "ad_inter_click"};
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(lines[3 + i]["event"], names[i]);
    EXPECT_EQ(lines[4]["params"]["placement"], "WIN_BOX");
}

}  // namespace
}  // namespace quintet
