#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/engine/EngineOptions.h"
#include "host/engine/FrameStep.h"
#include "host/engine/FrameStepHandle.h"
#include "host/object/ObserverHandle.h"

namespace host {

struct ApplicationState;
class CoroutineScheduler;
class FrameStepList;
class FrameTime;
class InputQueue;
class LocalClock;
class MainThreadDispatcher;
class PreferenceStore;
class RandomGenerator;
class ResourceStore;
class SceneLoader;
class TemplateRegistry;
class World;

// The one root of the host: it owns every facility, scene and object. A test creates one on
// the stack and drives frames; destroying it frees everything, so nothing survives the test.
// Only one may live at a time.
class Engine {
public:
    Engine();
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The live engine; throws std::logic_error when there is none.
    static Engine& Current();
    static bool HasCurrent();

    // One frame: 1 time, clock and scene loads; 2 [Physics]; 3 input; 4 [MessageDrain], then
    // the main-thread dispatcher; [InterfaceEvents]; 5 Start, then Update; 6 coroutines;
    // 7 [Animation], [Tweens]; 8 LateUpdate; [LateTweens]; 9 end-of-frame coroutines;
    // 10 deferred destruction. [Slots] run the step a facility registered there, if any.
    void RunFrame();
    void RunFrames(int count);
    bool inFrame() const { return m_InFrame; }

    // From any thread: hands the work to the live engine's dispatcher; false (work untouched)
    // when no engine is ready for it. Safe against an engine being made or destroyed meanwhile.
    static bool PostToMainThread(std::function<void()>& work);

    // Puts a facility's step in its slot for as long as the handle lives. One step per slot:
    // a taken slot throws std::logic_error naming both steps. A step that throws is logged.
    FrameStepHandle AddFrameStep(FrameStep slot, std::string name, std::function<void()> run);
    struct FrameStepInfo {
        FrameStep slot;
        std::string name;
    };
    // The registered steps, in frame order.
    std::vector<FrameStepInfo> FrameSteps() const;

    // The records kept for tests (the preference writes and saves, the animator triggers, the
    // floating numbers shown) are kept from this call on, for as long as the engine lives: a
    // test, the snapshot's driver or the text view asks; a day of play keeps none.
    void KeepTestRecords();
    bool keepsTestRecords() const { return m_KeepTestRecords; }

    const EngineOptions& options() const { return m_Options; }
    FrameTime& time() { return *m_Time; }
    LocalClock& clock() { return *m_Clock; }
    RandomGenerator& random() { return *m_Random; }
    InputQueue& input() { return *m_Input; }
    ResourceStore& resources() { return *m_Resources; }
    PreferenceStore& preferences() { return *m_Preferences; }
    // Replaces the store (the old one is dropped without saving).
    void SetPreferenceStore(PreferenceStore store);
    TemplateRegistry& templates() { return *m_Templates; }
    SceneLoader& scenes() { return *m_Scenes; }
    MainThreadDispatcher& dispatcher() { return *m_Dispatcher; }
    ApplicationState& application() { return *m_Application; }
    CoroutineScheduler& coroutines() { return *m_Coroutines; }
    World& world() { return *m_World; }

    // State of a game service that belongs to this engine (pools, caches, hooks): made on first
    // use and dropped with the engine, after its objects, so each test starts clean.
    template <class T>
    T& Local() {
        auto& slot = m_Locals[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }
    // The state if it was made, else nullptr; never makes it.
    template <class T>
    T* FindLocal() const {
        const auto found = m_Locals.find(std::type_index(typeid(T)));
        return found == m_Locals.end() ? nullptr : static_cast<T*>(found->second.get());
    }

private:
    EngineOptions m_Options;
    std::unique_ptr<FrameTime> m_Time;
    std::unique_ptr<LocalClock> m_Clock;
    std::unique_ptr<RandomGenerator> m_Random;
    std::unique_ptr<InputQueue> m_Input;
    std::unique_ptr<ResourceStore> m_Resources;
    std::unique_ptr<PreferenceStore> m_Preferences;
    std::unique_ptr<TemplateRegistry> m_Templates;
    std::unique_ptr<MainThreadDispatcher> m_Dispatcher;
    std::unique_ptr<ApplicationState> m_Application;
    std::unique_ptr<CoroutineScheduler> m_Coroutines;
    std::unique_ptr<World> m_World;
    std::unique_ptr<SceneLoader> m_Scenes;
    std::shared_ptr<FrameStepList> m_Steps;
    ObserverHandle m_CoroutineObserver;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_Locals;
    bool m_InFrame = false;
    bool m_KeepTestRecords = false;
    bool m_AcceptsPosts = false;  // guarded by the post lock
};

}  // namespace host
