/*
 * Loads the tables, prefabs and templates into the live engine and has ContentCheck list their
 * faults. Check supplies a temporary engine for this and returns the list before that engine is
 * destroyed.
 */
#include "game/StartupContent.h"

#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "data/ContentCheck.h"
#include "data/GameData.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"

namespace quintet {

std::vector<std::string> StartupContent::Check(const host::EngineOptions& options) {
    host::EngineOptions own = options;
    own.preferenceFile.reset();
    host::Engine engine(own);
    return CheckHere();
}

std::vector<std::string> StartupContent::CheckHere() {
    // The loaders log each fault they meet; the check's own lines say it all once.
    const bool console = host::Log::consoleEnabled();
    host::Log::SetConsoleEnabled(false);
    host::GameObject::Create("EventManager").AddComponent<EventManager>();
    const GameData& data = host::GameObject::Create("GameData").AddComponent<GameData>();
    PrefabManager& prefabs = host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
    // The templates go into the manager before InitPrefab runs on it, and the check comes last
    // because it reads both finished sets.
    GameTemplates::Load(prefabs);
    prefabs.InitPrefab();
    host::Log::SetConsoleEnabled(console);
    return ContentCheck::Run(data, prefabs);
}

}  // namespace quintet
