#include "profile/missions/MissionTargetName.h"

#include <array>
#include <string_view>

namespace quintet {

std::string MissionTargetName(MissionTargetID id) {
    static constexpr std::array<std::string_view, 35> kNames = {
        "PASSED_LEVEL",   "KILL_ENEMY",       "KILL_BOSS",       "LEVEL_UP_HERO",
        "RANK_HERO",      "TOTAL_SPIN_TIME",  "TOTAL_OPENNED_NORMAL_BOX", "TOTAL_OPENNED_EPIC_BOX",
        "COLLECT_GOLD",   "COLLECT_EXP",      "CHALLENGE_BOSS_TIME", "OPEN_SPIDER_BOX",
        "OWN_HERO_LEVEL", "WATCH_VIDEO",      "EXPLORE_MINE",    "CRAFT_STONE",
        "UNLOCK_NEW_MINE", "WEAPON_RANK",     "HELMET_RANK",     "ARMOR_RANK",
        "BOOTS_RANK",     "ENHANCE_WEAPON",   "ENHANCE_HELMET",  "ENHANCE_ARMOR",
        "ENHANCE_WING",   "ENHANCE_ITEM",     "UPGRADE_ITEM",    "COLLECT_ESSENCE",
        "UPGRADE_WEAPON", "UPGRADE_HELMET",   "UPGRADE_ARMOR",   "UPGRADE_BOOTS",
        "PERFECT_POWER",  "AWESOME_POWER",    "GREATE_POWER"};
    const auto index = static_cast<int>(id);
    if (index < 0 || index >= static_cast<int>(kNames.size())) return std::to_string(index);
    return std::string(kNames[static_cast<std::size_t>(index)]);
}

}  // namespace quintet
