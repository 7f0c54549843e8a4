/*
 * Builds the analytics events for ads and passes them to FirebaseManager through Send. An event is
 * dropped, not queued, while there is no manager or Firebase is not ready. The impression
 * functions are static and need no tracker object, while the count of loaded interstitials belongs
 * to the instance.
 */
#include "services/analytics/AdsTracker.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

#include "host/object/GameObject.h"
#include "services/analytics/FirebaseManager.h"

namespace quintet {

namespace {

// LogFirebaseEvent checks the thread, so the static functions that come through here are bound by
// that check too.
void Send(std::string_view name, const std::vector<platform::Parameter>& parameters = {}) {
    if (FirebaseManager* firebase = FirebaseManager::instance()) firebase->LogFirebaseEvent(name, parameters);
}

}  // namespace

void AdsTracker::AwakeSingleton() {
    m_GameThread = GameThread();
    host::DontDestroyOnLoad(gameObject());
}

std::string AdsTracker::AdPlatformName(SDK::AdsMediationType mediation) {
    // These texts are what the reports show, and they differ from the enum names. Changing one
    // would list the same network under a second name.
    switch (mediation) {
        case SDK::AdsMediationType::MAX: return "Applovin";
        case SDK::AdsMediationType::ADMOB: return "Admob";
        case SDK::AdsMediationType::IRONSOURCE: return "Ironsource";
        default: return std::string(SDK::AdsMediationTypeName(mediation));
    }
}

// The currency is fixed and nothing is converted, so ad_revenue must already be in US dollars.
std::vector<platform::Parameter> AdsTracker::ImpressionParameters(const ImpressionData& impression) {
    return {
        {"ad_platform", AdPlatformName(impression.ad_mediation)},
        {"ad_source", impression.ad_source},
        {"ad_unit_name", impression.ad_unit_name},
        {"ad_format", impression.ad_format},
        {"value", impression.ad_revenue},
        {"currency", std::string("USD")},
    };
}

void AdsTracker::TrackAdImpression(const ImpressionData& impression, bool trackStandard, bool trackCustom,
                                   std::string_view customEventName) {
    const std::vector<platform::Parameter> parameters = ImpressionParameters(impression);
    if (trackStandard) Send("ad_impression", parameters);
    if (trackCustom && !customEventName.empty()) Send(customEventName, parameters);
}

std::string AdsTracker::RequestTimeText(float seconds) {
    // nearbyint follows the current rounding mode, so the mode is set for this one call and then
    // put back for the rest of the thread.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // Doubling turns half seconds into whole numbers: 1.3 becomes 2.6, rounds to 3 and gives
    // "1.5". The tie 1.25 becomes 2.5, rounds to the even 2 and gives "1.0".
    const float doubled = std::nearbyint(2.0f * seconds);
    std::fesetround(previous);
    const float halves = doubled / 2.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(halves));
    return text;
}

void AdsTracker::TrackAdsReward_ClickOnButton() const { Send(ads_reward_click); }

void AdsTracker::TrackAdsReward_ShowCompleted(std::string_view placement) const {
    Send(ads_reward_complete, {{"placement", std::string(placement)}});
}

void AdsTracker::TrackAdsInterstitial_LoadedSuccess(float secondsSinceRequest) {
    m_GameThread.Check();
    // Raised before sending, so the first load reports 1. It rises even when the event itself is
    // dropped.
    ++m_InterstitialAdsLoadSuccess;
    Send(ad_inter_load, {{"count", std::to_string(m_InterstitialAdsLoadSuccess)},
                         {"request_time", RequestTimeText(secondsSinceRequest)}});
}

void AdsTracker::TrackAdsInterstitial_ShowSuccess() const { Send(ad_inter_show); }
void AdsTracker::TrackAdsInterstitial_ShowFail() const { Send(ad_inter_fail); }
void AdsTracker::TrackAdsInterstitial_ShowFailByLoad() const { Send(ad_inter_show_fail_by_load); }
void AdsTracker::TrackAdsInterstitial_ClickOnButton() const { Send(ad_inter_click); }

}  // namespace quintet
