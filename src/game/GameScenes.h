#pragma once

#include "battle/flow/SceneNames.h"

namespace quintet {

// The game's scenes, built here, above every layer: "StartScene" (the loading bar),
// "LoadingScene" (the long-lived managers) and "MainScene" (the battlefield from its template, the
// HUD, the shell and the advertising kit).
namespace GameScenes {

inline constexpr const char* kStartScene = SceneNames::kStartScene;
inline constexpr const char* kLoadingScene = SceneNames::kLoadingScene;
inline constexpr const char* kMainScene = SceneNames::kMainScene;
inline constexpr const char* kMainSceneTemplate = "Scenes/MainScene";

// Registers the three scene builders with the live Engine.
void Register();

}  // namespace GameScenes

}  // namespace quintet
