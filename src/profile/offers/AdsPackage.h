#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/TimeRefillUnit.h"
#include "profile/offers/AdsSalePackage.h"

namespace quintet {

// A ladder of rewards paid one per watched video, with a refill wait between steps.
class AdsPackage {
public:
    static constexpr int kStepWait = 480;

    std::vector<AdsSalePackage> sps;
    int ci = 0;
    TimeRefillUnit r;

    // The wait is always kStepWait, whatever `resetTime` says.
    void Init(int resetTime, const std::string& key, std::vector<AdsSalePackage> steps);
    void Load();
    void Update() { r.Update(); }
    void BoughtPackage();
    // The current step; the last once all are taken; nullptr for a ladder without steps.
    const AdsSalePackage* GetCurrentAdsSalePackage() const;
    std::vector<AdsSalePackage> GetAdsSalePackages() const { return sps; }
    bool IsBoughtAllPackage() const { return ci >= static_cast<int>(sps.size()); }
    bool IsWaitingTime() const { return !IsBoughtAllPackage() && r.cv <= 0; }
    bool IsReadyToWatch() const { return !IsWaitingTime() && !IsBoughtAllPackage(); }
    std::string GetCurrentReloadTime() const { return r.GetTimeToNextAdd(2, ""); }
    std::string GetLimitedProgress() const { return std::to_string(ci) + "/" + std::to_string(sps.size()); }
};

void to_json(nlohmann::ordered_json& out, const AdsPackage& package);
void from_json(const nlohmann::json& in, AdsPackage& package);

}  // namespace quintet
