/*
 * Runs tweens on real objects inside an engine, frame by frame, and checks positions, completion
 * callbacks and what ends a tween early. Tweens are made through static calls that return a
 * handle, and the engine advances them as its frames run. They stay tied to their target:
 * deactivating or destroying it ends them without a completion. The last test plays a tween set up
 * as a component, which starts when its object is enabled.
 */
#include "host/tween/Tweens.h"
#include "host/tween/TweenAnimation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/render/SpriteRenderer.h"
#include "host/time/Time.h"

namespace host {
namespace {

using ::testing::ElementsAre;

// A quarter second is exact in binary, so positions come out exact and a one-second tween takes
// four frames.
EngineOptions QuarterSteps() {
    EngineOptions options;
    options.fixedStep = 0.25;
    return options;
}

// Writes what it sees of its object's x in LateUpdate.
class Watcher : public Component {
public:
    std::vector<float> seen;
    std::function<void()> onUpdate;
    void Update() override {
        // The hook is emptied before it is called, so it runs in one frame only.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override { seen.push_back(transform().position().x); }
};

TEST(TweensTest, ATweenMovesFromTheNextFrameAndEndsWhenItsTimeIsReached) {
    Engine engine(QuarterSteps());
    GameObject& icon = GameObject::Create("Icon");
    std::vector<long long> completed;
    Tweens::Move(icon.transform(), {4, 2, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        completed.push_back(Time::frameCount());
    });
    // Two of four frames: half of the way to (4, 2).
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(icon.transform().position().x, 2.0f);
    EXPECT_FLOAT_EQ(icon.transform().position().y, 1.0f);
    // Runs one frame past the end, so a second completion would show up in the list.
    engine.RunFrames(3);
    EXPECT_THAT(completed, ElementsAre(4));
    EXPECT_EQ(icon.transform().position(), (Vector3{4, 2, 0}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // Made during a frame: it first moves in the next one, so a 0.5 s tween ends 0.5 s later.
    auto& watcher = icon.AddComponent<Watcher>();
    // Five frames have passed, so this runs in frame 6. The tween moves first in frame 7 and ends
    // in frame 8, which gives x = 4, 4.5, 5 and 5 over the four frames.
    watcher.onUpdate = [&] {
        Tweens::MoveX(icon.transform(), 5.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
            completed.push_back(Time::frameCount());
        });
    };
    engine.RunFrames(4);
    EXPECT_THAT(completed, ElementsAre(4, 8));
    EXPECT_THAT(watcher.seen, ElementsAre(4.0f, 4.5f, 5.0f, 5.0f));
}

// At 60 Hz the frame time is not exact in binary: a tween of d seconds (after its delay) still
// ends on frame round((delay + d) x 60), not one late.
TEST(TweensTest, ATweenEndsOnTheFrameItsTimeIsReachedAtSixtyHertz) {
    Engine engine;
    GameObject& icon = GameObject::Create("Icon");
    struct Case {
        float duration;
        float delay;
        long long frame;
    };
    const Case cases[] = {{0.8f, 0.0f, 48}, {1.0f, 0.0f, 60}, {1.5f, 0.0f, 90}, {2.0f, 0.0f, 120},
                          {2.5f, 0.0f, 150}, {1.0f, 0.5f, 90}, {0.7f, 1.1f, 108}};
    std::vector<long long> completed(std::size(cases), 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The index is captured by value, because the callbacks run long after the loop has moved
        // on. The tweens all write the same x, but only their completion frames are compared.
        Tweens::MoveX(icon.transform(), 1.0f, cases[i].duration).SetDelay(cases[i].delay).OnComplete([&, i] {
            completed[i] = Time::frameCount();
        });
    }
    // Past the latest expected end, frame 150.
    engine.RunFrames(160);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(completed[i], cases[i].frame) << cases[i].duration << " s after " << cases[i].delay << " s";
    }
}

TEST(TweensTest, ScaledTweensStallAtTimeScaleZeroAndLateOnesRunAfterLateUpdate) {
    Engine engine(QuarterSteps());
    GameObject& popup = GameObject::Create("Popup");
    GameObject& unit = GameObject::Create("Unit");
    auto& watcher = popup.AddComponent<Watcher>();
    Time::SetTimeScale(0.0f);
    Tweens::MoveX(unit.transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    // The true lets this tween ignore the time scale, so it moves while the other one stands
    // still.
    Tweens::MoveX(popup.transform(), 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(TweenUpdate::Late, true);
    engine.RunFrames(3);
    EXPECT_FLOAT_EQ(unit.transform().position().x, 0.0f);
    // LateUpdate reads the value before the late tweens of its frame.
    EXPECT_THAT(watcher.seen, ElementsAre(0.0f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(popup.transform().position().x, 1.0f);
    Time::SetTimeScale(1.0f);
    // One quarter step from zero: the stalled time is not made up for.
    engine.RunFrame();
    EXPECT_FLOAT_EQ(unit.transform().position().x, 0.25f);
}

TEST(TweensTest, ATweenEndsWithItsTargetWithoutItsCompletion) {
    Engine engine(QuarterSteps());
    enum class End { Deactivate, DeactivateParent, Respawn, Destroy, Kill };
    for (const End end : {End::Deactivate, End::DeactivateParent, End::Respawn, End::Destroy, End::Kill}) {
        GameObject& parent = GameObject::Create("Parent");
        GameObject& card = GameObject::Create("Card", &parent.transform());
        int completions = 0;
        const Tween tween = Tweens::Move(card.transform(), {1, 1, 0}, 1.0f).OnComplete([&] { ++completions; });
        // One frame of four, so the tween is under way when it is cut off.
        engine.RunFrame();
        switch (end) {
            case End::Deactivate: card.SetActive(false); break;
            case End::DeactivateParent: parent.SetActive(false); break;
            case End::Respawn: card.NewGeneration(); break;
            // Destroying the parent takes the card with it.
            case End::Destroy: Destroy(parent); break;
            case End::Kill: EXPECT_EQ(Tweens::Kill(card), 1); break;
        }
        EXPECT_FALSE(tween.IsActive());
        // Two seconds, twice the tween's length, so a completion that was merely late would be
        // counted.
        engine.RunFrames(8);
        EXPECT_EQ(completions, 0);
        // After Destroy both references point to freed objects and must not be used. In the other
        // cases the card is still short of x = 1, so the tween did not jump to its end when it was
        // stopped.
        if (end != End::Destroy) {
            card.SetActive(true);
            parent.SetActive(true);
            EXPECT_LT(card.transform().position().x, 1.0f);
            Destroy(parent);
        }
    }
    // An inactive target gets no tween at all.
    GameObject& off = GameObject::Create("Off");
    off.SetActive(false);
    EXPECT_FALSE(Tweens::Move(off.transform(), {1, 0, 0}, 1.0f).IsActive());
}

TEST(TweensTest, AxesComposeAndRelativeLoopsTurnOnAndOn) {
    Engine engine(QuarterSteps());
    GameObject& icon = GameObject::Create("Icon");
    // Two tweens on one position: each writes its own axis and leaves the other's value alone.
    Tweens::MoveY(icon.transform(), 2.0f, 1.0f).SetEase(Ease::InBack);
    Tweens::MoveX(icon.transform(), 3.0f, 1.0f).SetEase(Ease::InQuad);
    Tweens::LocalRotate(icon.transform(), {0, 0, 360}, 0.5f)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Incremental);
    engine.RunFrame();
    // InQuad at a quarter of the time is 0.25 x 0.25 = 0.0625 of the way.
    EXPECT_FLOAT_EQ(icon.transform().position().x, 3.0f * 0.0625f);
    EXPECT_LT(icon.transform().position().y, 0.0f);  // the in-back ease pulls back first
    // A turn of 360 degrees takes two frames, so one frame gives 180. The second loop goes on from
    // 360, which gives 540 after three frames and 720 after four; the angle is not wrapped.
    EXPECT_FLOAT_EQ(icon.transform().localEulerAngles().z, 180.0f);
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(icon.transform().localEulerAngles().z, 540.0f);
    engine.RunFrame();
    EXPECT_EQ(icon.transform().position(), (Vector3{3, 2, 0}));
    EXPECT_FLOAT_EQ(icon.transform().localEulerAngles().z, 720.0f);
}

TEST(TweensTest, PathsRunThroughTheirPointsAtAnEvenSpeed) {
    Engine engine(QuarterSteps());
    GameObject& icon = GameObject::Create("Icon");
    icon.transform().SetPosition({0, 0, 7});
    // The doubled end points make stretches of no length, which must cost no time. The path is 4
    // units long, so each quarter step covers 1 unit.
    const std::vector<Vector3> corner = {{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {2, 2, 0}};
    Tweens::Path(icon.transform(), corner, 1.0f, PathType::Linear, PathMode::TopDown2D).SetEase(Ease::Linear);
    engine.RunFrame();
    EXPECT_EQ(icon.transform().position(), (Vector3{1, 0, 7}));  // top-down: z stays
    engine.RunFrame();
    EXPECT_EQ(icon.transform().position(), (Vector3{2, 0, 7}));
    engine.RunFrames(2);
    EXPECT_EQ(icon.transform().position(), (Vector3{2, 2, 7}));

    TweenPath curve;
    curve.Build({{0, 0, 0}, {1, 1, 0}, {2, 0, 1}}, PathType::CatmullRom, 10);
    EXPECT_EQ(curve.At(0.0f), (Vector3{0, 0, 0}));
    EXPECT_EQ(curve.At(1.0f), (Vector3{2, 0, 1}));
    bool passesTheMiddle = false;
    for (int i = 0; i <= 100; ++i) {
        const Vector3 p = curve.At(static_cast<float>(i) / 100.0f);
        // The samples need not hit the point exactly, so coming within 0.02 of it counts.
        passesTheMiddle |= (p - Vector3{1, 1, 0}).Magnitude() < 0.02f;
    }
    EXPECT_TRUE(passesTheMiddle);
}

TEST(TweensTest, AFadeTweensARegisteredPropertyAndUnknownOnesGiveNoTween) {
    Engine engine(QuarterSteps());
    GameObject& coin = GameObject::Create("Coin");
    auto& sprite = coin.AddComponent<SpriteRenderer>();
    Tweens::Fade(sprite, 0.0f, 0.5f).SetEase(Ease::Linear);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(sprite.color().a, 0.5f);
    // Fading changes the alpha alone; red keeps its value.
    EXPECT_FLOAT_EQ(sprite.color().r, 1.0f);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(sprite.color().a, 0.0f);
    // No property of that name is registered for the sprite, so the returned handle is inactive.
    EXPECT_FALSE(Tweens::To(sprite, "size", TweenValue::Of(1), 1.0f).IsActive());
}

TEST(TweensTest, ATweenOfADestroyedComponentEndsWithIt) {
    Engine engine(QuarterSteps());
    GameObject& coin = GameObject::Create("Coin");
    auto& sprite = coin.AddComponent<SpriteRenderer>();
    int completions = 0;
    const Tween fade = Tweens::Fade(sprite, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    engine.RunFrame();
    // Only the component goes; its object stays alive.
    Destroy(sprite);
    engine.RunFrames(8);  // the component is freed at the first frame's end; nothing may touch it after
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST(TweensTest, PauseHoldsATweenAndCompleteJumpsToItsEnd) {
    Engine engine(QuarterSteps());
    GameObject& icon = GameObject::Create("Icon");
    Tween tween = Tweens::MoveX(icon.transform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(icon.transform().position().x, 0.0f);  // still in its delay
    // The first quarter second went into the delay, so this frame is the first to move x, to 0.25.
    engine.RunFrame();
    tween.Pause();
    engine.RunFrames(3);
    EXPECT_FLOAT_EQ(icon.transform().position().x, 0.25f);
    EXPECT_FALSE(tween.IsPlaying());
    bool done = false;
    tween.OnComplete([&] { done = true; });
    // Works on a paused tween too: the end value is written and the callback runs within the call,
    // without another frame.
    tween.Complete();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(icon.transform().position().x, 1.0f);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST(TweenAnimationTest, AnAuthoredTweenPlaysPausesAndStartsOverAfterADeactivation) {
    Engine engine(QuarterSteps());
    GameObject& glow = GameObject::Create("Glow");
    // Inactive while the component is added and filled in; otherwise it could start before its
    // fields are set.
    glow.SetActive(false);
    auto& animation = glow.AddComponent<TweenAnimation>();
    animation.kind = TweenAnimationKind::Scale;
    animation.endValue = {2, 2, 2};
    animation.duration = 1.0f;
    animation.ease = Ease::Linear;
    // Minus one repeats without end, and Yoyo runs every second loop backwards.
    animation.loops = -1;
    animation.loopType = LoopType::Yoyo;
    glow.SetActive(true);  // plays when enabled
    // Two of four frames from scale 1 to 2 give 1.5.
    engine.RunFrames(2);
    EXPECT_TRUE(animation.isPlaying());
    EXPECT_FLOAT_EQ(glow.transform().localScale().x, 1.5f);
    animation.Pause();
    engine.RunFrames(2);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FLOAT_EQ(glow.transform().localScale().x, 1.5f);
    // Goes on from where it was paused: two frames up to 2, then two back down to 1.5.
    animation.Play();
    engine.RunFrames(4);  // up to 2 and half-way back
    EXPECT_FLOAT_EQ(glow.transform().localScale().x, 1.5f);

    glow.SetActive(false);
    EXPECT_FALSE(animation.isPlaying());
    glow.SetActive(true);  // from the scale it had before its first play
    // One frame from scale 1 gives 1.25. Starting from the 1.5 it was left at would give 1.625.
    engine.RunFrame();
    EXPECT_FLOAT_EQ(glow.transform().localScale().x, 1.25f);
}

}  // namespace
}  // namespace host
