#include "game/GameScenes.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/LoadingMainScene.h"
#include "battle/flow/LoadingStart.h"
#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "core/SoundManager.h"
#include "core/SpriteManager.h"
#include "data/GameData.h"
#include "game/GameAds.h"
#include "game/GameFaces.h"
#include "game/GameMainCanvas.h"
#include "game/GameServices.h"
#include "game/GameTemplates.h"
#include "host/media/Camera.h"
#include "host/object/GameObject.h"
#include "host/scene/SceneManager.h"
#include "profile/record/ProfileManager.h"

namespace quintet {

namespace GameScenes {

namespace {

void BuildStartScene() { host::GameObject::Create("LoadingStart").AddComponent<LoadingStart>(); }

// The long-lived managers come with the loading scene and survive the load of the main scene.
// The bus comes first: the others may listen at creation; the outside services and the faces
// before anything calls them; the tables are read before anything that reads them exists.
void BuildLoadingScene() {
    host::GameObject::Create("EventManager").AddComponent<EventManager>();
    host::GameObject::Create("GameServices").AddComponent<GameServices>();
    host::GameObject::Create("GameFaces").AddComponent<GameFaces>();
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
    GameAds::Place();
    GameMainCanvas::Build();  // the interface: its own file, one call here
}

}  // namespace

void Register() {
    host::SceneManager::Register(kStartScene, BuildStartScene);
    host::SceneManager::Register(kLoadingScene, BuildLoadingScene);
    host::SceneManager::Register(kMainScene, BuildMainScene);
}

}  // namespace GameScenes

}  // namespace quintet
