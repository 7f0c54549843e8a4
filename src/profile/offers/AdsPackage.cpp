/*
 * Runs a ladder of ad rewards: setup stores the steps and a refill timer, and each purchase moves
 * the index on and spends the timer's unit. Saving and reading go through one key table for a step
 * and one for the ladder.
 */
#include "profile/offers/AdsPackage.h"

#include "data/SaveKeys.h"
#include "profile/save/RefillSave.h"

namespace quintet {

void AdsPackage::Init(int /*resetTime*/, const std::string& key, std::vector<AdsSalePackage> steps) {
    r = TimeRefillUnit(kStepWait, 1, 1, key, "", "");
    sps = std::move(steps);
    ci = 0;
}

void AdsPackage::Load() {
    r.Load();
    for (AdsSalePackage& step : sps) {
        // Price and currency are forced here, so a loaded step costs nothing but an ad, whatever
        // the save said.
        step.p = 0;
        step.cy = Currency::ADS;
        step.ip.reload();
    }
}

void AdsPackage::BoughtPackage() {
    ++ci;
    r.Consume(1);
}

const AdsSalePackage* AdsPackage::GetCurrentAdsSalePackage() const {
    if (sps.empty()) return nullptr;
    // ci stands one past the end when all steps are taken, so it is clamped: with 3 steps, ci = 3
    // gives index 2.
    const auto last = static_cast<int>(sps.size()) - 1;
    return &sps[static_cast<std::size_t>(ci < 0 ? 0 : (ci > last ? last : ci))];
}

namespace {

constexpr SaveKey<AdsSalePackage> kStepKeys[] = {
    Key<&AdsSalePackage::ip>("ip", SaveKind::Record),
    Key<&AdsSalePackage::p>("p", SaveKind::Number),
    Key<&AdsSalePackage::cy>("cy", SaveKind::Number),
};

constexpr SaveKey<AdsPackage> kPackageKeys[] = {
    Key<&AdsPackage::sps>("sps", SaveKind::List),
    Key<&AdsPackage::ci>("ci", SaveKind::Number),
    Key<&AdsPackage::r>("r", SaveKind::Record),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const AdsSalePackage& step) {
    out = WriteKeys(step, SaveKeys<AdsSalePackage>(kStepKeys));
}

void from_json(const nlohmann::json& in, AdsSalePackage& step) { ReadKeys(in, step, SaveKeys<AdsSalePackage>(kStepKeys)); }

void to_json(nlohmann::ordered_json& out, const AdsPackage& package) {
    out = WriteKeys(package, SaveKeys<AdsPackage>(kPackageKeys));
}

void from_json(const nlohmann::json& in, AdsPackage& package) {
    ReadKeys(in, package, SaveKeys<AdsPackage>(kPackageKeys));
    // A negative index would make the player take the first step several times before moving on.
    if (package.ci < 0) package.ci = 0;
}

}  // namespace quintet
