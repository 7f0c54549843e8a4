#pragma once

#include <cstddef>
#include <cstdint>

namespace quintet {

// The ids of screens and popups. The values are fixed: templates carry them and the
// screen manager's template-name table is keyed by them (16 and 34 are unused).
enum class UIID : std::int32_t {
    PANEL_INGAME = 0,
    POPUP_CAMPAIGN_PROCESS = 1,
    POPUP_LINE_UP = 2,
    POPUP_COMPARE_HERO = 3,
    POPUP_OPEN_BOX = 4,
    POPUP_WIN_LEVEL = 5,
    POPUP_LOSE_LEVEL = 6,
    POPUP_HERO_INFO = 7,
    POPUP_SPIN_BOX = 8,
    POPUP_REWARDS = 9,
    POPUP_ERROR_NETWORK = 10,
    POPUP_OFFER_BOX = 11,
    POPUP_HERO_RANK_UP = 12,
    POPUP_OFFLINE_GOLD = 13,
    POPUP_BOSS_CHALLENGE = 14,
    POPUP_BOSS_CHALLGENE_WAIT = 15,
    POPUP_LOSE_BOSS_FIGHT = 17,
    POPUP_BOSS_FIGHT_QUIT = 18,
    POPUP_DAILY_GIFT = 19,
    POPUP_CAMPAIGN_QUIT = 20,
    POPUP_SETTINGS = 21,
    POPUP_CHALLENGE_MINE = 22,
    POPUP_STONE_INVENTORY = 23,
    POPUP_ADD_HERO_TO_MINE = 24,
    POPUP_END_CHALLENGE_MINE = 25,
    POPUP_CLAIM_MINE = 26,
    POPUP_MISSION = 27,
    POPUP_ITEM_INFO = 28,
    POPUP_MINE_SPEED_UP = 29,
    POPUP_EQUIP_ITEM = 30,
    POPUP_UPGRADE_ITEM = 31,
    POPUP_INVENTORY = 32,
    POPUP_WIN_BOSS_FIGHT = 33,
    POPUP_TUTORIAL = 35,
    POPUP_UNLOCK_NEW_HERO = 36,
    POPUP_MINE_TICKET_SHOP = 37,
    POPUP_UNLOCK_NEW_SKILL = 38,
    POPUP_BOSS_LOCK = 39,
    POPUP_OFFER_WIN_BOX = 40,
    POPUP_MESSAGE = 41,
    POPUP_ATTACK_BOOSTER = 42,
    POPUP_RATE_GAME = 43,
    POPUP_BOOSTER = 44,
};

// The number of ids above; a table of their names names each.
constexpr std::size_t EnumSize(UIID) { return 43; }

}  // namespace quintet
