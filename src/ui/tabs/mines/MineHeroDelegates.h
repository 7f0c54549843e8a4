#pragma once

#include <functional>

#include "core/Enums.h"

namespace quintet {

// What a hero-choice card asks of its popup.
using IsHasFreeSlot = std::function<bool()>;
using OnClickMineHero = std::function<void(int heroID, Class classType, Race race, int heroLevel, int heroRank,
                                           bool isSelected, int slotID)>;

}  // namespace quintet
