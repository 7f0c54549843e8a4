/*
 * Loads scenes by running named builders, either at once or through a queue that Advance works
 * off. SceneManager forwards to the live engine's SceneLoader and World, and an AsyncOperation
 * shares its state with the queued load, so progress and the activation hold pass between caller
 * and loader. Each load, queued or not, ends in Activate, which creates the scene, closes the
 * others in Single mode and runs the builder.
 */
#include "host/scene/SceneManager.h"

#include <exception>
#include <stdexcept>

#include "host/coroutine/internal/CoroutineScheduler.h"
#include "host/engine/Engine.h"
#include "host/log/GuardedCall.h"
#include "host/log/Log.h"
#include "host/object/internal/World.h"
#include "host/scene/Scene.h"
#include "host/scene/internal/SceneLoader.h"
#include "host/time/internal/FrameTime.h"

namespace host {

// An operation without a state, as returned for an unknown name, reads as progress 0 and not done,
// and ignores the setter.
float AsyncOperation::progress() const { return m_State ? m_State->progress : 0.0f; }
bool AsyncOperation::isDone() const { return m_State && m_State->done; }
bool AsyncOperation::allowSceneActivation() const { return m_State && m_State->allowActivation; }
void AsyncOperation::SetAllowSceneActivation(bool allow) {
    if (m_State) m_State->allowActivation = allow;
}

void SceneLoader::Register(std::string name, std::function<void()> builder) {
    if (!builder) {
        Log::Error("Scene \"" + name + "\" has no builder; not registered");
        return;
    }
    // Builders are looked up again at activation, so a load already queued uses the one registered
    // last.
    m_Builders.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneLoader::IsRegistered(std::string_view name) const { return m_Builders.find(name) != m_Builders.end(); }

bool SceneLoader::Load(std::string_view name, LoadSceneMode mode, bool inFrame) {
    if (!IsRegistered(name)) {
        Log::Error("Scene \"" + std::string(name) + "\" is not registered; nothing loaded");
        return false;
    }
    auto load = std::make_shared<AsyncOperation::State>();
    load->name = std::string(name);
    load->mode = mode;
    // A queued plain load counts as fully loaded from the start, so the next Advance can activate
    // it, provided no earlier load in the queue is still waiting.
    load->frames = m_FramesToLoad;
    load->progress = 0.9f;
    if (!inFrame) {
        Activate(*load);
        return true;
    }
    m_Loads.push_back(std::move(load));
    return true;
}

AsyncOperation SceneLoader::LoadAsync(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene \"" + std::string(name) + "\" is not registered; nothing loaded");
        return {};
    }
    auto load = std::make_shared<AsyncOperation::State>();
    load->name = std::string(name);
    load->mode = mode;
    // The queue and the returned operation share one state, which stays readable after the load
    // has left the queue.
    m_Loads.push_back(load);
    return AsyncOperation(std::move(load));
}

void SceneLoader::Advance() {
    if (m_Loads.empty()) return;
    for (const auto& load : m_Loads) {
        // Queued loads count their frames side by side, not one after another. With m_FramesToLoad
        // at 3, a load at frame 1 shows 0.3, at frame 2 0.6 and at frame 3 0.9.
        if (load->frames < m_FramesToLoad) {
            ++load->frames;
            // Exactly 0.9 once loaded, so that "progress >= 0.9" holds.
            load->progress = load->frames >= m_FramesToLoad
                                 ? 0.9f
                                 : 0.9f * static_cast<float>(load->frames) / static_cast<float>(m_FramesToLoad);
        }
    }
    // Only the loads asked before this step: one asked by a scene's own creation steps waits for
    // the next frame (a scene that loads itself from Awake would never end this step).
    for (std::size_t asked = m_Loads.size(); asked > 0 && !m_Loads.empty(); --asked) {
        // Activation keeps the order of asking: a front load that is unfinished or held also keeps
        // back those behind it, even finished ones.
        if (m_Loads.front()->frames < m_FramesToLoad || !m_Loads.front()->allowActivation) break;
        // The copied pointer keeps the state alive after the pop. Popping first means that loads
        // asked for during Activate meet a queue without this one.
        const auto load = m_Loads.front();
        m_Loads.pop_front();
        Activate(*load);
    }
}

void SceneLoader::Activate(AsyncOperation::State& load) {
    const auto builder = m_Builders.find(load.name);
    Scene& scene = m_World.CreateScene(load.name);
    if (load.mode == LoadSceneMode::Single) {
        // Gathered first, so that the scene list is not being walked while UnloadScene runs.
        std::vector<Scene*> closing;
        for (const auto& open : m_World.scenes()) {
            if (open.get() != &scene) closing.push_back(open.get());
        }
        // The new scene becomes active before the old ones go, so the active scene is never one
        // being unloaded.
        m_World.SetActiveScene(scene);
        for (Scene* old : closing) m_World.UnloadScene(*old);
        m_LastLoadTime = Engine::Current().time().time();
    }
    m_World.BeginConstruction(&scene);
    // Whatever is thrown, the construction must close, or every later object would wait on it.
    GuardedCall(builder->second, [&] { return "Scene \"" + load.name + "\" failed to build"; });
    m_World.EndConstruction();
    load.progress = 1.0f;
    // Set after EndConstruction, so done is still false while the builder runs. A builder that
    // failed ends here too: done means the load is over, not that it succeeded.
    load.done = true;
}

bool SceneManager::IsRegistered(std::string_view name) { return Engine::Current().scenes().IsRegistered(name); }

void SceneManager::Register(std::string name, std::function<void()> builder) {
    Engine::Current().scenes().Register(std::move(name), std::move(builder));
}

// True means the load was accepted; when it is queued, the scene does not exist yet on return.
bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Engine& engine = Engine::Current();
    // A coroutine segment counts as busy: a load at once could free the segment's own object.
    return engine.scenes().Load(name, mode, engine.inFrame() || engine.world().busy() || engine.coroutines().inSegment());
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Engine::Current().scenes().LoadAsync(name, mode);
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().world().activeScene(); }

void SceneManager::SetActiveScene(Scene& scene) { Engine::Current().world().SetActiveScene(scene); }

std::size_t SceneManager::sceneCount() { return Engine::Current().world().scenes().size(); }

Scene& SceneManager::GetSceneAt(std::size_t index) {
    const auto& scenes = Engine::Current().world().scenes();
    if (index >= scenes.size()) throw std::out_of_range("SceneManager::GetSceneAt: no scene " + std::to_string(index));
    return *scenes[index];
}

// Names need not be unique, since a scene can be loaded additively twice; the first match in list
// order is returned, or null if there is none.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : Engine::Current().world().scenes()) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

}  // namespace host
