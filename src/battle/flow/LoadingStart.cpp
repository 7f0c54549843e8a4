/*
 * Runs the bar and the scene load side by side in one coroutine; the bar follows elapsed time, not
 * load progress, and activation waits for both.
 */
#include "battle/flow/LoadingStart.h"

#include "battle/flow/SceneNames.h"
#include "host/object/GameObject.h"
#include "host/time/Time.h"
#include "host/ui/RectTransform.h"

namespace quintet {

void LoadingStart::SetWidth(float width) {
    m_LoadingWidth = width;
    // The width is stored even without a rectangle, so the coroutine's loop still ends.
    if (m_ImageLoadingProgress != nullptr) m_ImageLoadingProgress->sizeDelta.x = width;
}

void LoadingStart::Start() {
    SetWidth(0.0f);
    StartCoroutine(LoadAsynchronously());
}

void LoadingStart::OnDisappearAnimationDone() { host::Destroy(gameObject()); }

host::Coroutine LoadingStart::LoadAsynchronously() {
    asyncLoad = host::SceneManager::LoadSceneAsync(SceneNames::kLoadingScene, host::LoadSceneMode::Additive);
    asyncLoad.SetAllowSceneActivation(false);
    co_await host::NextFrame{};
    while (m_LoadingWidth < kFullWidth) {
        // At 800 per second, 560 takes about 0.7 seconds. With 0.016-second frames the 44th step
        // reaches 563.2, which the later SetWidth brings back to 560.
        SetWidth(m_LoadingWidth + kFillSpeed * host::Time::deltaTime());
        co_await host::NextFrame{};
    }
    while (asyncLoad.progress() < 0.9f) {
        co_await host::NextFrame{};
    }
    SetWidth(kFullWidth);
    co_await host::WaitForSeconds{0.5f};
    asyncLoad.SetAllowSceneActivation(true);
}

}  // namespace quintet
