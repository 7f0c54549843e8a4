/*
 * Starts the game by registering its scenes and then loading the start scene, with or without a
 * callback for ended levels, and ends it with a save.
 */
#include "game/Game.h"

#include <utility>

#include "game/GameScenes.h"
#include "host/app/Application.h"
#include "host/scene/SceneManager.h"
#include "profile/record/GameSave.h"
#include "ui/hud/DeveloperTools.h"

namespace quintet {

void Game::Start() {
    GameScenes::Register();
    host::SceneManager::LoadScene(GameScenes::kStartScene);
}

void Game::StartPlaying(std::function<void(const LevelResult&)> onLevelEnded) {
    GameScenes::Register(std::move(onLevelEnded));
    host::SceneManager::LoadScene(GameScenes::kStartScene);
}

void Game::SetDeveloperTools(bool enabled) { DeveloperTools::SetEnabled(enabled); }

bool Game::Quit() {
    if (!host::Application::isQuitRequested()) host::Application::Quit();
    // Saves on every call, even when a quit was already requested.
    return GameSave::Now();
}

}  // namespace quintet
