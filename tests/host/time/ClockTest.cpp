/*
 * Checks the date helpers and the two sources behind the clock: a simulated one, driven by frames,
 * and the device's local time. The options have to be filled in before the engine is built from
 * them.
 */
#include "host/time/Clock.h"

#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/time/Time.h"

namespace host {
namespace {

TEST(ClockTest, DateHelpers) {
    const DateTime newYear = MakeDateTime(2024, 12, 31, 23, 59, 30);
    // 23:59:30 plus 45.5 seconds is 00:00:15.5, so day, month and year all roll over.
    const DateTime later = AddSeconds(newYear, 45.5);
    EXPECT_DOUBLE_EQ(SecondsBetween(newYear, later), 45.5);
    EXPECT_EQ(std::chrono::floor<std::chrono::days>(later), std::chrono::local_days{std::chrono::year{2025} / 1 / 1});
    // 2024 is a leap year: 29 February lies between, which makes two days.
    EXPECT_DOUBLE_EQ(SecondsBetween(MakeDateTime(2024, 2, 28), MakeDateTime(2024, 3, 1)), 2 * 86400.0);
}

TEST(ClockTest, SimulatedClockFollowsUnscaledFrameTime) {
    EngineOptions options;
    options.clockStart = MakeDateTime(2024, 5, 1, 8, 0, 0);
    Engine engine(options);
    EXPECT_TRUE(Clock::IsSimulated());
    EXPECT_EQ(Clock::Now(), options.clockStart);
    // Stops scaled time, yet 60 frames of 1/60 s still move the clock by one second.
    Time::SetTimeScale(0.0f);
    engine.RunFrames(60);
    EXPECT_NEAR(SecondsBetween(options.clockStart, Clock::Now()), 1.0, 1e-5);

    Clock::Advance(3600);
    EXPECT_NEAR(SecondsBetween(options.clockStart, Clock::Now()), 3601.0, 1e-5);
    const DateTime midnight = MakeDateTime(2024, 5, 2);
    Clock::Set(midnight);
    EXPECT_EQ(Clock::Now(), midnight);
}

TEST(ClockTest, RealClockIsTheDevicesLocalTime) {
    EngineOptions options;
    options.realClock = true;
    Engine engine(options);
    EXPECT_FALSE(Clock::IsSimulated());
    // The two readings are taken at different moments, so they may differ slightly.
    EXPECT_LT(std::abs(SecondsBetween(RealLocalNow(), Clock::Now())), 2.0);
    Clock::Advance(10);  // switches to the simulated clock from now
    EXPECT_TRUE(Clock::IsSimulated());
    EXPECT_NEAR(SecondsBetween(RealLocalNow(), Clock::Now()), 10.0, 2.0);
}

}  // namespace
}  // namespace host
