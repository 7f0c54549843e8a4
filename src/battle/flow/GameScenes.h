#pragma once

namespace quintet {

// The game's scenes: "StartScene" (the loading bar), "LoadingScene" and "MainScene".
namespace GameScenes {

inline constexpr const char* kStartScene = "StartScene";
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kMainScene = "MainScene";

// Registers the three scene builders with the live Engine.
void Register();

}  // namespace GameScenes

}  // namespace quintet
