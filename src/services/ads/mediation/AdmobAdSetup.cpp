/*
 * Builds the AdMob setup from the ad-units JSON. FromJson parses the text and passes the object to
 * FromObject, which reads the lists through Texts. A wrongly typed list throws inside and is
 * turned into an empty result with a reason, so exceptions of that kind do not reach the caller.
 */
#include "services/ads/mediation/AdmobAdSetup.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "services/ads/mediation/AdUnitsAsset.h"

namespace quintet {

namespace {

std::vector<std::string> Texts(const nlohmann::json& parent, const char* key) {
    std::vector<std::string> texts;
    const auto it = parent.find(key);
    if (it == parent.end()) return texts;
    // A missing key means an empty list, but a key that is present must hold an array; even null
    // is refused.
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not a list");
    for (const auto& entry : *it) {
        if (!entry.is_string()) throw std::runtime_error(std::string("\"") + key + "\" holds a non-text id");
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

}  // namespace

std::optional<AdmobAdSetup> AdmobAdSetup::FromJson(const std::string& text, std::string* error) {
    const std::optional<nlohmann::json> root = AdUnitsAsset::Parse(text, error);
    // Parse has already written the reason into error.
    if (!root) return std::nullopt;
    return FromObject(*root, error);
}

std::optional<AdmobAdSetup> AdmobAdSetup::FromObject(const nlohmann::json& root, std::string* error) {
    try {
        AdmobAdSetup setup;
        // Unlike the lists, an appId of the wrong type is ignored and stays empty.
        if (const auto app = root.find("appId"); app != root.end() && app->is_string()) setup.appId = *app;
        setup.testDeviceIds = Texts(root, "testDeviceIds");
        setup.testDeviceHashedIds = Texts(root, "testDeviceHashedIds");
        const auto admob = root.find("admob");
        // Without "admob" the lists stay null; with it, a missing format gets an empty list.
        // IsActive answers false for both.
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
        // One bad entry rejects the whole setup: "rewarded": ["a", 5] gives the reason that
        // "rewarded" holds a non-text id, and no partly filled record.
        if (error != nullptr) *error = failure.what();
        return std::nullopt;
    }
}

AdmobAdSetup AdmobAdSetup::LoadAsset() { return AdUnitsAsset::Load<AdmobAdSetup>(); }

}  // namespace quintet
