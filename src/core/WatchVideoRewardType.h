#pragma once

#include <array>
#include <string_view>

namespace quintet {

// The placements a rewarded video is watched for; the member name is the placement text.
enum class WatchVideoRewardType {
    NONE = 0,
    ATTACK_BOOSTER = 1,
    OFFER_MYSTERY_BOX = 2,
    OFFER_GOLD = 3,
    WIN_BOX = 4,
    GOLD_BOOSTER = 5,
    AUTO_TAP_BOOSTER = 6,
    SHOP_GEM = 7,
    SHOP_GOLD = 8,
    DAILY_QUEST = 9,
    ARMOR_BOOSTER = 10,
    MINE_TICKET = 11,
    FREE_BOX = 12,
    MINE_SPEED = 13,
    BOSS_FIGHT = 14,
    OFFLINE_GOLD = 15,
    SPIN = 16,
};

// The member name ("WIN_BOX"); a value outside the list reads "NONE".
constexpr std::string_view WatchVideoRewardTypeName(WatchVideoRewardType type) {
    constexpr std::array<std::string_view, 17> names{
        "NONE",         "ATTACK_BOOSTER", "OFFER_MYSTERY_BOX", "OFFER_GOLD",    "WIN_BOX",   "GOLD_BOOSTER",
        "AUTO_TAP_BOOSTER", "SHOP_GEM",   "SHOP_GOLD",         "DAILY_QUEST",   "ARMOR_BOOSTER",
        "MINE_TICKET",  "FREE_BOX",       "MINE_SPEED",        "BOSS_FIGHT",    "OFFLINE_GOLD", "SPIN"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::string_view("NONE");
}

}  // namespace quintet
