#pragma once

#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace quintet {

// The ad-units asset that both setup records read: its text parsed once, under the depth limit,
// and the live engine's asset loaded with one set of log lines for a missing or bad file.
class AdUnitsAsset {
public:
    // The text as a JSON object; nullopt (and the reason in error) when it is not one.
    static std::optional<nlohmann::json> Parse(const std::string& text, std::string* error);

    // Setup::FromJson of the asset "ads/ad_units"; the record's defaults, logged, when the asset
    // is absent or bad.
    template <class Setup>
    static Setup Load() {
        const std::optional<std::string> text = Text();
        if (!text) return {};
        std::string error;
        if (auto setup = Setup::FromJson(*text, &error)) return std::move(*setup);
        LogInvalid(error);
        return {};
    }

private:
    static std::optional<std::string> Text();
    static void LogInvalid(const std::string& error);
};

}  // namespace quintet
