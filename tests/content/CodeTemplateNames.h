#pragma once

#include "data/CodeTemplateNames.h"

namespace quintet::content {

using quintet::kCodeBullets;
using quintet::kCodeIngameObjects;

// The screens the code makes: the main canvas, the popups by their ids' template names and the
// rewards popup's card.
inline constexpr std::array<std::string_view, 8> kCodeScreens = {
    "Scenes/MainCanvas", "UI/PopupMessage", "UI/PopupErrorNetwork", "UI/PopupRewards", "UI/RewardCard",
    "UI/PopupSettings", "UI/PopupRateGame", "UI/PopupTutorial"};

}  // namespace quintet::content
