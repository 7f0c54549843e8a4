/*
 * Keeps a ladder of sale steps paid for with ads: ci is the current step, moved up by each
 * purchase, which also consumes one unit of the timer r. The JSON functions save and restore
 * steps, index and timer.
 */
#include "profile/AdsPackage.h"

#include "profile/RefillSave.h"
#include "profile/SaveFields.h"

namespace quintet {

void AdsPackage::Init(int /*resetTime*/, const std::string& key, std::vector<AdsSalePackage> steps) {
    r = TimeRefillUnit(kStepWait, 1, 1, key, "", "");
    sps = std::move(steps);
    ci = 0;
}

void AdsPackage::Load() {
    r.Load();
    for (AdsSalePackage& step : sps) {
        // Overrides whatever the save held: after Load a step costs 0 and is paid in ADS.
        step.p = 0;
        step.cy = Currency::ADS;
        step.ip.reload();
    }
}

void AdsPackage::BoughtPackage() {
    ++ci;
    r.Consume(1);
}

// ci is clamped, as purchases can carry it past the end: with three steps and a ci of 5 the last
// one, index 2, is returned. The pointer is lost once sps is replaced.
const AdsSalePackage* AdsPackage::GetCurrentAdsSalePackage() const {
    if (sps.empty()) return nullptr;
    const auto last = static_cast<int>(sps.size()) - 1;
    return &sps[static_cast<std::size_t>(ci < 0 ? 0 : (ci > last ? last : ci))];
}

void to_json(nlohmann::ordered_json& out, const AdsPackage& package) {
    out = nlohmann::ordered_json::object();
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (const AdsSalePackage& step : package.sps) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["ip"] = nlohmann::ordered_json(step.ip);
        entry["p"] = step.p;
        entry["cy"] = static_cast<int>(step.cy);
        steps.push_back(std::move(entry));
    }
    out["sps"] = std::move(steps);
    out["ci"] = package.ci;
    out["r"] = package.r;
}

void from_json(const nlohmann::json& in, AdsPackage& package) {
    if (const auto it = in.find("sps"); it != in.end() && !it->is_null()) {
        package.sps.clear();
        for (const nlohmann::json& entry : it->get_ref<const nlohmann::json::array_t&>()) {
            AdsSalePackage step;
            ReadKey(entry, "ip", step.ip);
            ReadKey(entry, "p", step.p);
            // Stored as a number, so it goes through an int that starts at the step's default.
            int currency = static_cast<int>(step.cy);
            ReadKey(entry, "cy", currency);
            step.cy = static_cast<Currency>(currency);
            package.sps.push_back(std::move(step));
        }
    }
    ReadKey(in, "ci", package.ci);
    if (package.ci < 0) package.ci = 0;
    ReadKey(in, "r", package.r);
}

}  // namespace quintet
