#include "profile/faces/TutorialStep.h"

#include <array>
#include <string_view>

namespace quintet {

std::string TutorialStepName(TutorialStep step) {
    static constexpr std::array<std::string_view, 12> kNames = {
        "NONE",         "START_FIGHT",           "COMPLETE_QUEST_1",     "OPEN_RANGER_TAB",
        "UNLOCK_1_HERO", "OPEN_LINE_UP",         "SELECT_HERO_TO_LINEUP", "TURN_OFF_UNLOCK_HERO",
        "OPEN_WARRIOR_TAB", "OPEN_HERO_INFO",    "UNLOCK_HERO_SKILL",    "TURN_OFF_LINE_UP"};
    const auto index = static_cast<int>(step);
    if (index < 0 || index >= static_cast<int>(kNames.size())) return std::to_string(index);
    return std::string(kNames[static_cast<std::size_t>(index)]);
}

}  // namespace quintet
