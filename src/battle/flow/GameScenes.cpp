#include "battle/flow/GameScenes.h"

#include "battle/flow/LoadingMainScene.h"
#include "battle/flow/LoadingStart.h"
#include "host/GameObject.h"
#include "host/SceneManager.h"

namespace GameScenes {

void Register() {
    host::SceneManager::Register(kStartScene, [] {
        host::GameObject::Create("LoadingStart").AddComponent<LoadingStart>();
    });
    host::SceneManager::Register(kLoadingScene, [] {
        host::GameObject::Create("LoadingMainScene").AddComponent<LoadingMainScene>();
    });
    host::SceneManager::Register(kMainScene, [] {
        host::GameObject::Create("Main");
    });
}

}  // namespace GameScenes
