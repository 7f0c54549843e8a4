/*
 * Starts an asynchronous load, holds its activation until the load is ready, then waits half a
 * second more before letting the scene in.
 */
#include "battle/flow/LoadingMainScene.h"

#include "battle/flow/SceneNames.h"

namespace quintet {

void LoadingMainScene::Start() { StartCoroutine(LoadMainScene()); }

host::Coroutine LoadingMainScene::LoadMainScene() {
    asyncLoad = host::SceneManager::LoadSceneAsync(SceneNames::kMainScene, host::LoadSceneMode::Single);
    asyncLoad.SetAllowSceneActivation(false);
    co_await host::NextFrame{};
    // The threshold is below 1 because activation is still held.
    while (asyncLoad.progress() < 0.9f) {
        co_await host::NextFrame{};
    }
    co_await host::WaitForSeconds{0.5f};
    asyncLoad.SetAllowSceneActivation(true);
    co_await host::WaitForSeconds{1.0f};
}

}  // namespace quintet
