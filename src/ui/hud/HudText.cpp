/*
 * Asks the GameData instance on each call and caches nothing here.
 */
#include "ui/hud/HudText.h"

#include "data/GameData.h"

namespace quintet {

std::string HudText(int id) {
    const GameData* data = GameData::m_Instance;
    return data != nullptr ? data->GetGameTextByID(id) : std::string();
}

}  // namespace quintet
