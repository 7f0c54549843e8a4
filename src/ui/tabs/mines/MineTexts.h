#pragma once

#include <string>

namespace quintet {

// The words the mine screens share, in the player's language.
struct MineTexts {
    // "FLOOR 12": the floor's title on rows, cards and popups.
    static std::string Floor(int floor);
    // A game text in upper case.
    static std::string Upper(int textID);
    // A game text with its "{0}" filled.
    static std::string Format(int textID, int value);
};

}  // namespace quintet
