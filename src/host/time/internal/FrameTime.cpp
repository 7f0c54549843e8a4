/*
 * Advances scaled and unscaled time once per BeginFrame. Fixed-step mode computes both totals from
 * frame counts, while real-time mode measures the step with a steady clock and sums it. A scale
 * change affects the step from the next BeginFrame on.
 */
#include "host/time/internal/FrameTime.h"

#include <algorithm>
#include <thread>

#include "host/log/Log.h"

namespace host {

FrameTime::FrameTime(TimeMode mode, double fixedStep, int targetFrameRate)
    : m_Mode(mode), m_FixedStep(fixedStep > 0.0 ? fixedStep : 1.0 / 60.0), m_TargetFrameRate(targetFrameRate) {}

void FrameTime::SetTimeScale(double scale) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with
    // negative values.
    if (!(scale >= 0.0)) {
        Log::Error("Time scale must be 0 or more; kept " + std::to_string(m_TimeScale));
        return;
    }
    m_TimeScale = scale;
    // Time so far becomes the new base and the count restarts; otherwise the new scale would apply
    // to frames already run. After 30 frames of 1/60 s at scale 1, 30 more at 0.5 give 0.5 + 0.25
    // = 0.75 s.
    m_ScaledBase = m_Time;
    m_FramesAtScale = 0;
}

double FrameTime::NextRealStep() {
    const double target = m_TargetFrameRate > 0 ? 1.0 / m_TargetFrameRate : 0.0;
    if (!m_HasLastFrame) {
        m_HasLastFrame = true;
        m_LastFrame = SteadyClock::now();
        // The first frame has no earlier one to measure from, so it takes the nominal step without
        // sleeping.
        return target > 0.0 ? target : m_FixedStep;
    }
    if (target > 0.0) {
        // Counted from the last frame's start, so work already done shortens the sleep; if the
        // moment has passed, there is no wait.
        const auto due = m_LastFrame + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(target));
        std::this_thread::sleep_until(due);
    }
    const auto now = SteadyClock::now();
    const double elapsed = std::chrono::duration<double>(now - m_LastFrame).count();
    m_LastFrame = now;
    // m_LastFrame already holds the real time, so the excess of a long frame is dropped, not
    // carried into the next.
    return std::min(elapsed, kMaximumDeltaTime);
}

void FrameTime::BeginFrame() {
    ++m_FrameCount;
    if (m_Mode == TimeMode::FixedStep) {
        m_UnscaledDeltaTime = m_FixedStep;
        m_DeltaTime = m_FixedStep * m_TimeScale;
        ++m_FramesAtScale;
        m_Time = m_ScaledBase + static_cast<double>(m_FramesAtScale) * m_FixedStep * m_TimeScale;
        m_UnscaledTime = static_cast<double>(m_FrameCount) * m_FixedStep;
        return;
    }
    m_UnscaledDeltaTime = NextRealStep();
    m_DeltaTime = m_UnscaledDeltaTime * m_TimeScale;
    m_Time += m_DeltaTime;
    m_UnscaledTime += m_UnscaledDeltaTime;
}

}  // namespace host
