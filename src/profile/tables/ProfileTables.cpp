/*
 * Gives access to the loaded GameData, throwing std::logic_error while its instance pointer is
 * null.
 */
#include "profile/tables/ProfileTables.h"

#include <stdexcept>

#include "data/GameData.h"

namespace quintet {

const GameData& ProfileTables() {
    if (GameData::m_Instance == nullptr) throw std::logic_error("GameData is not loaded");
    return *GameData::m_Instance;
}

}  // namespace quintet
