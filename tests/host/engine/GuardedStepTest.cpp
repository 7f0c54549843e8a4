/*
 * Checks, kind by kind, that a step throwing a value without a what() text costs the frame nothing
 * but one error entry. Each Case supplies an arrange function that plants the throw in a fresh
 * engine. The shared test body then runs two frames with a healthy recorder alongside and compares
 * the captured errors with the single line the case expects. Handles and observers that must
 * outlast arrange are kept in Held.
 */
#include "host/log/GuardedCall.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "StepRecorder.h"
#include "host/coroutine/Coroutine.h"
#include "host/engine/Engine.h"
#include "host/engine/internal/MainThreadDispatcher.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/object/LifecycleObserver.h"
#include "host/object/internal/World.h"
#include "host/scene/SceneManager.h"

namespace host {
namespace {

using ::testing::ElementsAre;
using testing::StepLog;
using testing::StepRecorder;

// Not derived from std::exception: what third-party code or a careless `throw 3` leaves.
struct Odd {};

class Thrower : public Component {
public:
    void Update() override {
        // The flag is cleared before the throw, so only the first of the two frames fails; a
        // second error entry would break the exact match.
        if (std::exchange(throwInUpdate, false)) throw Odd{};
    }
    bool throwInUpdate = false;
    Coroutine Body() {
        // Suspends first, so the throw comes when the coroutine is resumed and not in its opening
        // run.
        co_await NextFrame{};
        throw Odd{};
    }
    // Here the predicate throws, not the body, which is why the expected text says "Coroutine
    // wait".
    Coroutine Waits() { co_await WaitUntil{[] () -> bool { throw Odd{}; }}; }
};

class ThrowingObserver : public LifecycleObserver {
    void OnObjectDeactivated(GameObject&) override { throw Odd{}; }
};

// What a case keeps alive for the length of its engine.
struct Held {
    FrameStepHandle step;
    ThrowingObserver observer;
    // Declared after the observer so that it is destroyed before it, since members go in reverse
    // order.
    ObserverHandle subscription;
};

struct Case {
    const char* kind;
    std::function<void(Engine&, Held&)> arrange;  // makes one step of its kind throw Odd
    std::string logged;
};

// GoogleTest finds this by argument-dependent lookup and prints the kind for a parameter instead
// of its raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.kind; }

class GuardedStepTest : public ::testing::TestWithParam<Case> {};

// Each kind of step that throws something that is not a std::exception is logged, and the
// frame runs to its end: the recorder's LateUpdate still comes.
TEST_P(GuardedStepTest, ANonStandardThrowIsLoggedAndTheFrameGoesOn) {
    StepLog log;
    Engine engine;
    Held held;
    // In place before arrange runs, so that an error logged during the arranging itself is
    // captured too.
    LogCapture capture;
    GetParam().arrange(engine, held);
    GameObject::Create("witness").AddComponent<StepRecorder>(log, "w");
    engine.RunFrames(2);
    EXPECT_THAT(log.Take(), ::testing::Contains("w.LateUpdate"));
    std::vector<std::string> errors;
    for (const auto& entry : capture.Entries()) {
        if (entry.level == LogLevel::Error) errors.push_back(entry.text);
    }
    EXPECT_THAT(errors, ElementsAre(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GuardedStepTest,
    ::testing::Values(
        Case{"Update",
             [](Engine&, Held&) { GameObject::Create("bad").AddComponent<Thrower>().throwInUpdate = true; },
             "Update of \"bad\" failed"},
        Case{"coroutine",
             [](Engine&, Held&) {
                 auto& t = GameObject::Create("co").AddComponent<Thrower>();
                 t.StartCoroutine(t.Body());
             },
             "Coroutine of \"co\" failed"},
        Case{"wait",
             [](Engine&, Held&) {
                 auto& t = GameObject::Create("wait").AddComponent<Thrower>();
                 t.StartCoroutine(t.Waits());
             },
             "Coroutine wait of \"wait\" failed"},
        Case{"dispatched", [](Engine&, Held&) { MainThreadDispatcher::Post([] { throw Odd{}; }); }, "Main-thread work failed"},
        Case{"frame step",
             [](Engine& engine, Held& held) { 
                 // The callable reaches the handle through held, which outlives arrange. The reset
                 // has to precede the throw, or the step would stay registered and fail again in
                 // the second frame.
                 held.step = engine.AddFrameStep(FrameStep::Tweens, "Tweens", [&held] {
                     held.step.Reset();  // once
                     throw Odd{};
                 });
             },
             "Tweens failed"},
        Case{"scene build",
             [](Engine&, Held&) {
                 SceneManager::Register("Broken", [] { throw Odd{}; });
                 SceneManager::LoadScene("Broken", LoadSceneMode::Additive);
             },
             "Scene \"Broken\" failed to build"},
        Case{"observer",
             [](Engine& engine, Held& held) {
                 held.subscription = engine.world().AddObserver(held.observer);
                 GameObject::Create("x").SetActive(false);
             },
             "Lifecycle observer of OnObjectDeactivated failed"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest does not accept spaces in a parameter name, so "frame step" becomes
        // "frame_step".
        std::string name = info.param.kind;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

}  // namespace
}  // namespace host
