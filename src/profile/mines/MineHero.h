#pragma once

#include "core/Enums.h"

#include <nlohmann/json_fwd.hpp>

namespace quintet {

// A hero put on a mine floor, with its level at that moment.
struct MineHero {
    int id = 0;
    int lv = 0;
    Class cl = Class::NONE;
};

void to_json(nlohmann::ordered_json& out, const MineHero& hero);
void from_json(const nlohmann::json& in, MineHero& hero);

}  // namespace quintet
