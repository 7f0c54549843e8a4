#pragma once

#include <string>

#include "services/ads/AdsTypes.h"

namespace quintet {

// One paid advertising event, from a mediation controller to the revenue tracker.
struct ImpressionData {
    SDK::AdsMediationType ad_mediation = SDK::AdsMediationType::NONE;
    std::string ad_type;
    std::string ad_sourceID;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_format;
    double ad_revenue = 0.0;
    std::string ad_currency;
    std::string placement;
};

}  // namespace quintet
