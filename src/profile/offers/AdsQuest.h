#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/MiniTimeRefill.h"
#include "data/ItemPackage.h"

namespace quintet {

// A quest that asks for a number of watched videos, one per cooldown, and pays on claim.
class AdsQuest {
public:
    int i = 0;
    int c = 0;
    int g = 1;
    int m = 0;
    int l = -1;
    MiniTimeRefill t;

    // Not saved: the profile sets it at every creation and load.
    ItemPackage m_ItemPackage;

    void Init(int id, int goal, int cooldownSeconds, int limit);
    void Load();
    void Update() { t.Update(); }
    void SetReadyTriggerName(std::string_view message) { t.triggerName = message; }
    void SetAdsCooldownTime(int seconds) { t.ta = seconds; }
    void Collect() { ++c; }
    void Consume() { t.Consume(1); }
    void Claim() {
        c = 0;
        ++m;
    }
    void ResetLimit() { m = 0; }
    bool IsGoodToClaim() const { return c >= g; }
    bool IsWaiting() const { return t.cv <= 0; }
    bool IsLimited() const { return l != -1 && m >= l; }
    bool IsUnlimited() const { return l == -1; }
    bool IsReadyToWatch() const { return !IsLimited() && !IsWaiting(); }
    float GetProgress() const { return g != 0 ? static_cast<float>(c) / static_cast<float>(g) : 1.0f; }
    std::string GetProgressString() const { return std::to_string(c) + "/" + std::to_string(g); }
    std::string GetLimitProgress() const { return std::to_string(m) + "/" + std::to_string(l); }
    std::string GetRemainingTime() const { return t.GetTimeToNextAdd(5, ""); }
};

void to_json(nlohmann::ordered_json& out, const AdsQuest& quest);
void from_json(const nlohmann::json& in, AdsQuest& quest);

}  // namespace quintet
