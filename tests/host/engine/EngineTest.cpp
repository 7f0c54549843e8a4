/*
 * Pins down the order of work within a frame and the lifetime of the engine itself. Components
 * write their steps into a StepLog, and taking the log empties it, so each comparison covers only
 * what happened since the last one. The log is declared before the engine because locals are
 * destroyed in reverse order. Other tests cover queued work, teardown, test records and the state
 * that the engine keeps per type.
 */
#include "host/engine/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "StepRecorder.h"
#include "host/coroutine/Coroutine.h"
#include "host/engine/internal/MainThreadDispatcher.h"
#include "host/object/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "host/storage/internal/PreferenceStore.h"
#include "host/ui/WorldText.h"
#include "host/time/Time.h"

namespace host {
namespace {

using ::testing::ElementsAre;
using testing::StepLog;
using testing::StepRecorder;
using testing::WaitingRecorder;

TEST(EngineTest, OneFrameRunsItsStepsInOrder) {
    StepLog log;  // outlives the engine, whose teardown still logs steps
    Engine engine;
    const FrameStepHandle drain = engine.AddFrameStep(FrameStep::MessageDrain, "drain", [&] { log.Add("drain"); });
    auto& a = GameObject::Create("a").AddComponent<WaitingRecorder>(log, "a");
    a.StartCoroutine(a.NextFrames());
    a.StartCoroutine(a.EndOfFrames());
    // Enqueued before the frame but run inside it, after the drain step and before the first
    // Start.
    engine.dispatcher().Enqueue([&] { log.Add("dispatched"); });
    a.onUpdate = [](StepRecorder& self) { Destroy(self.gameObject()); };
    EXPECT_THAT(log.Take(), ElementsAre("a.Awake", "a.OnEnable"));

    engine.RunFrame();
    // Destroyed in its Update: its coroutines end at once, its last steps come at the frame's end.
    EXPECT_THAT(log.Take(), ElementsAre("drain", "dispatched", "a.Start", "a.Update@1", "a.OnDisable", "a.OnDestroy"));
}

TEST(EngineTest, ComponentMadeDuringUpdateStartsNextFrame) {
    StepLog log;  // outlives the engine, whose teardown still logs steps
    Engine engine;
    auto& maker = GameObject::Create("maker").AddComponent<StepRecorder>(log, "maker");
    maker.onUpdate = [&](StepRecorder& self) {
        // Limited to frame 1, or each later Update would make another object.
        if (Time::frameCount() == 1) GameObject::Create("late").AddComponent<StepRecorder>(self.log(), "late");
    };
    engine.RunFrame();
    // Awake and OnEnable run at once inside the maker's Update, but the new component gets neither
    // Start nor LateUpdate in this frame.
    EXPECT_THAT(log.Take(), ElementsAre("maker.Awake", "maker.OnEnable", "maker.Start", "maker.Update@1",
                                        "late.Awake", "late.OnEnable", "maker.LateUpdate"));
    engine.RunFrame();
    EXPECT_THAT(log.Take(), ElementsAre("late.Start", "maker.Update@2", "late.Update@2", "maker.LateUpdate",
                                        "late.LateUpdate"));
}

TEST(EngineTest, ComponentMadeDuringStartRunsInTheSameFrame) {
    StepLog log;  // outlives the engine, whose teardown still logs steps
    Engine engine;
    auto& maker = GameObject::Create("maker").AddComponent<StepRecorder>(log, "maker");
    maker.onStart = [](StepRecorder& self) { GameObject::Create("child").AddComponent<StepRecorder>(self.log(), "child"); };
    log.Take();
    engine.RunFrame();
    // The child made inside Start still gets its own Start before the first Update, and then takes
    // part in the whole frame.
    EXPECT_THAT(log.Take(), ElementsAre("maker.Start", "child.Awake", "child.OnEnable", "child.Start", "maker.Update@1",
                                        "child.Update@1", "maker.LateUpdate", "child.LateUpdate"));
}

TEST(EngineTest, MessageQueuedByDispatchedWorkRunsOneFrameLater) {
    Engine engine;
    std::deque<std::function<void()>> busQueue;
    const FrameStepHandle drain = engine.AddFrameStep(FrameStep::MessageDrain, "drain", [&] {
        while (!busQueue.empty()) {
            // Moved out and popped before the call, so a message may push another one; the loop
            // would then run it in the same drain.
            auto message = std::move(busQueue.front());
            busQueue.pop_front();
            message();
        }
    });
    long long messageFrame = 0;
    long long dispatchedFrame = 0;
    MainThreadDispatcher::Post([&] {
        dispatchedFrame = Time::frameCount();
        // The drain step of this frame is already over when dispatched work runs, so the message
        // waits for the drain of frame 2.
        busQueue.push_back([&] { messageFrame = Time::frameCount(); });
    });
    engine.RunFrames(2);
    EXPECT_EQ(dispatchedFrame, 1);
    EXPECT_EQ(messageFrame, 2);
}

TEST(EngineTest, OnlyOneEngineLivesAtATime) {
    {
        Engine engine;
        EXPECT_TRUE(Engine::HasCurrent());
        EXPECT_EQ(&Engine::Current(), &engine);
        EXPECT_THROW(Engine second, std::logic_error);
        // The failed construction must leave the first engine in place as the current one.
        EXPECT_EQ(&Engine::Current(), &engine);
    }
    EXPECT_FALSE(Engine::HasCurrent());
    EXPECT_THROW(Engine::Current(), std::logic_error);
    Engine again;  // a new one may follow
    EXPECT_EQ(Time::frameCount(), 0);
}

TEST(EngineTest, DestroyingTheEngineRunsLastStepsOfEveryObject) {
    StepLog log;
    {
        Engine engine;
        GameObject::Create("a").AddComponent<StepRecorder>(log, "a");
        auto& hidden = GameObject::Create("b");
        // Deactivated before the component is added, so Awake never runs for it.
        hidden.SetActive(false);
        hidden.AddComponent<StepRecorder>(log, "b");  // never awoken: no last steps
        engine.RunFrame();
        // Empties the log just before the engine goes out of scope, leaving only the teardown
        // steps to compare.
        log.Take();
    }
    EXPECT_THAT(log.Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
}

// Each one's last step makes another, with a running coroutine: teardown must end somewhere.
class Phoenix : public Component {
public:
    void Awake() override { StartCoroutine(Burn()); }
    // Destroying one creates the next, so a teardown that simply looped until no object was left
    // would never finish.
    void OnDestroy() override { GameObject::Create("phoenix").AddComponent<Phoenix>(); }
    Coroutine Burn() {
        for (;;) co_await NextFrame{};
    }
};

TEST(EngineTest, TeardownEndsEvenWhenLastStepsKeepMakingObjects) {
    {
        Engine engine;
        GameObject::Create("phoenix").AddComponent<Phoenix>();
        engine.RunFrame();
    }
    // Getting here is the main check: an endless teardown would hang at the closing brace above.
    EXPECT_FALSE(Engine::HasCurrent());
}

TEST(EngineTest, RunFrameInsideAFrameIsRefused) {
    StepLog log;  // outlives the engine, whose teardown still logs steps
    Engine engine;
    auto& a = GameObject::Create("a").AddComponent<StepRecorder>(log, "a");
    bool refused = false;
    a.onUpdate = [&](StepRecorder&) {
        // The exception is caught inside the callback so that the outer frame can finish normally.
        try {
            Engine::Current().RunFrame();
        } catch (const std::logic_error&) {
            refused = true;
        }
    };
    engine.RunFrame();
    EXPECT_TRUE(refused);
    // The refused call did not advance the frame count.
    EXPECT_EQ(Time::frameCount(), 1);
}

struct CountedState {
    // Counts living instances across engines, which shows both that one is made and that it is
    // destroyed with its engine.
    static inline int alive = 0;
    int uses = 0;
    CountedState() { ++alive; }
    ~CountedState() { --alive; }
};

// A day of play writes the save text many times an hour: records for tests must not pile up
// unless something asked for them.
TEST(EngineTest, TestRecordsAreKeptOnlyOnceAsked) {
    Engine engine;
    auto& number = GameObject::Create("number").AddComponent<FloatingNumber>();
    PlayerPrefs::SetString("SuperFetch", "{}");
    PlayerPrefs::Save();
    number.SetText("12");
    // Writing, saving and showing text work as usual here; only the lists for tests stay empty.
    EXPECT_TRUE(engine.preferences().writes().empty());
    EXPECT_TRUE(engine.preferences().saves().empty());
    EXPECT_TRUE(number.shown.empty());
    EXPECT_EQ(number.text, "12");

    // Recording starts from this call and does not look back: "SuperFetch" and "12" are missing
    // from the lists below.
    engine.KeepTestRecords();
    PlayerPrefs::SetInt("sound", 0);
    PlayerPrefs::Save();
    number.SetText("34");
    EXPECT_EQ(engine.preferences().writes(), std::vector<std::string>{"sound=0"});
    EXPECT_EQ(engine.preferences().saves(), std::vector<std::string>{"sound"});
    EXPECT_EQ(number.shown, std::vector<std::string>{"34"});
}

TEST(EngineTest, LocalStateIsMadeOnceAndDroppedWithTheEngine) {
    {
        Engine engine;
        // FindLocal only looks and returns null when nothing exists, whereas Local creates the
        // state on first use.
        EXPECT_EQ(engine.FindLocal<CountedState>(), nullptr);
        ++engine.Local<CountedState>().uses;
        ++engine.Local<CountedState>().uses;
        // Both increments reached the same object, so the second Local call did not make a new
        // one.
        EXPECT_EQ(engine.FindLocal<CountedState>()->uses, 2);
        EXPECT_EQ(CountedState::alive, 1);
    }
    EXPECT_EQ(CountedState::alive, 0);
    Engine next;
    EXPECT_EQ(next.FindLocal<CountedState>(), nullptr);
}

}  // namespace
}  // namespace host
