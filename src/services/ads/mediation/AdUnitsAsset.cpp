/*
 * Loads the ad-units text and turns it into a JSON object, or into a reason why it is not one.
 */
#include "services/ads/mediation/AdUnitsAsset.h"

#include <nlohmann/json.hpp>

#include "host/log/Log.h"
#include "host/resources/Resources.h"
#include "host/text/JsonDepth.h"

namespace quintet {

std::optional<nlohmann::json> AdUnitsAsset::Parse(const std::string& text, std::string* error) {
    std::string reason;
    // The depth is checked on the raw text, before the parser builds anything from it.
    if (host::JsonNestsDeeper(text)) {
        // Parsing runs with exceptions off, so bad syntax yields a discarded value; it gets the
        // same reason as valid JSON of another kind, such as [1].
        reason = "nested deeper than " + std::to_string(host::kJsonDepthLimit) + " levels";
    } else if (nlohmann::json root = nlohmann::json::parse(text, nullptr, false); !root.is_discarded() && root.is_object()) {
        return root;
    } else {
        reason = "not a JSON object";
    }
    if (error != nullptr) *error = reason;
    return std::nullopt;
}

std::optional<std::string> AdUnitsAsset::Text() {
    std::optional<std::string> text = host::Resources::LoadText("ads/ad_units");
    if (!text) host::Log::Error("Ad units: the asset ads/ad_units is missing; no ad unit is configured");
    return text;
}

void AdUnitsAsset::LogInvalid(const std::string& error) {
    host::Log::Error("Ad units: ads/ad_units is not valid (" + error + "); no ad unit is configured");
}

}  // namespace quintet
