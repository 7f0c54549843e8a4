#pragma once

namespace quintet {

// The game's scenes: "StartScene" (the loading bar), "LoadingScene" and "MainScene". The scene
// components load each other by these names; the game's composition root builds them.
namespace SceneNames {

inline constexpr const char* kStartScene = "StartScene";
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kMainScene = "MainScene";

}  // namespace SceneNames

}  // namespace quintet
