#include "data/ItemPackage.h"

#include <exception>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "host/log/Log.h"

namespace quintet {

ItemPackage::ItemPackage(Item kind, int amount) {
    init(kind, amount);
}

ItemPackage::ItemPackage(Item kind, BigNumber amount) {
    init(kind, amount);
}

void ItemPackage::SetAmount(int amount) {
    SetAmount(BigNumber(amount));
}

void ItemPackage::SetAmount(BigNumber amount) {
    m_Amount = amount;
    am = amount.ToString();
}

void ItemPackage::init(Item kind, int amount) {
    item = kind;
    SetAmount(amount);
}

void ItemPackage::init(Item kind, BigNumber amount) {
    item = kind;
    SetAmount(amount);
}

void ItemPackage::initHeroPiece(int heroId, Class classType, int amount) {
    item = Item::HERO_PIECE;
    i2 = heroId;
    i3 = static_cast<int>(classType);
    SetAmount(amount);
}

void ItemPackage::initEquipment(int configId, EquipmentType type, Race race, int amount) {
    switch (type) {
        case EquipmentType::HELMET: item = Item::HELMET_ITEM; break;
        case EquipmentType::ARMOR: item = Item::ARMOR_ITEM; break;
        case EquipmentType::BOOTS: item = Item::BOOTS_ITEM; break;
        case EquipmentType::WEAPON: item = Item::WEAPON_ITEM; break;
        default: break;
    }
    i2 = configId;
    i3 = static_cast<int>(race);
    SetAmount(amount);
}

void ItemPackage::AddAmount(BigNumber value) {
    // Read "am" first: a record straight from the save has no working amount yet.
    SetAmount(GetAmount() + value);
}

BigNumber ItemPackage::GetAmount() const {
    if (!m_Amount) m_Amount = ReadSavedAmount();
    return *m_Amount;
}

void ItemPackage::reload() {
    m_Amount = ReadSavedAmount();
}

BigNumber ItemPackage::ReadSavedAmount() const {
    if (!am || am->empty()) return BigNumber(0);
    try {
        BigNumber value(*am);
        if (value < BigNumber(0)) {
            host::Log::Error("ItemPackage: negative amount \"" + *am + "\" read as 0");
            return BigNumber(0);
        }
        return value;
    } catch (const std::exception& e) {
        host::Log::Error("ItemPackage: unreadable amount \"" + *am + "\" read as 0: " + e.what());
        return BigNumber(0);
    }
}

void to_json(nlohmann::json& out, const ItemPackage& package) {
    out = nlohmann::json{
        {"item", static_cast<int>(package.item)},
        {"am", package.am ? nlohmann::json(*package.am) : nlohmann::json(nullptr)},
        {"k", package.k},
        {"i2", package.i2},
        {"i3", package.i3},
    };
}

void from_json(const nlohmann::json& in, ItemPackage& package) {
    ItemPackage read;
    if (auto it = in.find("item"); it != in.end()) read.item = static_cast<Item>(it->get<int>());
    if (auto it = in.find("am"); it != in.end() && !it->is_null()) read.am = it->get<std::string>();
    if (auto it = in.find("k"); it != in.end()) read.k = it->get<int>();
    if (auto it = in.find("i2"); it != in.end()) read.i2 = it->get<int>();
    if (auto it = in.find("i3"); it != in.end()) read.i3 = it->get<int>();
    // Built aside and moved in whole, so a type error half-way leaves the target as it was.
    package = std::move(read);
}

}  // namespace quintet
