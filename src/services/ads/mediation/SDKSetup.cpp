/*
 * Builds the ads settings from the ad-units JSON text and tells which network serves a format.
 * FromJson parses the text, takes the AdMob part from the root object, then lets SetupReader lay
 * the fields given under "setup" over the defaults. The reader reports a bad field by throwing;
 * FromJson catches that and returns nullopt with the message, so one bad field rejects the whole
 * record. Keys under "setup" that are not asked for are ignored. The MAX and IronSource ids are
 * not read from the text.
 */
#include "services/ads/mediation/SDKSetup.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "services/ads/mediation/AdUnitsAsset.h"

namespace quintet {

namespace {

// Names match exactly, case included: "Bottom" is found, "bottom" is not. Keep the size equal to
// the number of entries, as a larger one would leave pairs with a null name for Position to
// compare against.
constexpr std::array<std::pair<const char*, platform::AdPosition>, 7> kPositions{{
    {"Top", platform::AdPosition::Top},
    {"Bottom", platform::AdPosition::Bottom},
    {"TopLeft", platform::AdPosition::TopLeft},
    {"TopRight", platform::AdPosition::TopRight},
    {"BottomLeft", platform::AdPosition::BottomLeft},
    {"BottomRight", platform::AdPosition::BottomRight},
    {"Center", platform::AdPosition::Center},
}};

// Reads the fields of "setup" that are given; a field of the wrong kind or an unknown name is
// the asset's fault.
class SetupReader {
public:
    explicit SetupReader(const nlohmann::json& setup) : m_Setup(setup) {}

