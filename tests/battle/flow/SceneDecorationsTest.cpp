/*
 * Runs small scene components on a real engine, frame by frame at 1/60 s, and checks what they
 * leave in transforms, animator parameters, spawned effects and the log. A test builds its objects
 * by hand, adds the component under it and usually runs one frame first, so that the start is over
 * before anything is measured. Input goes in as queued taps and keys, which the following frames
 * take up. Frame counts stand for seconds: 30 frames are 0.5 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/AngelMovement.h"
#include "battle/flow/AnimControl.h"
#include "battle/flow/AnimationTest.h"
#include "battle/flow/AutoDestroy.h"
#include "battle/flow/CameraFollower.h"
#include "battle/flow/SkeletalEventHandler.h"
#include "host/anim/Animator.h"
#include "host/anim/AnimatorController.h"
#include "host/anim/SkeletalAnimation.h"
#include "host/engine/Engine.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/media/Camera.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "host/physics/Physics2D.h"
#include "host/resources/Templates.h"
#include "host/time/Time.h"

namespace quintet {
namespace {

class SceneDecorationsTest : public ::testing::Test {
protected:
    // The engine member is built before this body runs and torn down after the destructor's body,
    // so only what happens between the two is kept off the console.
    SceneDecorationsTest() { host::Log::SetConsoleEnabled(false); }
    ~SceneDecorationsTest() override { host::Log::SetConsoleEnabled(true); }
    host::Engine engine;
};

TEST_F(SceneDecorationsTest, AutoDestroyRemovesItsObjectTwoSecondsAfterItStarts) {
    host::GameObject& object = host::GameObject::Create("Sparkle");
    object.AddComponent<AutoDestroy>();
    // A handle can still be asked after the object is destroyed, when the plain reference may no
    // longer be used.
    const host::Ref<host::GameObject> sparkle(object);
    engine.RunFrames(1);  // Start, at 1/60 s
    engine.RunFrames(118);
    EXPECT_TRUE(sparkle.IsAlive()) << "at 119/60 s, less than 2 s after its start";
    // This brings the count to 121 frames, 120 of them after the one with Start, so the full
    // 120/60 = 2 s have passed.
    engine.RunFrames(2);
    EXPECT_FALSE(sparkle.IsAlive());
}

TEST_F(SceneDecorationsTest, AngelPatrolsTheViewAndBobs) {
    host::GameObject& cameraObject = host::GameObject::Create("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -20.0f});
    // The size is half the view's height, so a 9:16 view is 2 * 9.1022 * 9 / 16 = 10.24 units
    // wide.
    cameraObject.AddComponent<host::Camera>().orthographicSize = 9.1022f;  // 10.24 units across

    const float edge = 0.45f * 10.24f;  // the viewport's 0.05 and 0.95 from the centre
    // Starting past the right edge (4.608 + 0.1) must turn the angel left and mirror it with a
    // scale of -1; starting past the left edge or in the middle sends it right.
    struct Case {
        float startX;
        bool isLeft;
        float scaleX;
        float direction;
    };
    for (const Case c : {Case{edge + 0.1f, true, -1.0f, -1.0f}, Case{-edge - 0.1f, false, 1.0f, 1.0f},
                         Case{0.0f, false, 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.startX);
        host::GameObject& object = host::GameObject::Create("Angel");
        object.transform().SetPosition({c.startX, 2.0f, 0.0f});
        AngelMovement& angel = object.AddComponent<AngelMovement>();
        engine.RunFrames(1);
        EXPECT_NEAR(angel.mostLeft, -edge, 1e-3f);
        EXPECT_NEAR(angel.mostRight, edge, 1e-3f);
        EXPECT_EQ(angel.isLeft, c.isLeft);
        EXPECT_FLOAT_EQ(object.transform().localScale().x, c.scaleX);
        // Measured after the first frame, so the distance below covers exactly 30 frames, or 0.5
        // s: 0.6 * 0.5 = 0.3 units.
        const float x0 = object.transform().position().x;
        engine.RunFrames(30);
        EXPECT_NEAR(object.transform().position().x - x0, c.direction * 0.6f * 0.5f, 2e-3f) << "0.6 a second";
        // The cases share one engine and its clock runs on between them, so the expected height is
        // computed from the clock rather than fixed. At 0.5 s, for example, it is 2 + 0.5 * 0.479
        // = 2.24.
        const float bob = 2.0f + 0.5f * std::sin(host::Time::timeSinceLevelLoad());
        EXPECT_NEAR(object.transform().position().y, bob, 0.011f) << "the bob, less one step toward its line";
        host::Destroy(object);
    }
}

TEST_F(SceneDecorationsTest, AngelWithoutACameraOnlyBobs) {
    host::GameObject& object = host::GameObject::Create("Angel");
    object.transform().SetPosition({1.0f, 0.0f, 0.0f});
    object.AddComponent<AngelMovement>();
    // One second of bobbing from height 0 reaches about 0.5 * sin(1) = 0.42, well over the 0.3
    // asked for, while x must not change at all.
    engine.RunFrames(60);
    EXPECT_FLOAT_EQ(object.transform().position().x, 1.0f);
    EXPECT_GT(object.transform().position().y, 0.3f);
}

TEST_F(SceneDecorationsTest, CameraFollowerEasesInXAndZOncePerPhysicsStep) {
    host::GameObject& target = host::GameObject::Create("Target");
    target.transform().SetPosition({10.0f, 5.0f, 4.0f});
    host::GameObject& object = host::GameObject::Create("Camera");
    object.transform().SetPosition({0.0f, 1.0f, 0.0f});
    CameraFollower& follower = object.AddComponent<CameraFollower>();
    // The follower aims this far behind the target in z, so with the target at 4 the goal is 4 -
    // 24 = -20.
    follower.CamZOffeset = 24.0f;

    engine.RunFrames(1);
    EXPECT_EQ(object.transform().position(), (host::Vector3{0.0f, 1.0f, 0.0f})) << "no target, no move";

    follower.target = &target.transform();
    host::Time::SetTimeScale(2.0f);  // two physics steps a frame
    engine.RunFrames(1);
    const float t = 4.0f * host::Physics2D::fixedDeltaTime();
    float x = 0.0f;
    float z = 0.0f;
    // The expected path is stepped just as the follower should move, each step covering the
    // fraction t of what is left. Two steps give x = 20t - 10t * t, which differs from the 20t of
    // one double step, so easing once per frame would be caught.
    for (int step = 0; step < 2; ++step) {
        x += (10.0f - x) * t;
        z += (4.0f - 24.0f - z) * t;
    }
    EXPECT_NEAR(object.transform().position().x, x, 1e-5f);
    // The target's height is 5, yet y keeps its own starting value.
    EXPECT_FLOAT_EQ(object.transform().position().y, 1.0f);
    EXPECT_NEAR(object.transform().position().z, z, 1e-5f);

    // An uncapped fraction would overshoot the goal; with the cap, one frame lands exactly on x =
    // 10 and z = -20.
    follower.helpCameraFollowFaster = 1000.0f;  // the ease is capped at the whole way
    engine.RunFrames(1);
    EXPECT_NEAR(object.transform().position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(object.transform().position().z, -20.0f, 1e-5f);
}

// Holds just what the trial uses: an Attack trigger, an AttackSpeed float that starts at 1, and
// one state playing the only clip.
std::shared_ptr<const host::AnimatorController> AttackController() {
    host::AnimatorControllerData data;
    data.name = "Trial";
    data.parameters = {{"Attack", host::AnimatorParameterType::Trigger, 0.0f},
                       {"AttackSpeed", host::AnimatorParameterType::Float, 1.0f}};
    data.clips = {{"idle", 1.0f, true, {}}};
    data.states = {{"Idle", "idle", 1.0f, "", "", false}};
    return host::AnimatorController::Build(data);
}

TEST_F(SceneDecorationsTest, AnimationTestTakesTheSpeedFromThePressesWithinItsLimits) {
    engine.KeepTestRecords();
    // The speed is the number of presses per second. 30 frames are 0.5 s, hence 2; 6 frames would
    // give 10 and are cut to 5; 90 frames would give 0.67 and are raised to 1.
    struct Case {
        int framesBetween;
        float speed;
    };
    // 0.1 s is above the ceiling, 1.5 s below the floor.
    for (const Case c : {Case{30, 2.0f}, Case{6, 5.0f}, Case{90, 1.0f}}) {
        SCOPED_TRACE(c.framesBetween);
        host::GameObject& object = host::GameObject::Create("Trial");
        host::Animator& animator = object.AddComponent<host::Animator>(AttackController());
        AnimationTest& trial = object.AddComponent<AnimationTest>();
        trial.m_Animator = &animator;
        // Opened before the first frame so that the line for the starting speed is caught too; it
        // makes up the three together with the two presses.
        host::LogCapture log;
        engine.RunFrames(1);
        EXPECT_FLOAT_EQ(trial.m_AttackSpeed, 1.0f) << "a start below 1 is raised to the floor";

        host::Input::QueueTap({100.0f, 100.0f});
        engine.RunFrames(1);
        EXPECT_FLOAT_EQ(animator.GetFloat("AttackSpeed"), 1.0f) << "the first press gives no rhythm";
        // The frame that takes the second tap counts toward the gap, so one frame fewer is run
        // here.
        engine.RunFrames(c.framesBetween - 1);
        host::Input::QueueTap({100.0f, 100.0f});
        engine.RunFrames(1);
        EXPECT_NEAR(animator.GetFloat("AttackSpeed"), c.speed, 1e-4f);
        EXPECT_NEAR(trial.m_AttackSpeed, c.speed, 1e-4f);
        // The first press already sets off an attack, though it has no earlier press to take a
        // speed from.
        EXPECT_EQ(std::count(animator.triggersSet().begin(), animator.triggersSet().end(), "Attack"), 2);
        EXPECT_EQ(log.Count("Attack Speed "), 3u) << "each speed applied is logged";
        // A trial left in the scene would hear the next case's taps as well and add its lines to
        // that case's log.
        host::Destroy(object);
    }
}

// Both animations last 0.5 s. The attack carries one event, while the skill carries a second one
// that the handler is not meant to react to.
std::shared_ptr<const host::SkeletalModelData> TrialModel() {
    auto data = std::make_shared<host::SkeletalModelData>();
    data->name = "Trial";
    data->skins = {"1"};
    data->animations = {{"attack", 0.5f, {{0.25f, "Hit", 0, 0.0f, ""}}},
                        {"skill", 0.5f, {{0.1f, "Skill", 0, 0.0f, ""}, {0.2f, "Other", 0, 0.0f, ""}}}};
    return data;
}

TEST_F(SceneDecorationsTest, SkeletalEventsSpawnTheirEffectsAndTracksAreLogged) {
    int attacks = 0;
    int skills = 0;
    // The builder runs when a copy is made, not when the template is looked up, so the counters
    // give the number of effects spawned.
    host::Templates::Register("AttackFx", [&](host::GameObject&) { ++attacks; });
    host::Templates::Register("SkillFx", [&](host::GameObject&) { ++skills; });
    host::GameObject& object = host::GameObject::Create("Model");
    object.transform().SetPosition({2.0f, 1.0f, 0.0f});
    object.AddComponent<host::SkeletalAnimation>(TrialModel()).Initialize();
    SkeletalEventHandler& handler = object.AddComponent<SkeletalEventHandler>();
    handler.attack_fx = host::Templates::Find("AttackFx");
    handler.skill_fx = host::Templates::Find("SkillFx");
    AnimControl& control = object.AddComponent<AnimControl>();
    control.atkAnimationName_1 = "attack";
    control.skillAnimationName_1 = "skill";
    host::LogCapture log;
    engine.RunFrames(1);

    host::Input::QueueKeyDown(host::KeyCode::Q);
    // 40 frames are 0.67 s, enough to pass the event at 0.25 s and the end of the animation at 0.5
    // s.
    engine.RunFrames(40);
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(skills, 0);
    EXPECT_TRUE(log.Contains("track 0 started a new animation."));
    host::Input::QueueKeyUp(host::KeyCode::Q);
    host::Input::QueueKeyDown(host::KeyCode::Space);
    engine.RunFrames(40);
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(skills, 1) << "an event of another name spawns nothing";
    EXPECT_TRUE(log.Contains("An animation ended!"));

    host::Destroy(handler);
    // Lets the destruction take effect before the attack is played again. The call below goes
    // straight to the control, so the same animation runs with its event but without a listener.
    engine.RunFrames(1);
    control.attack_1();
    engine.RunFrames(40);
    EXPECT_EQ(attacks, 1) << "a removed handler no longer hears the model";
}

}  // namespace
}  // namespace quintet
