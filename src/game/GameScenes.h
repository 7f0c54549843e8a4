#pragma once

#include <functional>

#include "battle/flow/SceneNames.h"
#include "game/HeadlessPlayer.h"

namespace quintet {

// The game's scenes, built here, above every layer: "StartScene" (the loading bar),
// "LoadingScene" (the long-lived managers) and "MainScene" (the battlefield from its template, the
// HUD, the shell and the advertising kit).
namespace GameScenes {

inline constexpr const char* kStartScene = SceneNames::kStartScene;
inline constexpr const char* kLoadingScene = SceneNames::kLoadingScene;
inline constexpr const char* kMainScene = SceneNames::kMainScene;
inline constexpr const char* kMainSceneTemplate = "Scenes/MainScene";

// Registers the three scene builders with the live Engine. With a level callback the main scene
// also gets the headless player's hands (HeadlessPilot), which stop the rolls and tap.
void Register(std::function<void(const LevelResult&)> onLevelEnded = {});

}  // namespace GameScenes

}  // namespace quintet
