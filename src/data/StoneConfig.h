#pragma once

#include <string>

#include "data/GameTextSource.h"
#include "data/StatConfig.h"
#include "data/StoneType.h"

namespace quintet {

// One stone: a kind at a level, adding one stat.
struct StoneConfig {
    int id = 0;
    int level = 0;
    int nameID = 0;
    StoneType stoneType = StoneType::NONE;
    StatConfig stat;  // increaseValue stays 0

    // The name text, the word of text 142 and the level: "Ruby Stone 4".
    std::string GetStoneName() const;
    // The stat line the stone screens show: "ATK +12%", '.' as the decimal point.
    std::string GetAbilityDes() const;

    // The texts of the tables the stone was loaded with; "" for every text without them.
    const GameTextSource* m_Texts = nullptr;
};

}  // namespace quintet
