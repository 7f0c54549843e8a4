#pragma once

#include "profile/stones/StoneData.h"
#include "profile/faces/StoneInventory.h"

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quintet {

// The player's stone stacks: at most one per id, none with id 0 and none emptied.
class StoneStackList final : public StoneInventory {
public:
    std::vector<StoneData> sd;

    // Drops the stacks a broken save may hold with id 0 or no stones.
    void Load();

    // Creates the stack at the end when missing; then "UpdateInventory".
    void AddStoneToInventory(int stoneID, int amount) override;
    // A stack that falls to 0 or below is removed; a missing stack: nothing.
    void ConsumeStoneFromInventory(int stoneID, int amount) override;
    int GetStoneAmount(int stoneID) const override;
    // Valid until the stacks next change.
    const StoneData* GetStoneDataFromInventory(int stoneID) const;
    std::vector<StoneData> GetStoneInventory() const { return sd; }
};

// Saved as the list of its stacks.
void to_json(nlohmann::ordered_json& out, const StoneStackList& stones);
void from_json(const nlohmann::json& in, StoneStackList& stones);

}  // namespace quintet
