#include "services/ads/mediation/AdmobAdSetup.h"

#include <nlohmann/json.hpp>

#include "host/log/Log.h"
#include "host/resources/Resources.h"
#include "host/text/JsonDepth.h"

namespace quintet {

namespace {

std::vector<std::string> Texts(const nlohmann::json& parent, const char* key) {
    std::vector<std::string> texts;
    const auto it = parent.find(key);
    if (it == parent.end()) return texts;
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not a list");
    for (const auto& entry : *it) {
        if (!entry.is_string()) throw std::runtime_error(std::string("\"") + key + "\" holds a non-text id");
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

}  // namespace

std::optional<AdmobAdSetup> AdmobAdSetup::FromJson(const std::string& text, std::string* error) {
    const bool tooDeep = host::JsonNestsDeeper(text);
    const nlohmann::json root = tooDeep ? nlohmann::json(nlohmann::json::value_t::discarded)
                                        : nlohmann::json::parse(text, nullptr, false);
    try {
        if (tooDeep) throw std::runtime_error("nested deeper than " + std::to_string(host::kJsonDepthLimit) + " levels");
        if (root.is_discarded() || !root.is_object()) throw std::runtime_error("not a JSON object");
        AdmobAdSetup setup;
        if (const auto app = root.find("appId"); app != root.end() && app->is_string()) setup.appId = *app;
        setup.testDeviceIds = Texts(root, "testDeviceIds");
        setup.testDeviceHashedIds = Texts(root, "testDeviceHashedIds");
        const auto admob = root.find("admob");
        if (admob != root.end()) {
            if (!admob->is_object()) throw std::runtime_error("\"admob\" is not an object");
            setup.interstitialAdUnitID = AdScheduleUnitID(Texts(*admob, "interstitial"));
            setup.rewardedAdUnitID = AdScheduleUnitID(Texts(*admob, "rewarded"));
            setup.bannerAdUnitID = AdScheduleUnitID(Texts(*admob, "banner"));
            setup.collapsibleBannerAdUnitID = AdScheduleUnitID(Texts(*admob, "collapsibleBanner"));
            setup.mrecAdUnitID = AdScheduleUnitID(Texts(*admob, "mrec"));
            setup.appOpenAdUnitID = AdScheduleUnitID(Texts(*admob, "appOpen"));
        }
        return setup;
    } catch (const std::exception& failure) {
        if (error != nullptr) *error = failure.what();
        return std::nullopt;
    }
}

AdmobAdSetup AdmobAdSetup::LoadAsset() {
    const std::optional<std::string> text = host::Resources::LoadText("ads/ad_units");
    if (!text) {
        host::Log::Error("Ad units: the asset ads/ad_units is missing; no ad unit is configured");
        return {};
    }
    std::string error;
    if (auto setup = FromJson(*text, &error)) return std::move(*setup);
    host::Log::Error("Ad units: ads/ad_units is not valid (" + error + "); no ad unit is configured");
    return {};
}

}  // namespace quintet
