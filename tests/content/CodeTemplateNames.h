#pragma once

#include <array>
#include <string_view>

namespace quintet::content {

// Templates the code asks for by name: the start-up pools, the effects, pickups, bars and
// flights the battle spawns from the in-game object list, and the bullets it names itself.
inline constexpr std::array<std::string_view, 30> kCodeIngameObjects = {
    "Effect_Impact", "Effect_Summon", "Effect_Heal", "Effect_HealPoint", "Effect_Damaged", "Effect_LevelUp",
    "Effect_Gold", "Effect_Miss", "Effect_Reward", "Effect_Stun", "Effect_Silent", "Effect_Disarm",
    "Effect_Fire", "Effect_Ice", "Effect_Poison", "Effect_Lighting", "Effect_TimeUp", "Effect_TimeDown",
    "Effect_ArmorUp", "Effect_ArmorDown", "Effect_AttackUp", "Effect_AttackSpeedUp", "Effect_HB01_Shield",
    "Effect_EM01_Skill", "Effect_ThunderStrike", "Effect_Vines", "GoldDrop", "EquipItemDrop", "PrefabHealthBar",
    "FlyingReward"};
inline constexpr std::array<std::string_view, 4> kCodeBullets = {"Bullet_1", "Bullet_StarFall", "Bullet_Slash",
                                                                 "Bullet_Invi"};

// The screens the code makes: the main canvas, the popups by their ids' template names and the
// rewards popup's card.
inline constexpr std::array<std::string_view, 8> kCodeScreens = {
    "Scenes/MainCanvas", "UI/PopupMessage", "UI/PopupErrorNetwork", "UI/PopupRewards", "UI/RewardCard",
    "UI/PopupSettings", "UI/PopupRateGame", "UI/PopupTutorial"};

}  // namespace quintet::content
