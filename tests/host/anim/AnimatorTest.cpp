/*
 * Checks the animator frame by frame on a small unit controller with triggers, a bool and a speed
 * parameter. A test sets parameters, runs frames and then reads the current state and the events
 * that a Relay component heard. Each frame applies the pending triggers, moves the clip time on
 * and calls the methods named by the events it crossed. Since every heard event carries its frame
 * number or argument, the checks cover timing as well as order.
 */
#include "host/anim/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/anim/NamedMethods.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/time/Time.h"

namespace host {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Mode = AnimatorConditionData::Mode;

// Hears the unit's animation events, with the frame each arrived in.
class Relay : public Component {
public:
    std::vector<std::string> heard;
    // Optional, and run after Hit is recorded, so a hook that throws or destroys the unit still
    // leaves the record behind.
    std::function<void()> onHit;
    void Hit() {
        heard.push_back("Hit@" + std::to_string(Time::frameCount()));
        if (onHit) onHit();
    }
    void End() { heard.push_back("End@" + std::to_string(Time::frameCount())); }
    void Step(int n) { heard.push_back("Step" + std::to_string(n)); }
};

// The defaults keep most rows short: in UnitController only Attack names a speed parameter and
// only Die holds its end.
AnimatorStateData State(std::string name, std::string clip, std::string speed = "", bool hold = false) {
    AnimatorStateData state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    state.speedParameter = std::move(speed);
    state.holdAtEnd = hold;
    return state;
}

// The controller most tests share, built anew at each call so that a test can damage its own copy.
AnimatorControllerData UnitController() {
    using P = AnimatorParameterType;
    AnimatorControllerData d;
    d.name = "Unit";
    d.defaultState = "Idle";
    d.parameters = {{"Attack", P::Trigger, 0}, {"GetHit", P::Trigger, 0}, {"Stun", P::Trigger, 0},
                    {"Die", P::Trigger, 0},    {"Idle", P::Trigger, 0},   {"IsRunning", P::Bool, 0},
                    {"AttackSpeed", P::Float, 1}};
    // Each clip gives its name, length in seconds, whether it loops, and its events. The events of
    // run and attack are listed out of time order on purpose: they must still fire by time.
    d.clips = {{"idle", 1.0f, true, {}},
               {"run", 0.5f, true, {{0.25f, "Step", 1}, {0.0f, "Step", 0}}},
               {"attack", 1.0f, false, {{0.875f, "End", {}}, {0.5f, "Hit", {}}}},
               {"gethit", 0.25f, false, {}},
               {"stun", 1.0f, true, {}},
               {"die", 0.5f, false, {}}};
    d.states = {State("Idle", "idle"), State("Run", "run"), State("Attack", "attack", "AttackSpeed"),
                State("GetHit", "gethit"), State("Stun", "stun"), State("Die", "die", "", true)};
    // Each row gives the source states, the excluded states, the target, the trigger and the
    // conditions. An empty source list means any state but the excluded ones: GetHit cannot start
    // from Attack or Die, while Die can start from anywhere. The last two rows have no trigger and
    // follow the IsRunning bool alone.
    d.transitions = {{{}, {"Die"}, "Attack", "Attack", {}},
                     {{}, {"Attack", "Die"}, "GetHit", "GetHit", {}},
                     {{}, {"Die"}, "Stun", "Stun", {}},
                     {{}, {}, "Die", "Die", {}},
                     {{}, {}, "Idle", "Idle", {}},
                     {{"Idle"}, {}, "Run", "", {{"IsRunning", Mode::IsTrue, 0}}},
                     {{"Run"}, {}, "Idle", "", {{"IsRunning", Mode::IsFalse, 0}}}};
    return d;
}

class AnimatorTest : public ::testing::Test {
protected:
    // With 0.125 s a frame, a clip of 1.0 s takes eight frames at normal speed.
    static EngineOptions Options() {
        EngineOptions options;
        options.fixedStep = 0.125;  // exact in binary: clip times land on frames
        return options;
    }
    void SetUp() override {
        // Clip events name their methods by string, so each name used in the controller is
        // registered here for the relay to hear it.
        auto& methods = NamedMethods::Current();
        methods.Register("Hit", &Relay::Hit);
        methods.Register("End", &Relay::End);
        methods.Register("Step", &Relay::Step);
        relay = &unit.AddComponent<Relay>();
        animator = &unit.AddComponent<Animator>(AnimatorController::Build(UnitController()));
    }
    // Initialised before unit, which needs a running engine to be created in.
    Engine engine{Options()};
    GameObject& unit = GameObject::Create("Unit");
    Relay* relay = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, AnAttackClipFiresItsEventsAtTheirTimesThenReturnsToIdle) {
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetTrigger("Attack");
    engine.RunFrame();
    EXPECT_EQ(animator->currentState(), "Attack");
    // The clip time after frame n is n x 0.125 s: Hit at 0.5 falls in frame 4 and End at 0.875 in
    // frame 7.
    engine.RunFrames(6);
    EXPECT_THAT(relay->heard, ElementsAre("Hit@4", "End@7"));
    EXPECT_EQ(animator->currentState(), "Attack");
    engine.RunFrame();  // clip time reaches 1.0: the clip is over
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, TriggersOfOneFrameApplyInCallOrderAndNoneStaysLatched) {
    struct Case {
        std::vector<std::string> triggers;
        std::string state;
    };
    // Triggers are taken one after another, each from the state the one before it led to. With
    // Attack then GetHit, the first enters Attack and the second is refused there; the other way
    // round, Attack follows GetHit. Once Die is entered, Attack and GetHit are both refused.
    const std::vector<Case> cases = {
        {{"Idle", "Attack"}, "Attack"},
        {{"Attack", "Idle"}, "Idle"},
        {{"Attack", "GetHit"}, "Attack"},  // a hit reaction never cuts an attack
        {{"GetHit", "Attack"}, "Attack"},
        {{"Attack", "Stun"}, "Stun"},
        {{"Die", "Attack", "GetHit"}, "Die"},
    };
    for (const auto& c : cases) {
        // Puts each case back to the same start, whatever state the last one ended in.
        animator->Play("Idle");
        for (const auto& t : c.triggers) animator->SetTrigger(t);
        engine.RunFrame();
        EXPECT_EQ(animator->currentState(), c.state) << ::testing::PrintToString(c.triggers);
    }
    // A GetHit refused during the attack is not kept for when the attack ends.
    animator->Play("Idle");
    animator->SetTrigger("Attack");
    engine.RunFrame();
    animator->SetTrigger("GetHit");
    // The seventh of these frames ends the attack, and the eighth would enter GetHit if the
    // trigger had been kept.
    engine.RunFrames(8);
    EXPECT_EQ(animator->currentState(), "Idle");
    // A reset trigger does not fire.
    animator->SetTrigger("Attack");
    animator->ResetTrigger("Attack");
    engine.RunFrame();
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, ACutAttackNeverFiresItsPendingEvents) {
    animator->SetTrigger("Attack");
    // Two frames bring the clip to 0.25 s, still short of Hit at 0.5.
    engine.RunFrames(2);
    // Refused during an attack, so the clip runs on to 0.375 s.
    animator->SetTrigger("GetHit");
    engine.RunFrame();
    // The next frame would reach 0.5 s and fire Hit. Nothing is heard, so the transition is taken
    // before the clip time moves on.
    animator->SetTrigger("Stun");
    engine.RunFrames(10);
    EXPECT_EQ(animator->currentState(), "Stun");
    EXPECT_TRUE(relay->heard.empty());

    animator->SetTrigger("Attack");
    engine.RunFrames(2);
    animator->SetTrigger("Die");
    // 1.25 s is well past the 0.5 s die clip, so a state that did not hold would have left by now.
    engine.RunFrames(10);
    EXPECT_EQ(animator->currentState(), "Die");  // holds its last frame
    EXPECT_TRUE(relay->heard.empty());
}

TEST_F(AnimatorTest, AttackSpeedScalesTheClipAndCrossedEventsFireInTimeOrder) {
    animator->SetFloat("AttackSpeed", 2.0f);
    animator->SetTrigger("Attack");
    engine.RunFrames(4);
    // At double speed a frame covers 0.25 s of the clip. Hit at 0.5 falls in frame 2; End at 0.875
    // lies between 0.75 and 1.0, so it fires in frame 4, the same frame that ends the clip.
    EXPECT_THAT(relay->heard, ElementsAre("Hit@2", "End@4"));
    EXPECT_EQ(animator->currentState(), "Idle");

    relay->heard.clear();
    // The id form must reach the same parameter as the name. At speed 8 one frame covers 8 x 0.125
    // = 1.0 s.
    animator->SetFloat(Animator::StringToId("AttackSpeed"), 8.0f);
    animator->SetTrigger("Attack");
    engine.RunFrame();  // the whole clip in one frame
    EXPECT_THAT(relay->heard, ElementsAre("Hit@5", "End@5"));
}

TEST_F(AnimatorTest, BoolsDriveTransitionsAndLoopingClipsRepeatTheirEvents) {
    animator->SetBool("IsRunning", true);
    engine.RunFrames(4);  // 0.5 s: one whole loop of the run clip, into the second
    EXPECT_EQ(animator->currentState(), "Run");
    // Step0 sits at time 0.0, so it fires in the first frame and again when the fourth reaches 0.5
    // s and wraps; Step1 comes at 0.25 s in between.
    EXPECT_THAT(relay->heard, ElementsAre("Step0", "Step1", "Step0"));
    animator->SetBool("IsRunning", false);
    engine.RunFrame();
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, AnInactiveAnimatorDoesNotRunAndComesBackAtItsDefaults) {
    animator->SetTrigger("Attack");
    engine.RunFrame();
    // Kept to prove, in the check further down, that the attack was really under way before the
    // unit went inactive.
    const float time = animator->stateTime();
    unit.SetActive(false);
    engine.RunFrames(20);
    EXPECT_TRUE(relay->heard.empty());
    // Going inactive drops the attack and returns to the default state, even before the unit is
    // active again.
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetBool("IsRunning", true);  // set while inactive: kept
    unit.SetActive(true);
    engine.RunFrame();
    EXPECT_EQ(animator->currentState(), "Run");
    EXPECT_GT(time, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 1.0f);
}

TEST_F(AnimatorTest, AnEventMayDeactivateOrDestroyTheUnit) {
    // Brings Hit and End into one frame, so the hook runs while End is still due.
    animator->SetFloat("AttackSpeed", 8.0f);
    relay->onHit = [this] { unit.SetActive(false); };
    animator->SetTrigger("Attack");
    engine.RunFrame();
    EXPECT_THAT(relay->heard, ElementsAre("Hit@1"));  // End, in the same frame, is not delivered

    unit.SetActive(true);
    animator->SetFloat("AttackSpeed", 8.0f);  // the deactivation reset it
    relay->heard.clear();
    std::vector<std::string> heard;
    relay->onHit = [this, &heard] {
        heard = relay->heard;  // the relay is freed at the end of the frame
        Destroy(unit);
    };
    animator->SetTrigger("Attack");
    engine.RunFrame();
    EXPECT_THAT(heard, ElementsAre("Hit@2"));
}

TEST_F(AnimatorTest, AnEventThatThrowsIsLoggedOnceAndTheClipGoesOn) {
    LogCapture log;
    animator->SetFloat("AttackSpeed", 8.0f);
    relay->onHit = [] { throw std::runtime_error("no target"); };
    animator->SetTrigger("Attack");
    engine.RunFrames(3);
    // End was crossed in the same frame but is not delivered after the throw; the clip itself
    // still finishes and leads back to Idle.
    EXPECT_THAT(relay->heard, ElementsAre("Hit@1"));
    EXPECT_TRUE(log.Contains("Animation of \"Unit\" failed: no target", LogLevel::Error));
    EXPECT_EQ(animator->currentState(), "Idle");
}

// At 60 Hz a clip's time is summed from steps that are not exact in binary: an event at t still
// fires on the first frame whose time reaches t, frame round(t x 60).
TEST(AnimatorTimeTest, AnEventFiresOnTheFirstFrameWhoseTimeReachesIt) {
    Engine engine;
    NamedMethods::Current().Register("Hit", &Relay::Hit);
    AnimatorControllerData d;
    d.name = "Long";
    d.defaultState = "Long";
    // Expected frames are time x 60: 0.8 gives 48, 1.0 gives 60, 1.7 gives 102 and 2.5 gives 150.
    // A sum of steps falling just short of the event time must not push it one frame later.
    d.clips = {{"long", 3.0f, false, {{0.8f, "Hit", {}}, {1.0f, "Hit", {}}, {1.7f, "Hit", {}}, {2.5f, "Hit", {}}}}};
    d.states = {State("Long", "long")};
    GameObject& unit = GameObject::Create("Unit");
    Relay& relay = unit.AddComponent<Relay>();
    unit.AddComponent<Animator>(AnimatorController::Build(d));
    // Stops before frame 180, where the 3.0 s clip would end.
    engine.RunFrames(170);
    EXPECT_THAT(relay.heard, ElementsAre("Hit@48", "Hit@60", "Hit@102", "Hit@150"));
}

TEST(AnimatorControllerTest, BadDataNamesTheControllerAndThePlaceAtFault) {
    AnimatorControllerData d = UnitController();
    d.states[2].clip = "atack";
    // Caught by hand because the message is checked as well, not just the exception's type.
    try {
        AnimatorController::Build(d);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr("\"Unit\""));
        EXPECT_THAT(e.what(), HasSubstr("state \"Attack\" plays the unknown clip \"atack\""));
    }
    // Fresh data each time, so that a single fault is what makes the build throw.
    d = UnitController();
    // IsRunning is a Bool parameter, and a transition's trigger has to be of the Trigger type.
    d.transitions[0].trigger = "IsRunning";
    EXPECT_THROW(AnimatorController::Build(d), std::invalid_argument);
    d = UnitController();
    // The attack clip is 1.0 s long, so an event at 2.0 could never be reached.
    d.clips[2].events[0].time = 2.0f;
    EXPECT_THROW(AnimatorController::Build(d), std::invalid_argument);
}

}  // namespace
}  // namespace host
