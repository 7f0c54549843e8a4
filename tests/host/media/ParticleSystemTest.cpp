/*
 * Checks how long a particle system reports that it is playing. Its time advances with the
 * engine's scaled frame time, and Stop or deactivation ends it early.
 */
#include "host/media/ParticleSystem.h"

#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/time/Time.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() { particles.duration = 0.5f; }

    host::Engine engine;
    host::ParticleSystem& particles = host::GameObject::Create("Fx").AddComponent<host::ParticleSystem>();
};

TEST_F(ParticleSystemTest, PlaysForItsDurationOfScaledTime) {
    particles.Play();
    // 29 frames make 0.483 s, just short of the 0.5 s duration.
    engine.RunFrames(29);
    EXPECT_TRUE(particles.isPlaying());
    engine.RunFrame();  // 30 frames of 1/60 s
    EXPECT_FALSE(particles.isPlaying());
}

TEST_F(ParticleSystemTest, StallsAtTimeScaleZeroAndRestartsOnPlay) {
    particles.Play();
    engine.RunFrames(20);
    host::Time::SetTimeScale(0.0f);
    engine.RunFrames(100);
    EXPECT_TRUE(particles.isPlaying());
    host::Time::SetTimeScale(1.0f);
    // Without the restart, 20 + 20 frames would make 0.67 s and the system would have ended;
    // counted afresh, only 0.33 s have passed.
    particles.Play();  // from the start again
    engine.RunFrames(20);
    EXPECT_TRUE(particles.isPlaying());
}

TEST_F(ParticleSystemTest, StopAndDeactivationEndIt) {
    particles.Play();
    particles.Stop();
    EXPECT_FALSE(particles.isPlaying());

    particles.Play();
    particles.gameObject().SetActive(false);
    EXPECT_FALSE(particles.isPlaying());
    particles.Play();  // an inactive one does not start
    EXPECT_FALSE(particles.isPlaying());
    // The refused start on the inactive object is not counted.
    EXPECT_EQ(particles.playCount(), 2);
}

}  // namespace
