/*
 * Checks frame timing in two modes. Fixed steps run through the engine and give exact times, while
 * real time runs on a bare FrameTime object and is measured against a steady clock within loose
 * bounds.
 */
#include "host/time/internal/FrameTime.h"

#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/time/Time.h"

namespace host {
namespace {

TEST(FrameTimeTest, FixedStepFramesAndTimeScale) {
    Engine engine;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    engine.RunFrames(30);
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_EQ(Time::timeAsDouble(), 0.5);  // exact, not a sum of rounded steps
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);

    // With scale 0 the scaled time stays at 0.5 while unscaled time runs on: 60 frames in all make
    // 1.0.
    Time::SetTimeScale(0.0f);
    engine.RunFrames(30);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_EQ(Time::timeAsDouble(), 0.5);
    EXPECT_EQ(Time::unscaledTimeAsDouble(), 1.0);

    // 15 frames at double speed add 15 / 60 x 2 = 0.5 to the scaled time.
    Time::SetTimeScale(2.0f);
    engine.RunFrames(15);
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 1.0);
}

TEST(FrameTimeTest, NegativeTimeScaleIsRefused) {
    Engine engine;
    // A value other than the normal 1, so a refused change can be told from a reset.
    Time::SetTimeScale(0.5f);
    LogCapture capture;
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(capture.Contains("Time scale", LogLevel::Error));
}

TEST(FrameTimeTest, RealTimeSleepsToTheTargetFrameRate) {
    // The last argument is the target rate: 100 frames per second means 10 ms for a frame.
    FrameTime time(TimeMode::RealTime, 1.0 / 60.0, 100);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 6; ++i) time.BeginFrame();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(elapsed, 0.045);  // five waits of 10 ms after the first frame
    EXPECT_GT(time.unscaledDeltaTime(), 0.0);
    EXPECT_LE(time.unscaledDeltaTime(), FrameTime::kMaximumDeltaTime);
    // Six frames of 10 ms. The wide margin allows for a busy machine that sleeps longer than
    // asked.
    EXPECT_NEAR(time.unscaledTime(), 0.06, 0.05);
}

}  // namespace
}  // namespace host
