/*
 * Forwards each static Time call to the frame clock of the current Engine, narrowing its doubles
 * to float except in the two double forms. No time is stored here, so values change only as that
 * clock does.
 */
#include "host/time/Time.h"

#include "host/engine/Engine.h"
#include "host/scene/internal/SceneLoader.h"
#include "host/time/internal/FrameTime.h"

namespace host {

float Time::deltaTime() { return static_cast<float>(Engine::Current().time().deltaTime()); }
float Time::unscaledDeltaTime() { return static_cast<float>(Engine::Current().time().unscaledDeltaTime()); }
float Time::timeScale() { return static_cast<float>(Engine::Current().time().timeScale()); }
void Time::SetTimeScale(float scale) { Engine::Current().time().SetTimeScale(scale); }
float Time::time() { return static_cast<float>(Engine::Current().time().time()); }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().time().unscaledTime()); }
// A float near 131072 s (about 36 hours) moves in steps of 1/64 s, roughly a whole frame at 60
// frames per second; the double keeps the detail.
double Time::timeAsDouble() { return Engine::Current().time().time(); }
double Time::unscaledTimeAsDouble() { return Engine::Current().time().unscaledTime(); }
float Time::timeSinceLevelLoad() {
    Engine& engine = Engine::Current();
    // Subtracts in double and narrows last, so a short time since the load stays exact even late
    // in a long run.
    return static_cast<float>(engine.time().time() - engine.scenes().lastLoadTime());
}
long long Time::frameCount() { return Engine::Current().time().frameCount(); }
int Time::targetFrameRate() { return Engine::Current().time().targetFrameRate(); }
void Time::SetTargetFrameRate(int framesPerSecond) { Engine::Current().time().SetTargetFrameRate(framesPerSecond); }

}  // namespace host
