/*
 * Drives scene loads through SceneManager and checks when they take effect and what they do to
 * existing objects. The fixture registers two scenes whose builders create one recording object
 * each, and the tests then load them directly, from a component's Update or Awake, or from a
 * coroutine. A load asked for outside a frame runs at once, while one asked for during a frame, an
 * Awake or a coroutine segment waits for the start of the next frame. The shared log shows the
 * order of teardown and creation.
 */
#include "host/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/engine/StepRecorder.h"
#include "host/coroutine/Coroutine.h"
#include "host/coroutine/internal/CoroutineScheduler.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "host/scene/Scene.h"
#include "host/time/Time.h"

namespace host {
namespace {

using ::testing::ElementsAre;
using testing::StepLog;
using testing::StepRecorder;

// The start-up pattern: load with activation held, wait for 90 %, release 0.5 s later.
class Loader : public Component {
public:
    AsyncOperation load;
    long long reachedNinety = 0;
    long long released = 0;

    Coroutine LoadHeld(std::string scene, LoadSceneMode mode) {
        load = SceneManager::LoadSceneAsync(scene, mode);
        // Has to come before the first co_await, which hands control back to the engine. From then
        // on the load stops at 0.9 and isDone stays false until activation is allowed again.
        load.SetAllowSceneActivation(false);
        co_await NextFrame{};
        co_await WaitUntil{[this] { return load.progress() >= 0.9f; }};
        reachedNinety = Time::frameCount();
        co_await WaitForSeconds{0.5f};
        released = Time::frameCount();
        load.SetAllowSceneActivation(true);
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    // Declared before the engine and so destroyed after it, which keeps the log alive for any step
    // recorded while the engine is torn down.
    StepLog log;
    Engine engine;

    void SetUp() override {
        SceneManager::Register("LoadingScene", [this] {
            GameObject::Create("Loading").AddComponent<StepRecorder>(log, "loading");
        });
        SceneManager::Register("MainScene", [this] {
            GameObject::Create("Main").AddComponent<StepRecorder>(log, "main");
        });
    }
};

TEST_F(SceneManagerTest, HeldActivationWaitsForTheRelease) {
    auto& first = GameObject::Create("FirstScene");
    first.AddComponent<StepRecorder>(log, "first");
    auto& loader = first.AddComponent<Loader>();
    loader.StartCoroutine(loader.LoadHeld("LoadingScene", LoadSceneMode::Additive));
    // Stops one frame before the load reaches 0.9. The 30 frames that follow end at frame 32, one
    // short of the release at 3 + 30 = 33, so the held state is checked at its last moment.
    engine.RunFrames(2);
    EXPECT_LT(loader.load.progress(), 0.9f);
    engine.RunFrames(30);
    EXPECT_EQ(loader.reachedNinety, 3);  // three frames of loading
    EXPECT_FLOAT_EQ(loader.load.progress(), 0.9f);
    EXPECT_FALSE(loader.load.isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("LoadingScene"), nullptr);

    engine.RunFrame();
    EXPECT_EQ(loader.released, 33);  // 0.5 s at 60 frames a second
    EXPECT_FALSE(loader.load.isDone());
    engine.RunFrame();  // activates at the start of the next frame
    ASSERT_TRUE(loader.load.isDone());
    EXPECT_FLOAT_EQ(loader.load.progress(), 1.0f);
    EXPECT_NE(SceneManager::GetSceneByName("LoadingScene"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 2u);  // additive: the first scene stays, and stays active
    EXPECT_EQ(&SceneManager::GetActiveScene(), &first.scene());
    EXPECT_NE(GameObject::Find("Loading"), nullptr);
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsSurvivors) {
    auto& old = GameObject::Create("Old");
    old.AddComponent<StepRecorder>(log, "old");
    auto& keeper = GameObject::Create("Keeper");
    keeper.AddComponent<StepRecorder>(log, "keeper");
    DontDestroyOnLoad(keeper);
    // Drops the Awake and OnEnable steps of both objects, so the next expectation shows just what
    // the load causes.
    log.Take();

    ASSERT_TRUE(SceneManager::LoadScene("MainScene"));  // outside a frame: at once
    // The old scene is torn down before the new object awakes. The keeper records nothing, and the
    // scene it now lives in is not part of sceneCount.
    EXPECT_THAT(log.Take(), ElementsAre("old.OnDisable", "old.OnDestroy", "main.Awake", "main.OnEnable"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainScene");
    EXPECT_EQ(SceneManager::sceneCount(), 1u);
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), &keeper);
    EXPECT_EQ(keeper.scene().name(), "DontDestroyOnLoad");
}

TEST_F(SceneManagerTest, LoadAskedDuringAFrameHappensAtTheNextFrameStart) {
    auto& trigger = GameObject::Create("Trigger").AddComponent<StepRecorder>(log, "trigger");
    trigger.onUpdate = [](StepRecorder& self) {
        if (Time::frameCount() == 1) SceneManager::LoadScene("MainScene");
        (void)self;
    };
    engine.RunFrame();
    EXPECT_EQ(GameObject::Find("Main"), nullptr);
    log.Take();
    // The load runs before the updates of frame 2, so the trigger is destroyed without an
    // Update@2, while the new object goes from Awake to LateUpdate within this one frame.
    engine.RunFrame();
    EXPECT_THAT(log.Take(), ElementsAre("trigger.OnDisable", "trigger.OnDestroy", "main.Awake", "main.OnEnable",
                                        "main.Start", "main.Update@2", "main.LateUpdate"));
}

TEST_F(SceneManagerTest, ASceneThatLoadsItselfFromAwakeLoadsOncePerFrame) {
    int builds = 0;
    SceneManager::Register("Reload", [&] {
        ++builds;
        auto& reloader = GameObject::Create("Reloader").AddComponent<StepRecorder>(log, "reloader");
        reloader.onAwake = [&](StepRecorder&) {
            // The request comes from inside the build it wants to repeat. Put off to the next
            // frame, it makes builds go 1, 2, 3, one step for each frame run.
            if (builds < 50) SceneManager::LoadScene("Reload");  // bounded, so the old fault ends
        };
    });
    SceneManager::LoadScene("Reload");
    EXPECT_EQ(builds, 1);
    engine.RunFrame();
    EXPECT_EQ(builds, 2);
    engine.RunFrame();
    EXPECT_EQ(builds, 3);
}

// A coroutine's first segment runs at once, also outside a frame; a load it asks for must not
// free its own object while the segment still runs.
class SceneSwitcher : public Component {
public:
    int after = 0;
    Coroutine SwitchThenGoOn() {
        SceneManager::LoadScene("MainScene");
        ++after;
        co_await NextFrame{};
    }
};

TEST_F(SceneManagerTest, ALoadAskedByACoroutineSegmentWaitsForTheNextFrame) {
    auto& switcher = GameObject::Create("Switcher").AddComponent<SceneSwitcher>();
    // Asks whether the component still exists without touching it. Once the frame below has run
    // the load, the plain reference `switcher` refers to a destroyed object and must not be used.
    const Ref<SceneSwitcher> alive(switcher);
    switcher.StartCoroutine(switcher.SwitchThenGoOn());
    ASSERT_TRUE(alive.IsAlive());
    EXPECT_EQ(switcher.after, 1);
    EXPECT_EQ(GameObject::Find("Main"), nullptr);
    engine.RunFrame();
    EXPECT_FALSE(alive.IsAlive());
    EXPECT_NE(GameObject::Find("Main"), nullptr);
    // The coroutine was suspended on NextFrame when the load came due, and it must not stay behind
    // as running once its owner is gone.
    EXPECT_EQ(engine.coroutines().runningCount(), 0u);
}

TEST_F(SceneManagerTest, ABuilderThatThrowsAnythingIsLoggedAndLaterObjectsStillAwake) {
    SceneManager::Register("Broken", [this] {
        GameObject::Create("Half").AddComponent<StepRecorder>(log, "half");
        // An int is not a std::exception, so a handler for that type alone would let it through.
        // If the throw left Awake calls held back, the steps of "Later" would be missing from the
        // log below.
        throw 7;
    });
    LogCapture capture;
    SceneManager::LoadScene("Broken");
    EXPECT_TRUE(capture.Contains("Scene \"Broken\" failed to build", LogLevel::Error));
    GameObject::Create("Later").AddComponent<StepRecorder>(log, "later");
    EXPECT_THAT(log.Take(), ElementsAre("half.Awake", "half.OnEnable", "later.Awake", "later.OnEnable"));
}

TEST_F(SceneManagerTest, UnknownSceneIsAnErrorThatChangesNothing) {
    LogCapture capture;
    GameObject::Create("Stays");
    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
    EXPECT_FALSE(SceneManager::LoadSceneAsync("NoSuchScene").IsValid());
    // One message from the direct load and one from the asynchronous one.
    EXPECT_EQ(capture.Count("Scene \"NoSuchScene\" is not registered"), 2u);
    EXPECT_NE(GameObject::Find("Stays"), nullptr);
}

}  // namespace
}  // namespace host
