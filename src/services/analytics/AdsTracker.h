/*
 * Declares a singleton that reports ad activity to analytics, with static helpers for impressions
 * and text formatting. Its instance methods send events under the fixed names below, and one of
 * them also keeps a running count of interstitial loads.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/object/Singleton.h"
#include "platform/AnalyticsBackend.h"
#include "services/common/GameThread.h"
#include "services/ads/ImpressionData.h"

namespace quintet {

// Turns advertising happenings into analytics events.
class AdsTracker : public host::Singleton<AdsTracker> {
public:
    // These texts go out as the event names; a changed one starts a new event in the reports
    // instead of continuing the old.
    static constexpr const char* ads_reward_complete = "ads_reward_complete";
    static constexpr const char* ads_reward_click = "ads_reward_click";
    static constexpr const char* ad_inter_load = "ad_inter_load";
    static constexpr const char* ad_inter_show = "ad_inter_show";
    static constexpr const char* ad_inter_fail = "ad_inter_fail";
    static constexpr const char* ad_inter_click = "ad_inter_click";
    static constexpr const char* ad_inter_show_fail_by_load = "ad_inter_show_fail_by_load";

    static AdsTracker* instance() { return Instance(); }

    // The custom event goes out only under a non-empty name.
    static void TrackAdImpression(const ImpressionData& impression, bool trackStandard, bool trackCustom,
                                  std::string_view customEventName);
    // Sends nothing itself, so the parameters can be examined without Firebase.
    static std::vector<platform::Parameter> ImpressionParameters(const ImpressionData& impression);
    static std::string AdPlatformName(SDK::AdsMediationType mediation);
    // The seconds to the nearest half second (ties to even), with one decimal.
    static std::string RequestTimeText(float seconds);

    void TrackAdsReward_ClickOnButton() const;
    void TrackAdsReward_ShowCompleted(std::string_view placement) const;
    // Call it once per successful load: a duplicate call shifts the count sent with later loads.
    void TrackAdsInterstitial_LoadedSuccess(float secondsSinceRequest);
    void TrackAdsInterstitial_ShowSuccess() const;
    void TrackAdsInterstitial_ShowFail() const;
    void TrackAdsInterstitial_ShowFailByLoad() const;
    void TrackAdsInterstitial_ClickOnButton() const;

    // Counts from the creation of this instance and is not stored between runs.
    int interstitialAdsLoadSuccess() const { return m_InterstitialAdsLoadSuccess; }

protected:
    void AwakeSingleton() override;

private:
    // Renewed in AwakeSingleton and checked where the counter changes.
    GameThread m_GameThread;
    int m_InterstitialAdsLoadSuccess = 0;
};

}  // namespace quintet
