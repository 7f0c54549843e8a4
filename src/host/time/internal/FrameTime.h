#pragma once

#include <chrono>

#include "host/time/TimeMode.h"

namespace host {

// The engine's frame clock behind the Time facade.
class FrameTime {
public:
    // A frame that took longer than this counts as this long (a debugger stop, a slow load).
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    FrameTime(TimeMode mode, double fixedStep, int targetFrameRate);

    // Step 1 of a frame. In real-time mode it first sleeps to the target frame rate.
    void BeginFrame();

    TimeMode mode() const { return m_Mode; }
    double deltaTime() const { return m_DeltaTime; }
    double unscaledDeltaTime() const { return m_UnscaledDeltaTime; }
    double timeScale() const { return m_TimeScale; }
    void SetTimeScale(double scale);
    double time() const { return m_Time; }
    double unscaledTime() const { return m_UnscaledTime; }
    long long frameCount() const { return m_FrameCount; }
    int targetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }
    double fixedStep() const { return m_FixedStep; }

private:
    using SteadyClock = std::chrono::steady_clock;

    double NextRealStep();

    TimeMode m_Mode;
    double m_FixedStep;
    int m_TargetFrameRate;
    double m_TimeScale = 1.0;
    double m_DeltaTime = 0.0;
    double m_UnscaledDeltaTime = 0.0;
    double m_Time = 0.0;
    double m_UnscaledTime = 0.0;
    long long m_FrameCount = 0;
    // Fixed-step time is computed, not summed, so 30 steps of 1/60 s make exactly 0.5 s:
    // scaled time since the last scale change is its frame count times step times scale.
    double m_ScaledBase = 0.0;
    long long m_FramesAtScale = 0;
    bool m_HasLastFrame = false;
    SteadyClock::time_point m_LastFrame{};
};

}  // namespace host
