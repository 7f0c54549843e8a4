#pragma once

#include <string>

#include "core/Enums.h"

namespace quintet {

// The localised texts some table records show (rarity, equipment and stone names,
// mission descriptions). The language tables change with the chosen language, so
// records ask through this at the moment they are shown. GameData implements it.
class GameTextSource {
public:
    virtual ~GameTextSource() = default;
    // The text of that id in the current language; "" when the id is absent.
    virtual std::string GameText(int id) const = 0;
    // The shown name of a stat; "" when the stat has no name row.
    virtual std::string StatName(StatType stat) const = 0;
};

}  // namespace quintet
