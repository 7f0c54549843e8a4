#pragma once

#include "data/CodeTemplateNames.h"

namespace quintet::content {

using quintet::kCodeBullets;
using quintet::kCodeIngameObjects;

// The screens the code makes: the main canvas, the popups by their ids' template names, the
// rewards popup's card, the mines page with its hero card, the mission panels and their rows.
inline constexpr std::array<std::string_view, 20> kCodeScreens = {
    "Scenes/MainCanvas", "UI/PopupMessage", "UI/PopupErrorNetwork", "UI/PopupRewards", "UI/RewardCard",
    "UI/PopupSettings", "UI/PopupRateGame", "UI/PopupTutorial", "UI/Pages/Mines", "UI/MineHeroCard",
    "UI/PopupAddHeroToMine", "UI/PopupChallengeMine", "UI/PopupEndChallengeMine", "UI/PopupClaimMine",
    "UI/PopupMineSpeedUp", "UI/PopupMineTicket", "UI/UIDailyQuest", "UI/UIAchievement",
    "UI/Missions/PanelDailyQuest", "UI/Missions/PanelAchievement"};

}  // namespace quintet::content
