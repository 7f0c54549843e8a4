#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/BigNumber.h"
#include "core/Enums.h"

namespace quintet {

// One amount of one kind of thing: a reward, a pack's content, a price shown
// on a screen. The public fields are the saved form ("item", "am", "k", "i2",
// "i3"); the working amount is rebuilt from "am" on first read, because the
// save mapper fills the fields without going through the setters.
class ItemPackage {
public:
    ItemPackage() = default;
    ItemPackage(Item kind, int amount);
    ItemPackage(Item kind, BigNumber amount);

    void SetAmount(int amount);
    void SetAmount(BigNumber amount);

    void init(Item kind, int amount);
    void init(Item kind, BigNumber amount);
    void initHeroPiece(int heroId, Class classType, int amount);
    // An equipment type of NONE keeps the current kind: the caller set it already.
    void initEquipment(int configId, EquipmentType type, Race race, int amount);

    void AddAmount(BigNumber value);

    // The working amount; a record read from the save parses "am" here once.
    BigNumber GetAmount() const;
    // Re-reads "am" even when the amount was read before.
    void reload();

    Item item = Item::GOLD;
    std::optional<std::string> am;
    int k = 1;
    int i2 = 0;
    int i3 = 0;

private:
    // A missing, empty or unreadable "am" reads as zero (logged when unreadable)
    // so one broken saved reward cannot take the rest of the save down with it.
    BigNumber ReadSavedAmount() const;

    mutable std::optional<BigNumber> m_Amount;
};

void to_json(nlohmann::ordered_json& out, const ItemPackage& package);
// Absent keys keep their defaults, as with any saved record; a value of the
// wrong type throws nlohmann::json::type_error naming the expected type.
void from_json(const nlohmann::json& in, ItemPackage& package);

}  // namespace quintet
