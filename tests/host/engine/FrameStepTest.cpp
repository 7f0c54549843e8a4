/*
 * Drives an engine's frame-step slots through real frames. A test registers callables in slots,
 * runs frames, then reads back the order in which things ran, the list of registered steps or the
 * captured log entries. A registration lives no longer than its FrameStepHandle, so a test holds
 * the handle in a variable while the step must stay in place. The cases cover order within the
 * frame, a slot already taken, removal from inside the step, and steps that throw.
 */
#include "host/engine/FrameStep.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "StepRecorder.h"
#include "host/coroutine/Coroutine.h"
#include "host/engine/Engine.h"
#include "host/engine/FrameStepHandle.h"
#include "host/engine/internal/MainThreadDispatcher.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"

namespace host {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::StepLog;
using testing::StepRecorder;
using testing::WaitingRecorder;

TEST(FrameStepTest, EachSlotRunsAtItsPlaceInTheFrame) {
    StepLog log;
    Engine engine;
    // Holds the handles until after the frame; a handle destroyed inside the loop would take its
    // step out again before RunFrame.
    std::vector<FrameStepHandle> steps;
    // Registered out of order: the slot, not the registration, decides the place.
    for (FrameStep slot : {FrameStep::LateTweens, FrameStep::Tweens, FrameStep::Animation, FrameStep::InterfaceEvents,
                           FrameStep::MessageDrain, FrameStep::Physics}) {
        const std::string name(FrameStepName(slot));
        steps.push_back(engine.AddFrameStep(slot, name, [&log, name] { log.Add(name); }));
    }
    auto& a = GameObject::Create("a").AddComponent<WaitingRecorder>(log, "a");
    a.StartCoroutine(a.NextFrames());
    a.StartCoroutine(a.EndOfFrames());
    engine.dispatcher().Enqueue([&] { log.Add("dispatched"); });
    // Discards the Awake and OnEnable lines that AddComponent wrote straight away, so the expected
    // list starts with the frame itself.
    log.Take();

    engine.RunFrame();
    EXPECT_THAT(log.Take(), ElementsAre("Physics", "MessageDrain", "dispatched", "InterfaceEvents", "a.Start",
                                        "a.Update@1", "a.coroutine", "Animation", "Tweens", "a.LateUpdate",
                                        "LateTweens", "a.endOfFrame"));
}

TEST(FrameStepTest, OneStepPerSlotAndTheHandleFreesIt) {
    Engine engine;
    std::optional<FrameStepHandle> physics = engine.AddFrameStep(FrameStep::Physics, "physics", [] {});
    const FrameStepHandle tweens = engine.AddFrameStep(FrameStep::Tweens, "tweens", [] {});
    // Caught by hand because the message matters too: it has to name both the step that holds the
    // slot and the one refused.
    try {
        engine.AddFrameStep(FrameStep::Physics, "other physics", [] {});
        FAIL() << "a taken slot must refuse";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"physics\""));
        EXPECT_THAT(error.what(), HasSubstr("\"other physics\""));
    }
    const auto listed = engine.FrameSteps();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].slot, FrameStep::Physics);
    EXPECT_EQ(listed[0].name, "physics");
    EXPECT_EQ(listed[1].slot, FrameStep::Tweens);

    // The move carries the slot over, so destroying the emptied source must leave the step
    // registered.
    FrameStepHandle moved = std::move(*physics);
    physics.reset();  // the moved-from handle owns nothing
    EXPECT_TRUE(moved.active());
    moved.Reset();
    EXPECT_FALSE(moved.active());
    EXPECT_NO_THROW(engine.AddFrameStep(FrameStep::Physics, "other physics", [] {}));
}

TEST(FrameStepTest, AStepMayRemoveItselfAndAHandleMayOutliveItsEngine) {
    std::optional<FrameStepHandle> outliving;
    {
        Engine engine;
        int runs = 0;
        // Declared before the registration so that the callable can reach its own handle by
        // reference and drop it while it is running. Of the three frames only the first then runs
        // the step.
        FrameStepHandle self;
        self = engine.AddFrameStep(FrameStep::Animation, "once", [&] {
            ++runs;
            self.Reset();
        });
        engine.RunFrames(3);
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(engine.FrameSteps().empty());
        outliving = engine.AddFrameStep(FrameStep::Physics, "outliving", [] {});
    }
    EXPECT_FALSE(outliving->active());
    outliving.reset();  // no engine to remove it from: harmless
}

TEST(FrameStepTest, AStepThatThrowsIsLoggedAndTheFrameGoesOn) {
    StepLog log;
    Engine engine;
    LogCapture capture;
    // A thrown std::exception adds its what() text after "failed: ", while the int thrown by the
    // other step has none and the entry ends at "failed".
    const FrameStepHandle physics =
        engine.AddFrameStep(FrameStep::Physics, "Physics world", [] { throw std::runtime_error("bad body"); });
    const FrameStepHandle tweens = engine.AddFrameStep(FrameStep::Tweens, "Tweens", [] { throw 7; });
    GameObject::Create("a").AddComponent<StepRecorder>(log, "a");
    log.Take();
    engine.RunFrame();
    EXPECT_THAT(log.Take(), ElementsAre("a.Start", "a.Update@1", "a.LateUpdate"));
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "Physics world failed: bad body");
    EXPECT_EQ(entries[1].text, "Tweens failed");
}

}  // namespace
}  // namespace host
