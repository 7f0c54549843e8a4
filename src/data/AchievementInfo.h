#pragma once

#include <string>

#include "data/GameTextSource.h"

namespace quintet {

// The description format of one achievement.
struct AchievementInfo {
    int id = 0;
    int desFormatTextID = 0;

    // The format in the current language; "" without texts.
    std::string GetDesFormat() const { return m_Texts ? m_Texts->GameText(desFormatTextID) : ""; }

    const GameTextSource* m_Texts = nullptr;
};

}  // namespace quintet
