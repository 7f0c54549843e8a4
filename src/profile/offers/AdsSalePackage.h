/*
 * Holds a reward, its price and its currency, with JSON functions declared so that a list of these
 * steps can be saved as part of its ladder.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "data/ItemPackage.h"
#include "profile/offers/Currency.h"

namespace quintet {

// One step of an ad-offer ladder.
class AdsSalePackage {
public:
    ItemPackage ip;
    int p = 0;
    Currency cy = Currency::ADS;

    void Init(ItemPackage reward, int price, Currency currency) {
        ip = std::move(reward);
        p = price;
        cy = currency;
    }
};

void to_json(nlohmann::ordered_json& out, const AdsSalePackage& step);
void from_json(const nlohmann::json& in, AdsSalePackage& step);

}  // namespace quintet
