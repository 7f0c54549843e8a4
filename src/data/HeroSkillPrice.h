#pragma once

#include "data/MissingKeyLog.h"

#include <map>
#include <string>

namespace quintet {

// The gold prices of one hero skill slot, by the skill level they buy. A level the
// table gave no price for answers with the nearest level below (logged once).
class HeroSkillPrice {
public:
    explicit HeroSkillPrice(int slot) : id(slot), m_Missing("HeroSkillPrice Skill_" + std::to_string(slot)) {}

    int id;                     // skill slot 1..5
    std::map<int, int> prices;  // skill level -> gold

    // 0 when the slot has no prices at all.
    int GetPrice(int level) const {
        const int* price = m_Missing.Find(prices, level);
        return price != nullptr ? *price : 0;
    }

private:
    MissingKeyLog m_Missing;
};

}  // namespace quintet
