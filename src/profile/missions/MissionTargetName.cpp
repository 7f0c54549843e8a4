/*
 * Turns a mission event value into readable text through a constant table, falling back to the
 * plain number when the table has no entry. Quest::Claim uses it for its log line.
 */
#include "profile/missions/MissionTargetName.h"

#include "core/EnumNames.h"

namespace quintet {

namespace {

// Each row pairs a value with its own spelling, so the text in a log can be searched for in the
// code as it stands. A new event needs its value in MissionTargetID, a higher EnumSize (35 now,
// for values 0 to 34) and a row here, changed together.
constexpr auto kNames = MakeEnumNames<MissionTargetID>({
        {MissionTargetID::PASSED_LEVEL, "PASSED_LEVEL"},
        {MissionTargetID::KILL_ENEMY, "KILL_ENEMY"},
        {MissionTargetID::KILL_BOSS, "KILL_BOSS"},
        {MissionTargetID::LEVEL_UP_HERO, "LEVEL_UP_HERO"},
        {MissionTargetID::RANK_HERO, "RANK_HERO"},
        {MissionTargetID::TOTAL_SPIN_TIME, "TOTAL_SPIN_TIME"},
        {MissionTargetID::TOTAL_OPENNED_NORMAL_BOX, "TOTAL_OPENNED_NORMAL_BOX"},
        {MissionTargetID::TOTAL_OPENNED_EPIC_BOX, "TOTAL_OPENNED_EPIC_BOX"},
        {MissionTargetID::COLLECT_GOLD, "COLLECT_GOLD"},
        {MissionTargetID::COLLECT_EXP, "COLLECT_EXP"},
        {MissionTargetID::CHALLENGE_BOSS_TIME, "CHALLENGE_BOSS_TIME"},
        {MissionTargetID::OPEN_SPIDER_BOX, "OPEN_SPIDER_BOX"},
        {MissionTargetID::OWN_HERO_LEVEL, "OWN_HERO_LEVEL"},
        {MissionTargetID::WATCH_VIDEO, "WATCH_VIDEO"},
        {MissionTargetID::EXPLORE_MINE, "EXPLORE_MINE"},
        {MissionTargetID::CRAFT_STONE, "CRAFT_STONE"},
        {MissionTargetID::UNLOCK_NEW_MINE, "UNLOCK_NEW_MINE"},
        {MissionTargetID::WEAPON_RANK, "WEAPON_RANK"},
        {MissionTargetID::HELMET_RANK, "HELMET_RANK"},
        {MissionTargetID::ARMOR_RANK, "ARMOR_RANK"},
        {MissionTargetID::BOOTS_RANK, "BOOTS_RANK"},
        {MissionTargetID::ENHANCE_WEAPON, "ENHANCE_WEAPON"},
        {MissionTargetID::ENHANCE_HELMET, "ENHANCE_HELMET"},
        {MissionTargetID::ENHANCE_ARMOR, "ENHANCE_ARMOR"},
        {MissionTargetID::ENHANCE_WING, "ENHANCE_WING"},
        {MissionTargetID::ENHANCE_ITEM, "ENHANCE_ITEM"},
        {MissionTargetID::UPGRADE_ITEM, "UPGRADE_ITEM"},
        {MissionTargetID::COLLECT_ESSENCE, "COLLECT_ESSENCE"},
        {MissionTargetID::UPGRADE_WEAPON, "UPGRADE_WEAPON"},
        {MissionTargetID::UPGRADE_HELMET, "UPGRADE_HELMET"},
        {MissionTargetID::UPGRADE_ARMOR, "UPGRADE_ARMOR"},
        {MissionTargetID::UPGRADE_BOOTS, "UPGRADE_BOOTS"},
        {MissionTargetID::PERFECT_POWER, "PERFECT_POWER"},
        {MissionTargetID::AWESOME_POWER, "AWESOME_POWER"},
        {MissionTargetID::GREATE_POWER, "GREATE_POWER"},
});

}  // namespace

std::string MissionTargetName(MissionTargetID id) {
    // The enumeration has a fixed 32-bit type, so a number read from a save or a table can be held
    // in it without matching a named value. Has is asked before Name for that reason: a value of
    // 40 comes back as "40", while 1 comes back as "KILL_ENEMY".
    if (!kNames.Has(id)) return std::to_string(static_cast<int>(id));
    return std::string(kNames.Name(id));
}

}  // namespace quintet
