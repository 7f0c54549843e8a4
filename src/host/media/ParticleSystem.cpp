#include "host/media/ParticleSystem.h"

#include "host/time/Time.h"

namespace host {

namespace {
// As the scheduler's timed waits: summed frame steps fall a hair short of round times.
constexpr double kTimeMargin = 1e-6;
}  // namespace

void ParticleSystem::Play() {
    if (!isActiveAndEnabled()) return;
    m_Playing = true;
    ++m_PlayCount;
    m_StartTime = Time::timeAsDouble();
}

void ParticleSystem::Update() {
    // Time since Play rather than summed steps: a Play earlier in this frame's
    // Update pass must not count this frame's step.
    if (m_Playing && Time::timeAsDouble() - m_StartTime + kTimeMargin >= duration) m_Playing = false;
}

}  // namespace host
