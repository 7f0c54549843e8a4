#pragma once

#include <array>
#include <string_view>

namespace quintet {

// Templates the code asks for by name: the start-up pools, the effects, pickups, bars and
// flights the battle spawns from the in-game object list, and the bullets it names itself. The
// start-up check and the content tests hold the templates to this list.
inline constexpr std::array<std::string_view, 31> kCodeIngameObjects = {
    "Effect_Impact", "Effect_Summon", "Effect_Heal", "Effect_HealPoint", "Effect_Damaged", "Effect_LevelUp",
    "Effect_Gold", "Effect_Miss", "Effect_Reward", "Effect_Stun", "Effect_Silent", "Effect_Disarm",
    "Effect_Fire", "Effect_Ice", "Effect_Poison", "Effect_Lighting", "Effect_TimeUp", "Effect_TimeDown",
    "Effect_ArmorUp", "Effect_ArmorDown", "Effect_AttackUp", "Effect_AttackSpeedUp", "Effect_HB01_Shield",
    "Effect_EM01_Skill", "Effect_ThunderStrike", "Effect_Vines", "GoldDrop", "EquipItemDrop", "PrefabHealthBar",
    "UIStatusBar", "FlyingReward"};
inline constexpr std::array<std::string_view, 4> kCodeBullets = {"Bullet_1", "Bullet_StarFall", "Bullet_Slash",
                                                                 "Bullet_Invi"};

}  // namespace quintet
