#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "host/time/Clock.h"

namespace quintet {

// The running starter offer: one starter pack shown for a fixed time.
class IAPSalePackage {
public:
    static constexpr int kLength = 86400;

    std::string pid;
    host::DateTime dt{};
    int t = kLength;

    void Init(std::string productID, int seconds);
    // Returns true once the offer has run its time; the owner replaces it after this
    // returns, since replacing it here would destroy the running object.
    bool Update();
    std::string GetRemainingTime() const;
    double remainingTime = 0.0;
};

void to_json(nlohmann::ordered_json& out, const IAPSalePackage& offer);
void from_json(const nlohmann::json& in, IAPSalePackage& offer);

}  // namespace quintet
