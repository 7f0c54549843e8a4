/*
 * Builds the one live engine, drives its frames and takes it down again. The constructor claims
 * the global pointer first and opens the dispatcher to posts last; the destructor ends objects,
 * coroutines and frame steps before it closes both. In between, RunFrame calls the subsystems in a
 * fixed order on which their timing rules depend. Other threads come in through PostToMainThread,
 * whose work waits in the dispatcher until a frame drains it.
 */
#include "host/engine/Engine.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <stdexcept>

#include "host/app/internal/ApplicationState.h"
#include "host/coroutine/internal/CoroutineScheduler.h"
#include "host/engine/internal/FrameStepList.h"
#include "host/engine/internal/MainThreadDispatcher.h"
#include "host/input/internal/InputQueue.h"
#include "host/log/Log.h"
#include "host/object/internal/World.h"
#include "host/random/internal/RandomGenerator.h"
#include "host/resources/Templates.h"
#include "host/resources/internal/ResourceStore.h"
#include "host/scene/internal/SceneLoader.h"
#include "host/storage/internal/PreferenceStore.h"
#include "host/time/internal/FrameTime.h"
#include "host/time/internal/LocalClock.h"

namespace host {
namespace {

// The live engine. Atomic because other threads post to its dispatcher.
std::atomic<Engine*> g_Current{nullptr};

// Held while another thread posts, and while an engine starts or stops taking posts, so that
// a post never reaches a dispatcher that is not yet made or already freed.
std::mutex& PostLock() {
    // Made on first use, so a post can take the lock even before any engine exists.
    static std::mutex lock;
    return lock;
}

// The option wins, then the environment variable if not empty, then the directory set at build
// time, or else "assets" relative to the working directory.
std::filesystem::path AssetsRoot(const std::filesystem::path& fromOptions) {
    if (!fromOptions.empty()) return fromOptions;
    if (const char* env = std::getenv("QUINTET_ASSETS"); env != nullptr && *env != '\0') return env;
#ifdef QUINTET_ASSETS_DIR
    return QUINTET_ASSETS_DIR;
#else
    return "assets";
#endif
}

}  // namespace

Engine::Engine() : Engine(EngineOptions{}) {}

Engine::Engine(EngineOptions options) : m_Options(std::move(options)) {
    Engine* none = nullptr;
    // Claims the slot in one atomic step, so of two engines built at once only one succeeds. The
    // claim comes before the subsystems are made, which is why posts need a flag of their own.
    if (!g_Current.compare_exchange_strong(none, this)) {
        throw std::logic_error("host::Engine: another engine is alive; only one may live at a time");
    }
    try {
        m_Time = std::make_unique<FrameTime>(m_Options.timeMode, m_Options.fixedStep, m_Options.targetFrameRate);
        // Unless the option is given, the clock follows the time mode: real only with
        // TimeMode::RealTime.
        const bool realClock = m_Options.realClock.value_or(m_Options.timeMode == TimeMode::RealTime);
        m_Clock = std::make_unique<LocalClock>(!realClock, m_Options.clockStart);
        m_Random = std::make_unique<RandomGenerator>(m_Options.seed);
        m_Input = std::make_unique<InputQueue>();
        m_Resources = std::make_unique<ResourceStore>(AssetsRoot(m_Options.assetsRoot));
        m_Preferences = std::make_unique<PreferenceStore>(m_Options.preferenceFile
                                                              ? PreferenceStore::OpenFile(*m_Options.preferenceFile)
                                                              : PreferenceStore::InMemory());
        m_Templates = std::make_unique<TemplateRegistry>();
        m_Dispatcher = std::make_unique<MainThreadDispatcher>();
        m_Application = std::make_unique<ApplicationState>();
        m_Application->screenWidth = m_Options.screenWidth;
        m_Application->screenHeight = m_Options.screenHeight;
        m_Application->displayWidth = m_Options.screenWidth;
        m_Application->displayHeight = m_Options.screenHeight;
        m_Application->version = m_Options.version;
        m_Application->versionCode = m_Options.versionCode;
        m_Application->storeUrl = m_Options.storeUrl;
        m_Coroutines = std::make_unique<CoroutineScheduler>();
        m_World = std::make_unique<World>();
        m_CoroutineObserver = m_World->AddObserver(*m_Coroutines);
        m_Steps = std::make_shared<FrameStepList>();
        m_Scenes = std::make_unique<SceneLoader>(*m_World, m_Options.sceneLoadFrames);
        // Only now does the dispatcher surely exist together with everything else that posted work
        // may use.
        std::lock_guard lock(PostLock());
        m_AcceptsPosts = true;
    } catch (...) {
        // A constructor that throws gets no destructor call, so without this reset every later
        // engine would be refused.
        g_Current = nullptr;
        throw;
    }
}

Engine::~Engine() {
    // Objects go first, while every facility their last steps may call still stands.
    m_World->DestroyEverything();
    m_Coroutines->StopEverything();
    m_Steps->Clear();
    // Taken only after the teardown above: the mutex is not recursive, so code run there that
    // posts would deadlock if it were already held.
    std::lock_guard lock(PostLock());
    m_AcceptsPosts = false;
    g_Current = nullptr;
}

// On false, work has not been moved from and still belongs to the caller. The lock stays held
// through Enqueue, so the engine cannot finish its destructor in the middle of a post.
bool Engine::PostToMainThread(std::function<void()>& work) {
    std::lock_guard lock(PostLock());
    Engine* current = g_Current.load();
    if (current == nullptr || !current->m_AcceptsPosts) return false;
    current->m_Dispatcher->Enqueue(std::move(work));
    return true;
}

Engine& Engine::Current() {
    Engine* current = g_Current.load();
    if (current == nullptr) throw std::logic_error("host::Engine: no engine is alive");
    return *current;
}

bool Engine::HasCurrent() { return g_Current.load() != nullptr; }

FrameStepHandle Engine::AddFrameStep(FrameStep slot, std::string name, std::function<void()> run) {
    return m_Steps->Add(slot, std::move(name), std::move(run));
}

std::vector<Engine::FrameStepInfo> Engine::FrameSteps() const {
    std::vector<FrameStepInfo> steps;
    for (auto& step : m_Steps->List()) steps.push_back({step.slot, std::move(step.name)});
    return steps;
}

void Engine::SetPreferenceStore(PreferenceStore store) {
    *m_Preferences = std::move(store);
    // The new store does not know of an earlier KeepTestRecords call, so the remembered setting is
    // applied again.
    m_Preferences->KeepRecords(m_KeepTestRecords);
}

void Engine::KeepTestRecords() {
    m_KeepTestRecords = true;
    m_Preferences->KeepRecords(true);
}

void Engine::RunFrame() {
    if (m_InFrame) throw std::logic_error("host::Engine::RunFrame: a frame is already running");
    m_InFrame = true;
    // Clears the flag on a throw as well; otherwise one failed frame would make every later
    // RunFrame throw.
    struct FrameEnd {
        bool& inFrame;
        ~FrameEnd() { inFrame = false; }
    } frameEnd{m_InFrame};

    // Comes first because the frame number and times read further down belong to the frame begun
    // here.
    m_Time->BeginFrame();                                    // 1
    m_Clock->OnFrame(m_Time->unscaledDeltaTime());
    m_Scenes->Advance();
    m_Steps->Run(FrameStep::Physics);                        // 2
    m_Input->BeginFrame();                                   // 3
    m_Steps->Run(FrameStep::MessageDrain);                   // 4
    m_Dispatcher->Drain();
    m_Steps->Run(FrameStep::InterfaceEvents);
    // Starts run before updates, and both before the coroutines are resumed.
    m_World->RunStarts();                                    // 5
    m_World->RunUpdates();
    // A NextFrame or seconds wait made earlier in this frame is not due yet, since the frame
    // number must exceed the one it was made in.
    m_Coroutines->ResumeFrameWaits(m_Time->frameCount(), m_Time->time(), m_Time->unscaledTime());  // 6
    m_Steps->Run(FrameStep::Animation);                      // 7
    m_Steps->Run(FrameStep::Tweens);
    m_World->RunLateUpdates();                               // 8
    m_Steps->Run(FrameStep::LateTweens);
    // A coroutine resumed above that awaits the end of frame goes on here in the same frame; one
    // that awaits it again from here waits for the next frame.
    m_Coroutines->ResumeEndOfFrameWaits(m_Time->frameCount());  // 9
    m_World->FlushDestroyed();                               // 10
}

// A count of zero or less runs nothing, and a frame that throws ends the loop with the rest not
// run.
void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

}  // namespace host
