#pragma once

#include <cstddef>
#include <cstdint>

namespace quintet {

// The mission events that can advance an achievement, a daily quest or a main quest.
// Stored and passed as a 32-bit integer; the values are part of the save and the tables.
enum class MissionTargetID : std::int32_t {
    PASSED_LEVEL = 0,
    KILL_ENEMY = 1,
    KILL_BOSS = 2,
    LEVEL_UP_HERO = 3,
    RANK_HERO = 4,
    TOTAL_SPIN_TIME = 5,
    TOTAL_OPENNED_NORMAL_BOX = 6,
    TOTAL_OPENNED_EPIC_BOX = 7,
    COLLECT_GOLD = 8,
    COLLECT_EXP = 9,
    CHALLENGE_BOSS_TIME = 10,
    OPEN_SPIDER_BOX = 11,
    OWN_HERO_LEVEL = 12,
    WATCH_VIDEO = 13,
    EXPLORE_MINE = 14,
    CRAFT_STONE = 15,
    UNLOCK_NEW_MINE = 16,
    WEAPON_RANK = 17,
    HELMET_RANK = 18,
    ARMOR_RANK = 19,
    BOOTS_RANK = 20,
    ENHANCE_WEAPON = 21,
    ENHANCE_HELMET = 22,
    ENHANCE_ARMOR = 23,
    ENHANCE_WING = 24,
    ENHANCE_ITEM = 25,
    UPGRADE_ITEM = 26,
    COLLECT_ESSENCE = 27,
    UPGRADE_WEAPON = 28,
    UPGRADE_HELMET = 29,
    UPGRADE_ARMOR = 30,
    UPGRADE_BOOTS = 31,
    PERFECT_POWER = 32,
    AWESOME_POWER = 33,
    GREATE_POWER = 34,
};

// The number of values above; a table of their names names each.
constexpr std::size_t EnumSize(MissionTargetID) { return 35; }

}  // namespace quintet
