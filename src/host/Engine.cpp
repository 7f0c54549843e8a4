/*
 * Owns the host's facilities and steps them one frame at a time. Construction claims the single
 * global place, builds the facilities and only then admits posts from other threads. RunFrame
 * drives input, posted work, component updates and coroutines in a fixed order on the calling
 * thread. Destruction takes the objects down first and shuts out posts last.
 */
#include "host/Engine.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <stdexcept>

#include "host/ApplicationState.h"
#include "host/CoroutineScheduler.h"
#include "host/FrameTime.h"
#include "host/InputQueue.h"
#include "host/LocalClock.h"
#include "host/Log.h"
#include "host/MainThreadDispatcher.h"
#include "host/PreferenceStore.h"
#include "host/RandomGenerator.h"
#include "host/ResourceStore.h"
#include "host/SceneLoader.h"
#include "host/Templates.h"
#include "host/World.h"

namespace host {
namespace {

// The live engine. Atomic because other threads post to its dispatcher.
std::atomic<Engine*> g_Current{nullptr};

// Held while another thread posts, and while an engine starts or stops taking posts, so that
// a post never reaches a dispatcher that is not yet made or already freed.
std::mutex& PostLock() {
    static std::mutex lock;
    return lock;
}

// The first match wins: the option, the environment variable, the path set at build time, then
// "assets" relative to the working directory. A variable that is set but empty is ignored.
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
    // The swap succeeds only while no engine is registered. On failure it writes the live engine
    // into its first argument, which is why that has to be a variable.
    if (!g_Current.compare_exchange_strong(none, this)) {
        throw std::logic_error("host::Engine: another engine is alive; only one may live at a time");
    }
    try {
        m_Time = std::make_unique<FrameTime>(m_Options.timeMode, m_Options.fixedStep, m_Options.targetFrameRate);
        // Unless set explicitly, the clock follows the time mode. LocalClock takes the opposite
        // flag, hence the negation below.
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
        m_Application->version = m_Options.version;
        m_Application->versionCode = m_Options.versionCode;
        m_Application->storeUrl = m_Options.storeUrl;
        m_Coroutines = std::make_unique<CoroutineScheduler>();
        // The world refers to the scheduler and the scene loader to the world, so these three must
        // be made in this order.
        m_World = std::make_unique<World>(*m_Coroutines);
        m_Scenes = std::make_unique<SceneLoader>(*m_World, m_Options.sceneLoadFrames);
        std::lock_guard lock(PostLock());
        m_AcceptsPosts = true;
    } catch (...) {
        // A constructor that throws never reaches the destructor, so the global place is given
        // back here; otherwise every later engine would be refused.
        g_Current = nullptr;
        throw;
    }
}

Engine::~Engine() {
    // Objects go first, while every facility their last steps may call still stands.
    m_World->DestroyEverything();
    m_Coroutines->StopEverything();
    // Dropping the drain now releases whatever it captured while the facilities still exist.
    m_MessageDrain = nullptr;
    // The members are freed after this body. Taking the lock waits for a post in progress, and
    // later posts find no engine and return false.
    std::lock_guard lock(PostLock());
    m_AcceptsPosts = false;
    g_Current = nullptr;
}

bool Engine::PostToMainThread(std::function<void()>& work) {
    std::lock_guard lock(PostLock());
    Engine* current = g_Current.load();
    if (current == nullptr || !current->m_AcceptsPosts) return false;
    // The work is moved only once it is accepted; on a false return the caller still holds it.
    current->m_Dispatcher->Enqueue(std::move(work));
    return true;
}

Engine& Engine::Current() {
    Engine* current = g_Current.load();
    if (current == nullptr) throw std::logic_error("host::Engine: no engine is alive");
    return *current;
}

bool Engine::HasCurrent() { return g_Current.load() != nullptr; }

void Engine::SetMessageDrain(std::function<void()> drain) { m_MessageDrain = std::move(drain); }

// The new store is assigned into the existing object, so references to the engine's store stay
// valid.
void Engine::SetPreferenceStore(PreferenceStore store) { *m_Preferences = std::move(store); }

void Engine::RunFrame() {
    if (m_InFrame) throw std::logic_error("host::Engine::RunFrame: a frame is already running");
    m_InFrame = true;
    // The guard clears the flag even when a step throws; otherwise every later frame would be
    // refused as nested.
    struct FrameEnd {
        bool& inFrame;
        ~FrameEnd() { inFrame = false; }
    } frameEnd{m_InFrame};

    m_Time->BeginFrame();                                    // 1
    // The clock gets unscaled time, so slowing or pausing game time does not affect it.
    m_Clock->OnFrame(m_Time->unscaledDeltaTime());
    m_Scenes->Advance();
    // 2: physics steps (none yet)
    m_Input->BeginFrame();                                   // 3
    if (m_MessageDrain) {                                    // 4
        // A failing drain is logged and the rest of the frame still runs.
        try {
            m_MessageDrain();
        } catch (const std::exception& error) {
            Log::Error(std::string("Message drain failed: ") + error.what());
        } catch (...) {
            Log::Error("Message drain failed");
        }
    }
    // Draining after the messages lets work they post run in this same frame.
    m_Dispatcher->Drain();
    m_World->RunStarts();                                    // 5
    m_World->RunUpdates();
    m_Coroutines->ResumeFrameWaits(m_Time->frameCount(), m_Time->time(), m_Time->unscaledTime());  // 6
    // 7: tweens and animations (none yet)
    m_World->RunLateUpdates();                               // 8
    m_Coroutines->ResumeEndOfFrameWaits(m_Time->frameCount());  // 9
    m_World->FlushDestroyed();                               // 10
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

}  // namespace host
