#pragma once

#include "data/GameData.h"

#include <stdexcept>

namespace quintet {

// The loaded tables. The profile is only made once they are read, so a missing instance is a
// start-up order fault, reported as such rather than read as empty tables.
inline const GameData& ProfileTables() {
    if (GameData::m_Instance == nullptr) throw std::logic_error("GameData is not loaded");
    return *GameData::m_Instance;
}

}  // namespace quintet
