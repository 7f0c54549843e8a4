#pragma once

#include "battle/flow/SceneNames.h"

namespace quintet {

// The game's scenes, built here, above every layer: "StartScene" (the loading bar),
// "LoadingScene" (the long-lived managers) and "MainScene" (the shell, the camera and the
// advertising kit).
namespace GameScenes {

inline constexpr const char* kStartScene = SceneNames::kStartScene;
inline constexpr const char* kLoadingScene = SceneNames::kLoadingScene;
inline constexpr const char* kMainScene = SceneNames::kMainScene;

// Registers the three scene builders with the live Engine.
void Register();

}  // namespace GameScenes

}  // namespace quintet