    // An absent key leaves the field untouched, which is how the defaults of SDKSetup survive; the
    // other readers do the same.
    void Network(const char* key, SDK::AdsMediationType& field) const {
        const nlohmann::json* value = Find(key);
        if (value == nullptr) return;
        const std::string name = Text(key, *value);
        // The candidates are listed by hand, so a network added to the enum is rejected here until
        // it joins this list.
        for (auto type : {SDK::AdsMediationType::NONE, SDK::AdsMediationType::MAX, SDK::AdsMediationType::ADMOB,
                          SDK::AdsMediationType::IRONSOURCE}) {
            if (SDK::AdsMediationTypeName(type) == name) {
                field = type;
                return;
            }
        }
        throw std::runtime_error(std::string("\"") + key + "\" names no network (" + name + ")");
    }
    void Position(const char* key, platform::AdPosition& field) const {
        const nlohmann::json* value = Find(key);
        if (value == nullptr) return;
        const std::string name = Text(key, *value);
        for (const auto& [text, position] : kPositions) {
            if (name == text) {
                field = position;
                return;
            }
        }
        throw std::runtime_error(std::string("\"") + key + "\" names no ad position (" + name + ")");
    }
    void Flag(const char* key, bool& field) const {
        const nlohmann::json* value = Find(key);
        if (value == nullptr) return;
        // Nothing is converted: the number 1 and the text "true" are both refused.
        if (!value->is_boolean()) throw std::runtime_error(std::string("\"") + key + "\" is not true or false");
        field = value->get<bool>();
    }
    void Seconds(const char* key, float& field) const {
        const nlohmann::json* value = Find(key);
        if (value == nullptr) return;
        // The kind is tested first because reading a non-number as double would throw the
        // library's own error instead of this one. Both bounds are inclusive: 0 and 86400 pass, -1
        // and 86401 do not.
        if (!value->is_number() || value->get<double>() < 0.0 || value->get<double>() > 86400.0) {
            throw std::runtime_error(std::string("\"") + key + "\" is not a number of seconds");
        }
        field = value->get<float>();
    }
    // An empty text is accepted and replaces the default. For CustomAdImpressionEventName that
    // matters, since AdsTracker::TrackAdImpression sends no custom event under an empty name.
    void Name(const char* key, std::string& field) const {
        if (const nlohmann::json* value = Find(key)) field = Text(key, *value);
    }

private:
    // A key given as JSON null counts as given: the pointer is valid, and the kind tests then
    // refuse the value.
    const nlohmann::json* Find(const char* key) const {
        const auto it = m_Setup.find(key);
        return it == m_Setup.end() ? nullptr : &*it;
    }
    static std::string Text(const char* key, const nlohmann::json& value) {
        if (!value.is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not a text");
        return value.get<std::string>();
    }

    // Held by reference, so the JSON value must outlive the reader; in FromJson it is part of
    // root.
    const nlohmann::json& m_Setup;
};

}  // namespace

std::optional<SDKSetup> SDKSetup::FromJson(const std::string& text, std::string* error) {
    const std::optional<nlohmann::json> root = AdUnitsAsset::Parse(text, error);
    if (!root) return std::nullopt;
    std::optional<AdmobAdSetup> admob = AdmobAdSetup::FromObject(*root, error);
    if (!admob) return std::nullopt;
    SDKSetup setup;
    setup.admobAdsSetup = std::move(*admob);
    const auto found = root->find("setup");
    // Having no "setup" is valid: the AdMob part is kept and the other fields stay at their
    // defaults.
    if (found == root->end()) return setup;
    try {
        // On a value that is not an object, find yields end, so without this test a "setup" of 5
        // would pass as one with no fields given.
        if (!found->is_object()) throw std::runtime_error("\"setup\" is not an object");
        const SetupReader read(*found);
        read.Network("appOpenAdsMediationType", setup.appOpenAdsMediationType);
        read.Network("bannerAdsMediationType", setup.bannerAdsMediationType);
        read.Position("admobBannerAdsPosition", setup.admobBannerAdsPosition);
        read.Flag("isBannerShowingOnStart", setup.isBannerShowingOnStart);
        read.Flag("isAutoRefreshBannerByCode", setup.isAutoRefreshBannerByCode);
        read.Network("collapsibleBannerAdsMediationType", setup.collapsibleBannerAdsMediationType);
        read.Position("adsPositionCollapsibleBanner", setup.adsPositionCollapsibleBanner);
        read.Flag("isShowingOnStartCollapsibleBanner", setup.isShowingOnStartCollapsibleBanner);
        read.Flag("isAutoRefreshCollapsibleBanner", setup.isAutoRefreshCollapsibleBanner);
        read.Flag("isAutoRefreshExtendCollapsibleBanner", setup.isAutoRefreshExtendCollapsibleBanner);
        read.Seconds("autoRefreshTime", setup.autoRefreshTime);
        read.Flag("isAutoCloseCollapsibleBanner", setup.isAutoCloseCollapsibleBanner);
        read.Seconds("autoCloseTime", setup.autoCloseTime);
        read.Network("interstitialAdsMediationType", setup.interstitialAdsMediationType);
        read.Flag("IsActiveCooldownInterstitialFromStart", setup.IsActiveCooldownInterstitialFromStart);
        read.Network("mrecAdsMediationType", setup.mrecAdsMediationType);
        read.Position("mrecAdsPosition", setup.mrecAdsPosition);
        read.Network("rewardedAdsMediationType", setup.rewardedAdsMediationType);
        read.Flag("IsLinkToRemoveAds", setup.IsLinkToRemoveAds);
        read.Flag("IsActiveAppsflyer", setup.IsActiveAppsflyer);
        read.Flag("IsActiveAdImpressionTracking", setup.IsActiveAdImpressionTracking);
        read.Flag("IsActiveCustomAdImpressionTracking", setup.IsActiveCustomAdImpressionTracking);
        read.Name("CustomAdImpressionEventName", setup.CustomAdImpressionEventName);
        read.Network("adsMediationType", setup.adsMediationType);
        return setup;
    } catch (const std::exception& failure) {
        // Fields read before the failure are discarded with the local record, so callers do not
        // get a half-read one.
        if (error != nullptr) *error = failure.what();
        return std::nullopt;
    }
}

SDKSetup SDKSetup::LoadAsset() { return AdUnitsAsset::Load<SDKSetup>(); }

// Consults the per-format fields alone; adsMediationType plays no part in the answer.
// IsActiveAdsType builds on this and takes NONE to mean that the format is off.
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
