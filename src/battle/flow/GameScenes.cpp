#include "battle/flow/GameScenes.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/GameTemplates.h"
#include "battle/flow/LoadingMainScene.h"
#include "battle/flow/LoadingStart.h"
#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "core/SpriteManager.h"
#include "data/GameData.h"
#include "profile/record/ProfileManager.h"
#include "host/media/Camera.h"
#include "host/object/GameObject.h"
#include "host/scene/SceneManager.h"

namespace quintet {

namespace GameScenes {

namespace {

// The long-lived managers come with the loading scene and survive the load of the main scene.
// The bus comes first: the others may listen at creation; the tables are read before anything
// that reads them exists.
void BuildLoadingScene() {
    host::GameObject::Create("EventManager").AddComponent<EventManager>();
    host::GameObject::Create("GameData").AddComponent<GameData>();
    host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
    host::GameObject::Create("SoundManager").AddComponent<SoundManager>();
    host::GameObject::Create("SpriteManager").AddComponent<SpriteManager>();
    GameTemplates::Load(host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>());
    host::GameObject::Create("LoadingMainScene").AddComponent<LoadingMainScene>();
}

void BuildMainScene() {
    auto& camera = host::GameObject::Create("Main Camera").AddComponent<host::Camera>();
    auto& shell = host::GameObject::Create("GameManager").AddComponent<GameManager>();
    shell.m_MainCamera = host::Ref<host::Camera>(camera);
}

}  // namespace

void Register() {
    host::SceneManager::Register(kStartScene, [] {
        host::GameObject::Create("LoadingStart").AddComponent<LoadingStart>();
    });
    host::SceneManager::Register(kLoadingScene, BuildLoadingScene);
    host::SceneManager::Register(kMainScene, BuildMainScene);
}

}  // namespace GameScenes

}  // namespace quintet
