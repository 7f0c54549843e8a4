#pragma once

#include "host/Component.h"
#include "host/SceneManager.h"

// In "LoadingScene": loads "MainScene" as the only scene once the loading screen has shown.
class LoadingMainScene : public host::Component {
public:
    void Start() override;

    host::AsyncOperation asyncLoad;

private:
    host::Coroutine LoadMainScene();
};
