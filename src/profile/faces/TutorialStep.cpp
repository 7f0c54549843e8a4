/*
 * Turns a tutorial step into text through a constant table of value and name pairs, with the
 * decimal number as the fallback.
 */
#include "profile/faces/TutorialStep.h"

#include "core/EnumNames.h"

namespace quintet {

namespace {

// A step added to the enumeration needs a row here and a higher EnumSize.
constexpr auto kNames = MakeEnumNames<TutorialStep>({
        {TutorialStep::NONE, "NONE"},
        {TutorialStep::START_FIGHT, "START_FIGHT"},
        {TutorialStep::COMPLETE_QUEST_1, "COMPLETE_QUEST_1"},
        {TutorialStep::OPEN_RANGER_TAB, "OPEN_RANGER_TAB"},
        {TutorialStep::UNLOCK_1_HERO, "UNLOCK_1_HERO"},
        {TutorialStep::OPEN_LINE_UP, "OPEN_LINE_UP"},
        {TutorialStep::SELECT_HERO_TO_LINEUP, "SELECT_HERO_TO_LINEUP"},
        {TutorialStep::TURN_OFF_UNLOCK_HERO, "TURN_OFF_UNLOCK_HERO"},
        {TutorialStep::OPEN_WARRIOR_TAB, "OPEN_WARRIOR_TAB"},
        {TutorialStep::OPEN_HERO_INFO, "OPEN_HERO_INFO"},
        {TutorialStep::UNLOCK_HERO_SKILL, "UNLOCK_HERO_SKILL"},
        {TutorialStep::TURN_OFF_LINE_UP, "TURN_OFF_LINE_UP"},
});

}  // namespace

std::string TutorialStepName(TutorialStep step) {
    // A value without a row, 12 for example, comes back as "12" and never reaches the name lookup.
    if (!kNames.Has(step)) return std::to_string(static_cast<int>(step));
    return std::string(kNames.Name(step));
}

}  // namespace quintet
