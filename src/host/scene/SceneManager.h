#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace host {

class Scene;

enum class LoadSceneMode {
    Single,    // the loaded scene replaces every scene but the one that survives loads
    Additive,  // the loaded scene joins the open ones; the active scene stays
};

// A running asynchronous scene load. Progress rises to 0.9 while loading; a load whose
// activation is held stops there until SetAllowSceneActivation(true), then activates at the
// next frame (progress 1, done). Cheap to copy; copies share the load.
class AsyncOperation {
public:
    struct State;

    AsyncOperation() = default;
    float progress() const;
    bool isDone() const;
    bool allowSceneActivation() const;
    void SetAllowSceneActivation(bool allow);
    bool IsValid() const { return m_State != nullptr; }

private:
    friend class SceneLoader;
    explicit AsyncOperation(std::shared_ptr<State> state) : m_State(std::move(state)) {}
    std::shared_ptr<State> m_State;
};

// Named scene builders and scene loads of the live Engine. A builder makes the scene's
// objects; they run their creation steps when the whole scene is made.
class SceneManager {
public:
    static void Register(std::string name, std::function<void()> builder);
    static bool IsRegistered(std::string_view name);
    // Outside a frame the load happens at once; inside one, at the start of the next frame.
    // An unknown name logs an error and changes nothing (false).
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Invalid operation (and an error logged) for an unknown name.
    static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene& GetActiveScene();
    static void SetActiveScene(Scene& scene);
    // Loaded scenes, without the one that survives loads.
    static std::size_t sceneCount();
    static Scene& GetSceneAt(std::size_t index);
    static Scene* GetSceneByName(std::string_view name);
};

}  // namespace host
