#include "services/ads/mediation/SDKSetup.h"

namespace quintet {

SDK::AdsMediationType SDKSetup::GetAdsMediationType(SDK::AdsType type) const {
    switch (type) {
        case SDK::AdsType::BANNER: return bannerAdsMediationType;
        case SDK::AdsType::INTERSTITIAL: return interstitialAdsMediationType;
        case SDK::AdsType::REWARDED: return rewardedAdsMediationType;
        case SDK::AdsType::MREC: return mrecAdsMediationType;
        case SDK::AdsType::APP_OPEN: return appOpenAdsMediationType;
        case SDK::AdsType::COLLAPSIBLE_BANNER: return collapsibleBannerAdsMediationType;
        default: return SDK::AdsMediationType::NONE;
    }
}

}  // namespace quintet
