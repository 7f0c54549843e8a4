#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quintet {

// The steps of the guided first play; the values name the done flags.
enum class TutorialStep : std::int32_t {
    NONE = 0,
    START_FIGHT = 1,
    COMPLETE_QUEST_1 = 2,
    OPEN_RANGER_TAB = 3,
    UNLOCK_1_HERO = 4,
    OPEN_LINE_UP = 5,
    SELECT_HERO_TO_LINEUP = 6,
    TURN_OFF_UNLOCK_HERO = 7,
    OPEN_WARRIOR_TAB = 8,
    OPEN_HERO_INFO = 9,
    UNLOCK_HERO_SKILL = 10,
    TURN_OFF_LINE_UP = 11,
};

// The number of steps above; a table of their names names each.
constexpr std::size_t EnumSize(TutorialStep) { return 12; }

enum class TutorialState : std::int32_t {
    NONE = 0,
    WAIT = 1,
};

// "START_FIGHT"; the number as text for a value outside the enumeration.
std::string TutorialStepName(TutorialStep step);

}  // namespace quintet
