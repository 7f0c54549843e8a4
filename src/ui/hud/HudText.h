#pragma once

#include <string>

namespace quintet {

// A game text of the player's language; "" before the tables are loaded.
std::string HudText(int id);

}  // namespace quintet
