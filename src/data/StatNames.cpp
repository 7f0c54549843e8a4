/*
 * Turns the stat texts of configuration tables into StatType values by walking one constant list
 * from the top until a text matches exactly. Several texts may lead to one stat: SKILL and
 * SKILL_DAMAGE both give SKILL_DAMAGE, DOUBLE and DOUBLE_SHOT both give DOUBLE_SHOT. The list is
 * fixed at compile time and nothing here changes while the program runs, so a lookup needs no
 * loading step before it.
 */
#include "data/StatNames.h"

#include <array>
#include <utility>

namespace quintet {

namespace {

using Entry = std::pair<std::string_view, StatType>;

// The enum names HP_PERCENT, ATK_PERCENT, TRUE_SHOT_CHANCE and TRUE_SHOT_PER
// are deliberately absent: the tables have always written HP, ATK, TRUE_CHANCE
// and TRUE_PER.
constexpr std::array kNames{
    Entry{"NONE", StatType::NONE},
    Entry{"HP", StatType::HP_PERCENT},
    Entry{"ATK", StatType::ATK_PERCENT},
    Entry{"CRIT", StatType::CRIT},
    Entry{"PIERCE", StatType::PIERCE},
    Entry{"KNOCK_BACK", StatType::KNOCK_BACK},
    Entry{"STUN", StatType::STUN},
    Entry{"ICE", StatType::ICE},
    Entry{"POISON", StatType::POISON},
    Entry{"FIRE", StatType::FIRE},
    Entry{"ATK_SPEED", StatType::ATK_SPEED},
    Entry{"TIME_UP", StatType::TIME_UP},
    Entry{"REDUCE_DAMAGE", StatType::REDUCE_DAMAGE},
    Entry{"BLOCK", StatType::BLOCK},
    Entry{"SKILL_DAMAGE", StatType::SKILL_DAMAGE},
    Entry{"SKILL", StatType::SKILL_DAMAGE},
    Entry{"DISARM", StatType::DISARM},
    Entry{"SILENCE", StatType::SILENCE},
    Entry{"LIGHTING", StatType::LIGHTING},
    Entry{"HEALTH", StatType::HEALTH},
    Entry{"ARMOR_BREAK", StatType::ARMOR_BREAK},
    Entry{"CURSE", StatType::CURSE},
    Entry{"TIME_DOWN", StatType::TIME_DOWN},
    Entry{"ARMOR_UP", StatType::ARMOR_UP},
    Entry{"CHAOS", StatType::CHAOS},
    Entry{"DOUBLE_SHOT", StatType::DOUBLE_SHOT},
    Entry{"DOUBLE", StatType::DOUBLE_SHOT},
    Entry{"MISS", StatType::MISS},
    Entry{"CRIT_DAMAGE", StatType::CRIT_DAMAGE},
    Entry{"STUN_CHANCE", StatType::STUN_CHANCE},
    Entry{"BUFF_TIME", StatType::BUFF_TIME},
    Entry{"GROW_UP", StatType::GROW_UP},
    Entry{"CONTROL_IMMUNE", StatType::CONTROL_IMMUNE},
    Entry{"REFLECT", StatType::REFLECT},
    Entry{"DISARM_CHANCE", StatType::DISARM_CHANCE},
    Entry{"SILENT_CHANCE", StatType::SILENT_CHANCE},
    Entry{"TRUE_CHANCE", StatType::TRUE_SHOT_CHANCE},
    Entry{"TRUE_PER", StatType::TRUE_SHOT_PER},
    Entry{"MULTIPLE", StatType::MULTIPLE},
    Entry{"SLOW_CHANCE", StatType::SLOW_CHANCE},
    Entry{"LIGHT_CHANCE", StatType::LIGHT_CHANCE},
    Entry{"POISON_CHANCE", StatType::POISON_CHANCE},
    Entry{"REDUCE_DAMAGE_BUFF", StatType::REDUCE_DAMAGE_BUFF},
    Entry{"ATK_BUFF", StatType::ATK_BUFF},
    Entry{"AS_BUFF", StatType::AS_BUFF},
    Entry{"SHIELD", StatType::SHIELD},
    Entry{"HP_POINT", StatType::HP_POINT},
    Entry{"ATK_POINT", StatType::ATK_POINT},
    Entry{"LAST_WORD", StatType::LAST_WORD},
};

} // namespace

// Compares in list order, so if a text were ever listed twice the earlier entry would win. "ATK"
// gives ATK_PERCENT, while "ATK_PERCENT", "atk" and "ATK " with a trailing blank match nothing.
StatType StatNames::Find(std::string_view name) {
    for (const auto& [text, stat] : kNames) {
        if (text == name) {
            return stat;
        }
    }
    // An unknown text and the listed text "NONE" give the same result, so a caller that must tell
    // them apart has to look at the text itself.
    return StatType::NONE;
}

}  // namespace quintet
