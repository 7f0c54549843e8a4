/*
 * Checks the easing curves at their ends and at values worked out by hand, then the damped follow
 * motion step by step. Curves are pure functions of t, while SmoothDamp carries its speed from
 * call to call in a variable the caller keeps.
 */
#include "host/tween/Ease.h"

#include <gtest/gtest.h>

#include "host/tween/SmoothDamp.h"

namespace host {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndHasItsName) {
    // Walks the enum by number, so Flash has to stay the last value and the values must have no
    // gaps; a curve placed after it would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::Flash); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << EaseName(ease);
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << EaseName(ease);
        Ease parsed = Ease::Linear;
        EXPECT_TRUE(ParseEase(EaseName(ease), parsed));
        EXPECT_EQ(parsed, ease);
    }
    Ease unknown = Ease::Linear;
    EXPECT_FALSE(ParseEase("InOutWobble", unknown));
}

TEST(EaseTest, CurvesTakeTheirShapes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked values: InOutQuad at 0.75 is 1 - 2 x 0.25 x 0.25 = 0.875, and InExpo at 0.5 is 2 to
    // the power -5 = 0.03125. InOut curves are symmetric about the middle, so the results at 0.25
    // and 0.75 add up to 1, also where Back overshoots.
    const Case cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::Flash, 0.5f, 0.5f},
        // the standard InOut forms of Back (overshoot x 1.525) and Elastic (period x 1.5)
        {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InOutBack, 0.75f, 1.0996818f},
        {Ease::InOutElastic, 0.25f, 0.0119694f}, {Ease::InOutElastic, 0.4f, -0.1174616f},
        {Ease::InOutElastic, 0.6f, 1.1174616f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " " << c.t;
    EaseParameters twice;
    // Three strokes of a third each: the top is at 1/3, zero at 2/3, and the end is at the top
    // again.
    twice.flashes = 2;  // up, down, up in equal strokes
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f / 3.0f, twice), 1.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 2.0f / 3.0f, twice), 0.0f, 1e-5f);
}

TEST(SmoothDampTest, ItSettlesOnTheTargetWithoutPassingIt) {
    Vector3 position{0, 0, 0};
    Vector3 velocity{};
    const Vector3 target{2, -1, 0};
    float previous = (target - position).Magnitude();
    // Two seconds of frames. The distance may never grow, which would mean the target was passed.
    for (int frame = 0; frame < 120; ++frame) {
        position = SmoothDamp(position, target, velocity, 0.35f, 1.0f / 60.0f);
        const float distance = (target - position).Magnitude();
        EXPECT_LE(distance, previous + 1e-6f);
        previous = distance;
    }
    EXPECT_LT(previous, 0.02f);
    float v = 0.0f;
    float x = 0.0f;
    // The last argument limits the speed to 2. Six seconds at that speed could cover 12, so
    // staying at or below 10 shows that it stops at the target.
    for (int frame = 0; frame < 60; ++frame) x = SmoothDamp(x, 10.0f, v, 1.0f, 0.1f, 2.0f);
    EXPECT_LE(x, 10.0f);
    EXPECT_LE(v, 2.0f + 1e-4f);
}

}  // namespace
}  // namespace host
