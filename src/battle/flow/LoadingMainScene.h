#pragma once

#include "host/object/Component.h"
#include "host/scene/SceneManager.h"

namespace quintet {

// In "LoadingScene": loads "MainScene" as the only scene once the loading screen has shown.
class LoadingMainScene : public host::Component {
public:
    void Start() override;

    host::AsyncOperation asyncLoad;

private:
    host::Coroutine LoadMainScene();
};

}  // namespace quintet
