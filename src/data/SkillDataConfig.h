#pragma once

#include "core/Enums.h"
#include "data/GameTextSource.h"
#include "data/StatConfig.h"

#include <string>
#include <vector>

namespace quintet {

// One node of a class's talent tree: up to two stats that grow with the points put in,
// a skill-point price that grows per point, and its place in the tree.
struct SkillDataConfig {
    int id = 0;
    Class classType = Class::NONE;
    int maxPoint = 0;
    int price = 0;         // skill points
    int increasePrice = 0; // added per point
    StatType stat1 = StatType::NONE;
    float value1 = 0.0f;
    float increaseValue1 = 0.0f;
    StatType stat2 = StatType::NONE;
    float value2 = 0.0f;
    float increaseValue2 = 0.0f;
    int nameID = 0;
    int descriptionID = 0;
    int col = 0;
    int row = 0;           // also picks the node's gold price
    int requiredID = 0;    // 0 always open; -1 opens with nodes 4, 5 or 6
    std::string spriteName;
    const GameTextSource* texts = nullptr;

    float GetValue1(int level) const { return value1 + increaseValue1 * static_cast<float>(level); }
    float GetValue2(int level) const { return value2 + increaseValue2 * static_cast<float>(level); }
    std::vector<StatConfig> GetStatConfigs(int level) const;
    int GetUpgradeSkillPointPrice(int level) const { return price + increasePrice * (level - 1); }

    std::string GetName() const;
    std::string GetValueName1() const;
    std::string GetValueName2() const;
    std::string GetDescription(int level) const;
};

}  // namespace quintet
