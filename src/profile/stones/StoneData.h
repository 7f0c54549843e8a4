#pragma once

#include "data/SaveKeys.h"
#include "data/StoneConfig.h"
#include "data/StoneType.h"

#include <nlohmann/json_fwd.hpp>

namespace quintet {

// A stack of stones of one id.
class StoneData {
public:
    int i = 0;  // stone id (row of the stone table)
    int a = 0;  // stones of that id held

    StoneData() = default;
    StoneData(int stoneID, int amount) : i(stoneID), a(amount) {}

    void AddStone(int amount) { a += amount; }
    void Consume(int amount) { a -= amount; }

    // nullptr when the stone table has no such row.
    const StoneConfig* GetStoneConfig() const;
    // 0 and NONE without a row.
    int GetStoneLevel() const;
    StoneType GetStoneType() const;

    // The saved keys in declaration order, with the ranges the load keeps them in.
    static SaveKeys<StoneData> SaveKeyList();

private:
    mutable const StoneConfig* m_StoneConfig = nullptr;
};

void to_json(nlohmann::ordered_json& out, const StoneData& stone);
void from_json(const nlohmann::json& in, StoneData& stone);

}  // namespace quintet
