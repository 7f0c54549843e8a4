/*
 * Defines the ad formats and mediation kinds with fixed numbers, and turns each into the text of
 * its enumerator for logs and similar uses.
 */
#pragma once

#include <string_view>

namespace quintet::SDK {

enum class AdsType { BANNER = 0, INTERSTITIAL = 1, REWARDED = 2, MREC = 3, APP_OPEN = 4, COLLAPSIBLE_BANNER = 5, RESUME_ADS = 6 };

enum class AdsMediationType { NONE = 0, MAX = 1, ADMOB = 2, IRONSOURCE = 3 };

constexpr std::string_view AdsTypeName(AdsType type) {
    switch (type) {
        case AdsType::BANNER: return "BANNER";
        case AdsType::INTERSTITIAL: return "INTERSTITIAL";
        case AdsType::REWARDED: return "REWARDED";
        case AdsType::MREC: return "MREC";
        case AdsType::APP_OPEN: return "APP_OPEN";
        case AdsType::COLLAPSIBLE_BANNER: return "COLLAPSIBLE_BANNER";
        case AdsType::RESUME_ADS: return "RESUME_ADS";
    }
    // Reached just by a number outside the enumerators, such as one cast from 7. With no default
    // case above, compilers that check switches can report a newly added format.
    return "BANNER";
}

constexpr std::string_view AdsMediationTypeName(AdsMediationType type) {
    switch (type) {
        case AdsMediationType::NONE: return "NONE";
        case AdsMediationType::MAX: return "MAX";
        case AdsMediationType::ADMOB: return "ADMOB";
        case AdsMediationType::IRONSOURCE: return "IRONSOURCE";
    }
    // A number outside the enumerators reads as no mediation.
    return "NONE";
}

}  // namespace quintet::SDK
