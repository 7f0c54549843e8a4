/*
 * Keeps an amount in two forms, the saved text and a parsed working number, and converts between
 * them. Setters write both, while loading from JSON fills only the text and leaves the parsing to
 * the first read. Code that assigns the text directly after a read must call reload, or the old
 * number stays in use.
 */
#include "data/ItemPackage.h"

#include <exception>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/SaveKeys.h"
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

// Every setter and init overload ends here, which keeps number and text in step.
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

// The item kind decides how i2 and i3 are read: hero id and class here, configuration id and race
// for equipment.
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
    // The parsed number is cached even when the text was unreadable, so the error is logged once
    // and not on each read.
    if (!m_Amount) m_Amount = ReadSavedAmount();
    return *m_Amount;
}

void ItemPackage::reload() {
    m_Amount = ReadSavedAmount();
}

// Leaves the text itself untouched; a broken value stays in the record until an amount is set.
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

namespace {

using I = ItemPackage;

// The working amount is not listed and so never reaches the save. These names are the stored
// format: renaming one cuts off the values in existing saves.
constexpr SaveKey<ItemPackage> kPackageKeys[] = {
    Key<&I::item>("item", SaveKind::Number), Key<&I::am>("am", SaveKind::Text), Key<&I::k>("k", SaveKind::Number),
    Key<&I::i2>("i2", SaveKind::Number),     Key<&I::i3>("i3", SaveKind::Number),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const ItemPackage& package) {
    out = WriteKeys(package, SaveKeys<I>(kPackageKeys));
}

void from_json(const nlohmann::json& in, ItemPackage& package) {
    // Built aside and moved in whole, so a type error half-way leaves the target as it was.
    ItemPackage read;
    // The fresh record has no cached number, so after the move the target parses its new text
    // instead of keeping its former amount.
    ReadKeys(in, read, SaveKeys<I>(kPackageKeys));
    package = std::move(read);
}

}  // namespace quintet
