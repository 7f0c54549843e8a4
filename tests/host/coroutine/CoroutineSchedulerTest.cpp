/*
 * Runs coroutines on a real engine and checks the frame on which each segment resumes. Sequencer
 * holds the coroutines and writes labelled frame numbers into marks, or counts in counter. A test
 * starts one, runs frames and compares. The first segment runs inside StartCoroutine and later
 * ones inside RunFrame, so a coroutine started before any frame marks its first segment with frame
 * 0. Frames here last a sixtieth of a second.
 */
#include "host/coroutine/internal/CoroutineScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "host/time/Time.h"

namespace host {
namespace {

using ::testing::ElementsAre;

// Writes "<label>@<frame>" at each point its coroutines reach.
class Sequencer : public Component {
public:
    std::vector<std::string> marks;
    bool ready = false;
    // Raised by Ticker and read by UntilCountReaches; tests also set it directly.
    int counter = 0;

    void Mark(const std::string& label) { marks.push_back(label + "@" + std::to_string(Time::frameCount())); }

    Coroutine FirstSegmentThenNextFrame() {
        Mark("first");
        co_await NextFrame{};
        Mark("second");
    }
    Coroutine Seconds(float seconds) {
        co_await WaitForSeconds{seconds};
        Mark("scaled");
    }
    Coroutine RealSeconds(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        Mark("real");
    }
    // The label is copied into the coroutine, but the wait is only referred to, so the caller must
    // keep it alive until the second wait is over.
    Coroutine Shared(const WaitForSeconds& wait, std::string label) {
        co_await wait;
        Mark(label);
        co_await wait;
        Mark(label);
    }
    Coroutine UntilReady() {
        // A capturing lambda inside the co_await expression: the pattern that trips g++ 12.
        co_await WaitUntil{[this] { return ready; }};
        Mark("ready");
    }
    Coroutine UntilCountReaches(int target) {
        // Plain values and pointers captured by value: what a WaitUntil may hold.
        int* count = &counter;
        co_await WaitUntil{[count, target] { return *count >= target; }};
        Mark("reached " + std::to_string(target));
    }
    Coroutine Ticker() {
        for (;;) {
            // Counts before waiting, so the start itself adds one: after n frames the counter
            // stands at n + 1.
            ++counter;
            co_await NextFrame{};
        }
    }
    // Assigned from StartCoroutine's result, so it is not yet set while the first segment runs. A
    // coroutine that stops itself through it must wait at least once before using it.
    CoroutineHandle self;
    Coroutine StopsItselfMidSegment() {
        co_await NextFrame{};
        // Stopping a coroutine from within does not cut off the running segment; it takes effect
        // at the next co_await, so the mark below is still written.
        StopCoroutine(self);
        Mark("segment finishes");
        co_await NextFrame{};
        Mark("never");
    }
    Coroutine Child() {
        co_await NextFrame{};
        co_await NextFrame{};
        Mark("child done");
    }
    Coroutine Parent() {
        // The child runs up to its first wait here, before the parent begins to wait for it.
        CoroutineHandle child = StartCoroutine(Child());
        co_await child;
        Mark("parent resumed");
    }
    Coroutine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    }
    // A condition that ends its own coroutine while it is being checked.
    enum class EndBy { Stop, Deactivation, Destruction };
    EndBy endBy = EndBy::Stop;
    // Points at a counter owned by the test, because the Sequencer itself may be destroyed before
    // the count is read. It must be set before the coroutine could resume.
    int* resumedAfterEnd = nullptr;
    void EndFromCondition() {
        switch (endBy) {
            case EndBy::Stop: StopCoroutine(self); break;
            case EndBy::Deactivation: gameObject().SetActive(false); break;
            case EndBy::Destruction: Destroy(gameObject()); break;
        }
    }
    Coroutine UntilEndsItself() {
        co_await WaitUntil{[this] {
            EndFromCondition();
            // Returning true asks for a resume just after the coroutine was ended, the case in
            // which a scheduler could wrongly continue it.
            return true;
        }};
        ++*resumedAfterEnd;
    }
    Coroutine EndOfFrameTwice() {
        co_await WaitForEndOfFrame{};
        Mark("eof");
        co_await WaitForEndOfFrame{};
        Mark("eof");
    }
};

class CoroutineSchedulerTest : public ::testing::Test {
protected:
    Engine engine;
    Sequencer& sequencer = GameObject::Create("sequencer").AddComponent<Sequencer>();
};

TEST_F(CoroutineSchedulerTest, FirstSegmentRunsAtOnceTheRestNextFrame) {
    const CoroutineHandle handle = sequencer.StartCoroutine(sequencer.FirstSegmentThenNextFrame());
    EXPECT_THAT(sequencer.marks, ElementsAre("first@0"));
    EXPECT_TRUE(handle.IsRunning());
    engine.RunFrame();
    EXPECT_THAT(sequencer.marks, ElementsAre("first@0", "second@1"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(engine.coroutines().runningCount(), 0u);
}

TEST_F(CoroutineSchedulerTest, SecondsWaitsAreFrameQuantised) {
    struct Case {
        float seconds;
        long long frame;
    };
    // At 60 frames a second: 0.5 s is reached on frame 30, 0.51 s on frame 31, 0 s takes one frame.
    for (const Case c : {Case{0.5f, 30}, Case{0.51f, 31}, Case{0.0f, 1}, Case{1.0f / 60.0f, 1}}) {
        // Expected frames are counted from start, so each case holds wherever the previous one
        // left the clock.
        Engine::Current().RunFrame();  // start mid-run, not at time 0
        const long long start = Time::frameCount();
        sequencer.marks.clear();
        sequencer.StartCoroutine(sequencer.Seconds(c.seconds));
        // Forty frames outlast the longest wait of 31, so no coroutine is left over to write into
        // the next case's marks.
        engine.RunFrames(40);
        EXPECT_THAT(sequencer.marks, ElementsAre("scaled@" + std::to_string(start + c.frame))) << c.seconds;
    }
}

TEST_F(CoroutineSchedulerTest, TimeScaleZeroStallsScaledWaitsOnly) {
    Time::SetTimeScale(0.0f);
    sequencer.StartCoroutine(sequencer.Seconds(0.1f));
    sequencer.StartCoroutine(sequencer.RealSeconds(0.1f));
    engine.RunFrames(60);
    // The real-time wait of 0.1 s takes 6 frames although scaled time stands still.
    EXPECT_THAT(sequencer.marks, ElementsAre("real@6"));
    Time::SetTimeScale(2.0f);
    engine.RunFrames(3);
    // At double speed each frame adds a thirtieth of a second, so the untouched 0.1 s wait needs 3
    // more frames after frame 60.
    EXPECT_THAT(sequencer.marks, ElementsAre("real@6", "scaled@63"));
}

TEST_F(CoroutineSchedulerTest, OneSharedWaitServesManyCoroutines) {
    const WaitForSeconds wait{0.05f};
    sequencer.StartCoroutine(sequencer.Shared(wait, "a"));
    engine.RunFrame();
    sequencer.StartCoroutine(sequencer.Shared(wait, "b"));
    engine.RunFrames(10);
    // Each use of the wait measures its own 0.05 s, or 3 frames. "a" starts at frame 0 and resumes
    // at 3 and 6; "b" starts at frame 1 and resumes at 4 and 7, so the shared object holds no
    // start time that one could spoil for the other.
    EXPECT_THAT(sequencer.marks, ElementsAre("a@3", "b@4", "a@6", "b@7"));
}

TEST_F(CoroutineSchedulerTest, WaitUntilChecksOncePerFrame) {
    sequencer.ready = true;  // already true: still resumes on the next frame, not at once
    sequencer.StartCoroutine(sequencer.UntilReady());
    EXPECT_TRUE(sequencer.marks.empty());
    engine.RunFrame();
    EXPECT_THAT(sequencer.marks, ElementsAre("ready@1"));

    sequencer.ready = false;
    sequencer.StartCoroutine(sequencer.UntilReady());
    engine.RunFrames(5);
    sequencer.ready = true;
    engine.RunFrame();
    // The second wait starts at frame 1 and finds the flag false in frames 2 to 6. It is set
    // between frames, so frame 7 is the first check to see it.
    EXPECT_THAT(sequencer.marks, ElementsAre("ready@1", "ready@7"));
}

TEST_F(CoroutineSchedulerTest, WaitUntilWithCapturedValuesSurvivesAStopWhileWaiting) {
    sequencer.StartCoroutine(sequencer.UntilCountReaches(2));
    const CoroutineHandle stopped = sequencer.StartCoroutine(sequencer.UntilCountReaches(3));
    engine.RunFrames(2);
    sequencer.StopCoroutine(stopped);  // destroys a frame suspended inside the co_await
    sequencer.counter = 2;
    engine.RunFrame();
    EXPECT_THAT(sequencer.marks, ElementsAre("reached 2@3"));
}

TEST_F(CoroutineSchedulerTest, AConditionThatEndsItsOwnCoroutineNeverResumesIt) {
    int resumedAfterEnd = 0;
    for (const auto endBy : {Sequencer::EndBy::Stop, Sequencer::EndBy::Deactivation, Sequencer::EndBy::Destruction}) {
        // A fresh owner for each round, since the previous one may be inactive or destroyed.
        auto& owner = GameObject::Create("owner").AddComponent<Sequencer>();
        owner.endBy = endBy;
        owner.resumedAfterEnd = &resumedAfterEnd;
        owner.self = owner.StartCoroutine(owner.UntilEndsItself());
        // The first frame checks the condition; the second would expose a late resume.
        engine.RunFrames(2);
        EXPECT_EQ(resumedAfterEnd, 0) << static_cast<int>(endBy);
        EXPECT_EQ(engine.coroutines().runningCount(), 0u) << static_cast<int>(endBy);
    }
}

TEST_F(CoroutineSchedulerTest, StopEndsAtTheNextWait) {
    const CoroutineHandle ticker = sequencer.StartCoroutine(sequencer.Ticker());
    engine.RunFrames(3);
    // One count at the start and one in each of three frames.
    EXPECT_EQ(sequencer.counter, 4);
    sequencer.StopCoroutine(ticker);
    EXPECT_FALSE(ticker.IsRunning());
    engine.RunFrames(3);
    EXPECT_EQ(sequencer.counter, 4);

    sequencer.self = sequencer.StartCoroutine(sequencer.StopsItselfMidSegment());
    engine.RunFrames(3);
    // Started after frame 6, it resumes on frame 7, stops itself and finishes that segment.
    EXPECT_THAT(sequencer.marks, ElementsAre("segment finishes@7"));
    EXPECT_EQ(engine.coroutines().runningCount(), 0u);
}

TEST_F(CoroutineSchedulerTest, StopAllEndsOnlyThatComponentsCoroutines) {
    auto& other = GameObject::Create("other").AddComponent<Sequencer>();
    sequencer.StartCoroutine(sequencer.Ticker());
    sequencer.StartCoroutine(sequencer.Ticker());
    other.StartCoroutine(other.Ticker());
    sequencer.StopAllCoroutines();
    engine.RunFrames(2);
    // Two tickers count once each at their start and are then stopped; the other component's
    // ticker goes on for two frames and reaches 3.
    EXPECT_EQ(sequencer.counter, 2);
    EXPECT_EQ(other.counter, 3);
}

TEST_F(CoroutineSchedulerTest, DeactivationAndDestructionStopCoroutines) {
    const CoroutineHandle ticker = sequencer.StartCoroutine(sequencer.Ticker());
    sequencer.gameObject().SetActive(false);
    EXPECT_FALSE(ticker.IsRunning());
    // Reactivating the object does not bring the stopped coroutine back, so the counter keeps the
    // 1 from its start.
    sequencer.gameObject().SetActive(true);
    engine.RunFrames(2);
    EXPECT_EQ(sequencer.counter, 1);

    auto& doomed = GameObject::Create("doomed").AddComponent<Sequencer>();
    const CoroutineHandle doomedTicker = doomed.StartCoroutine(doomed.Ticker());
    Destroy(doomed.gameObject());
    // The handle can still be asked after its component's object is destroyed.
    EXPECT_FALSE(doomedTicker.IsRunning());
    engine.RunFrames(2);
    EXPECT_EQ(engine.coroutines().runningCount(), 0u);
}

// Changes the set of running coroutines from inside a resume: one is removed and one added while
// the frame is still working through them.
TEST_F(CoroutineSchedulerTest, AResumeMayDestroyOthersAndSpawnNewOnes) {
    auto& victim = GameObject::Create("victim").AddComponent<Sequencer>();
    victim.StartCoroutine(victim.Ticker());
    struct Killer : Sequencer {
        Sequencer* victim = nullptr;
        int victimCountAtKill = 0;
        Coroutine KillThenSpawn() {
            co_await NextFrame{};
            victimCountAtKill = victim->counter;
            Destroy(victim->gameObject());
            auto& spawned = GameObject::Create("spawned").AddComponent<Sequencer>();
            spawned.StartCoroutine(spawned.Ticker());
        }
    };
    auto& killer = GameObject::Create("killer").AddComponent<Killer>();
    killer.victim = &victim;
    // The killer's coroutine comes after the victim's: the victim ticks in frame 1 first.
    killer.StartCoroutine(killer.KillThenSpawn());
    // The plain reference must not be used once the object is destroyed, so the test asks a Ref
    // whether it is alive.
    const Ref<Sequencer> victimRef(victim);
    engine.RunFrame();
    // The victim counted once at its start and once in frame 1, before the killer resumed.
    EXPECT_EQ(killer.victimCountAtKill, 2);
    EXPECT_FALSE(victimRef.IsAlive());
    auto* spawned = GameObject::Find("spawned")->GetComponent<Sequencer>();
    EXPECT_EQ(spawned->counter, 1);  // its first segment ran at once
    engine.RunFrame();
    EXPECT_EQ(spawned->counter, 2);
    // Only the spawned ticker is left: the victim's ended with its object and the killer's ran to
    // its end.
    EXPECT_EQ(engine.coroutines().runningCount(), 1u);
}

TEST_F(CoroutineSchedulerTest, DisablingTheComponentLeavesCoroutinesRunning) {
    sequencer.StartCoroutine(sequencer.Ticker());
    sequencer.SetEnabled(false);
    engine.RunFrames(2);
    // One count at the start plus two frames: disabling the component does not stop its
    // coroutines, unlike deactivating its object.
    EXPECT_EQ(sequencer.counter, 3);
}

TEST_F(CoroutineSchedulerTest, StartOnAnInactiveObjectIsRefused) {
    sequencer.gameObject().SetActive(false);
    LogCapture capture;
    const CoroutineHandle handle = sequencer.StartCoroutine(sequencer.Ticker());
    EXPECT_FALSE(handle.IsRunning());
    // Not even the first segment ran, so a refused start has no side effects from the body.
    EXPECT_EQ(sequencer.counter, 0);
    EXPECT_TRUE(capture.Contains("Coroutine not started", LogLevel::Warning));
}

TEST_F(CoroutineSchedulerTest, WaitingForAnotherCoroutine) {
    sequencer.StartCoroutine(sequencer.Parent());
    engine.RunFrames(3);
    // The child passes its two waits in frames 1 and 2, and the parent resumes in the frame in
    // which the child ends, not one later.
    EXPECT_THAT(sequencer.marks, ElementsAre("child done@2", "parent resumed@2"));
}

TEST_F(CoroutineSchedulerTest, EndOfFrameWaitsResumeAtTheEndOfEachFrame) {
    sequencer.StartCoroutine(sequencer.EndOfFrameTwice());
    engine.RunFrames(3);
    // A wait begun at the end of frame 1 is not served again in that same step; it resumes at the
    // end of frame 2.
    EXPECT_THAT(sequencer.marks, ElementsAre("eof@1", "eof@2"));
}

TEST_F(CoroutineSchedulerTest, AThrowingCoroutineEndsAndIsLogged) {
    LogCapture capture;
    const CoroutineHandle handle = sequencer.StartCoroutine(sequencer.Throws());
    // The exception does not leave RunFrames: it ends that one coroutine and becomes an Error
    // entry naming the object.
    engine.RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(capture.Contains("Coroutine of \"sequencer\" failed: bad step", LogLevel::Error));
}

}  // namespace
}  // namespace host
