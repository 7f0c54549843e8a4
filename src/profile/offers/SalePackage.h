#pragma once

#include <nlohmann/json.hpp>

#include "data/ItemPackage.h"

namespace quintet {

// One offer of the daily sale, sold once a day for gold or gems.
class SalePackage {
public:
    ItemPackage p;
    Item cr = Item::GOLD;
    int c = 0;
    int b = 0;

    void Init(ItemPackage reward, Item currency, int price) {
        p = std::move(reward);
        cr = currency;
        c = price;
        b = 0;
    }
    const ItemPackage& GetItemPackage() const { return p; }
    Item GetCurrency() const { return cr; }
    int GetCost() const { return c; }
    void Bought() { b = 1; }
    bool IsBought() const { return b == 1; }
    void Load() { p.reload(); }
};

void to_json(nlohmann::ordered_json& out, const SalePackage& sale);
void from_json(const nlohmann::json& in, SalePackage& sale);

}  // namespace quintet
