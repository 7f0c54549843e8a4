#pragma once

#include "data/ItemPackage.h"

#include <string>
#include <vector>

namespace quintet {

// One pack of the shop: its product id, price text, picture and contents.
class IAPPackage {
public:
    explicit IAPPackage(std::string id) : productID(std::move(id)) {}

    std::string productID;
    std::string defaultPrice;
    std::string spriteName;
    std::vector<ItemPackage> m_ItemPackages;

    // The catalogue passes the same text twice.
    void SetPrice(std::string price, const std::string& /*sameText*/) { defaultPrice = std::move(price); }
    void AddItemPackages(ItemPackage package) { m_ItemPackages.push_back(std::move(package)); }

    const std::string& GetCurrentPrice() const { return defaultPrice; }
    // A copy: granting a content goes through the profile, which makes its own record.
    std::vector<ItemPackage> GetItemPacks() const { return m_ItemPackages; }
};

}  // namespace quintet
