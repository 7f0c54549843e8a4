#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/scene/SceneManager.h"

namespace host {

class World;

struct AsyncOperation::State {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    int frames = 0;  // frames spent loading
    float progress = 0.0f;
    bool allowActivation = true;
    bool done = false;
};

// The engine's scene builders and loads behind the SceneManager facade. Loads run in the
// order they were asked for; one whose activation is held holds back the ones after it.
class SceneLoader {
public:
    SceneLoader(World& world, int framesToLoad) : m_World(world), m_FramesToLoad(framesToLoad < 1 ? 1 : framesToLoad) {}

    void Register(std::string name, std::function<void()> builder);
    bool IsRegistered(std::string_view name) const;
    bool Load(std::string_view name, LoadSceneMode mode, bool inFrame);
    AsyncOperation LoadAsync(std::string_view name, LoadSceneMode mode);

    // Frame step 1: loads advance; those allowed and ready activate.
    void Advance();
    // Scaled game time at which the last single load activated (0 before any).
    double lastLoadTime() const { return m_LastLoadTime; }

private:
    void Activate(AsyncOperation::State& load);

    World& m_World;
    int m_FramesToLoad;
    double m_LastLoadTime = 0.0;
    std::map<std::string, std::function<void()>, std::less<>> m_Builders;
    std::deque<std::shared_ptr<AsyncOperation::State>> m_Loads;
};

}  // namespace host
