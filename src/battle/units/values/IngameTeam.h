#pragma once

#include <string_view>

namespace quintet {

// The side of a battle unit; the value's name is also its collider's tag, which bullets test.
enum class IngameTeam { None = -1, Team1 = 0, Team2 = 1 };

inline std::string_view TeamName(IngameTeam team) {
    switch (team) {
        case IngameTeam::Team1: return "Team1";
        case IngameTeam::Team2: return "Team2";
        default: return "None";
    }
}

}  // namespace quintet
