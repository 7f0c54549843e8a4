#pragma once

namespace quintet {

// The game-wide vocabularies. They live in core because the core registries
// (sprites, sounds) are keyed by them and core may not reach up into the tables.
// Game code lives in the global namespace; only the engine host has its own.

enum class Class { NONE = 0, WARRIOR = 1, RANGER = 2, MAGE = 3, PRIEST = 4 };

enum class Race { NONE = 0, HUMAN = 1, DEMON = 2, ELF = 3, ORC = 4 };

enum class Rarity { NONE = 0, COMMON = 1, UNCOMMON = 2, RARE = 3, EPIC = 4, LEGEND = 5 };

enum class EquipmentType { NONE = -1, HELMET = 0, ARMOR = 1, BOOTS = 2, WEAPON = 3 };

enum class StatType {
    NONE = 0,
    HP_PERCENT = 1,
    ATK_PERCENT = 2,
    CRIT = 3,
    PIERCE = 4,
    KNOCK_BACK = 5,
    STUN = 6,
    ICE = 7,
    POISON = 8,
    FIRE = 9,
    ATK_SPEED = 10,
    TIME_UP = 11,
    REDUCE_DAMAGE = 12,
    BLOCK = 13,
    SKILL_DAMAGE = 14,
    DISARM = 15,
    SILENCE = 16,
    LIGHTING = 17,
    HEALTH = 18,
    ARMOR_BREAK = 19,
    CURSE = 20,
    TIME_DOWN = 21,
    ARMOR_UP = 22,
    CHAOS = 23,
    DOUBLE_SHOT = 24,
    MISS = 25,
    CRIT_DAMAGE = 26,
    STUN_CHANCE = 27,
    BUFF_TIME = 28,
    GROW_UP = 29,
    CONTROL_IMMUNE = 30,
    REFLECT = 31,
    DISARM_CHANCE = 32,
    SILENT_CHANCE = 33,
    TRUE_SHOT_CHANCE = 34,
    TRUE_SHOT_PER = 35,
    MULTIPLE = 36,
    SLOW_CHANCE = 37,
    LIGHT_CHANCE = 38,
    POISON_CHANCE = 39,
    REDUCE_DAMAGE_BUFF = 40,
    ATK_BUFF = 41,
    AS_BUFF = 42,
    SHIELD = 43,
    HP_POINT = 44,
    ATK_POINT = 45,
    LAST_WORD = 46,
};

// The reward kinds; 11 was retired and must never be reused (saves store the number).
enum class Item {
    GOLD = 0,
    GEM = 1,
    RANDOM_HERO_PIECE = 2,
    NORMAL_BOX = 3,
    RARE_BOX = 4,
    EPIC_BOX = 5,
    WARRIOR_PIECE = 6,
    RANGER_PIECE = 7,
    MAGE_PIECE = 8,
    PRIEST_PIECE = 9,
    SPIN_TICKET = 10,
    HERO_PIECE = 12,
    SKILL_POINT = 13,
    STONE = 14,
    VIDEO_BOX = 15,
    EQUIP_ITEM = 16,
    WEAPON_ITEM = 17,
    HELMET_ITEM = 18,
    ARMOR_ITEM = 19,
    BOOTS_ITEM = 20,
    ESSENCE = 21,
    LUCKY_STONE = 22,
    HERO_BOX = 23,
    EQUIPMENT_BOX = 24,
};

enum class BuffType {
    NONE = 0,
    ICE = 1,
    FIRE = 2,
    POISON = 3,
    DISARM = 4,
    SILENCE = 5,
    STUN = 6,
    LIGHTING = 7,
    ATTACK = 8,
    ARMOR_UP = 9,
    ARMOR_DOWN = 10,
    TIME_UP = 11,
    TIME_DOWN = 12,
    ATTACK_SPEED = 13,
    KNOCK_BACK = 14,
    SHIELD = 15,
};

}  // namespace quintet
