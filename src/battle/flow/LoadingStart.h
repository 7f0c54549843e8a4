#pragma once

#include "host/object/Component.h"
#include "host/scene/SceneManager.h"

namespace host {
class RectTransform;
}

namespace quintet {

// The first scene's loading bar: it fills while "LoadingScene" loads beside it, and lets that
// scene activate once the load is ready and the bar is full.
class LoadingStart : public host::Component {
public:
    static constexpr float kFullWidth = 560.0f;
    static constexpr float kFillSpeed = 800.0f;  // width per second

    void Start() override;
    // End of the loading screen's disappearing animation.
    void OnDisappearAnimationDone();

    // The width of the bar's rectangle; its height stays as it is.
    float m_LoadingWidth = 0.0f;
    // The bar's rectangle, when the scene has one.
    host::RectTransform* m_ImageLoadingProgress = nullptr;
    host::AsyncOperation asyncLoad;

private:
    host::Coroutine LoadAsynchronously();
    void SetWidth(float width);
};

}  // namespace quintet
