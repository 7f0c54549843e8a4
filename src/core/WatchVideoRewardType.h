#pragma once

#include <cstddef>
#include <string_view>

#include "core/EnumNames.h"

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

// The number of placements above; a table of their names names each.
constexpr std::size_t EnumSize(WatchVideoRewardType) { return 17; }

namespace watch_video {
inline constexpr auto kNames = MakeEnumNames<WatchVideoRewardType>({
        {WatchVideoRewardType::NONE, "NONE"},
        {WatchVideoRewardType::ATTACK_BOOSTER, "ATTACK_BOOSTER"},
        {WatchVideoRewardType::OFFER_MYSTERY_BOX, "OFFER_MYSTERY_BOX"},
        {WatchVideoRewardType::OFFER_GOLD, "OFFER_GOLD"},
        {WatchVideoRewardType::WIN_BOX, "WIN_BOX"},
        {WatchVideoRewardType::GOLD_BOOSTER, "GOLD_BOOSTER"},
        {WatchVideoRewardType::AUTO_TAP_BOOSTER, "AUTO_TAP_BOOSTER"},
        {WatchVideoRewardType::SHOP_GEM, "SHOP_GEM"},
        {WatchVideoRewardType::SHOP_GOLD, "SHOP_GOLD"},
        {WatchVideoRewardType::DAILY_QUEST, "DAILY_QUEST"},
        {WatchVideoRewardType::ARMOR_BOOSTER, "ARMOR_BOOSTER"},
        {WatchVideoRewardType::MINE_TICKET, "MINE_TICKET"},
        {WatchVideoRewardType::FREE_BOX, "FREE_BOX"},
        {WatchVideoRewardType::MINE_SPEED, "MINE_SPEED"},
        {WatchVideoRewardType::BOSS_FIGHT, "BOSS_FIGHT"},
        {WatchVideoRewardType::OFFLINE_GOLD, "OFFLINE_GOLD"},
        {WatchVideoRewardType::SPIN, "SPIN"},
});
}  // namespace watch_video

// The member name ("WIN_BOX"); a value outside the list reads "NONE".
constexpr std::string_view WatchVideoRewardTypeName(WatchVideoRewardType type) {
    return watch_video::kNames.Has(type) ? watch_video::kNames.Name(type) : std::string_view("NONE");
}

}  // namespace quintet
