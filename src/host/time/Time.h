#pragma once

namespace host {

// Frame time of the live Engine. Times are seconds; the frame count is 0 before the first frame.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float unscaledTime();
    // Double-precision forms, for long runs.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static long long frameCount();
    // Scaled seconds since the last single scene load activated (since the engine began before any).
    static float timeSinceLevelLoad();
    // Real-time mode sleeps to it; in fixed-step mode every frame stays one fixed step.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace host
