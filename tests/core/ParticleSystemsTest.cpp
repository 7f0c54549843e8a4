/*
 * Checks that playing a group of particle systems starts the live ones even when its list also
 * holds a destroyed entry and a null.
 */
#include "core/ParticleSystems.h"

#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/object/GameObject.h"

using namespace quintet;

namespace {

TEST(ParticleSystemsTest, PlaysEverySystemThatStillExists) {
    host::Engine engine;
    host::GameObject& burst = host::GameObject::Create("Burst");
    auto& group = burst.AddComponent<ParticleSystems>();
    auto& a = host::GameObject::Create("a", &burst.transform()).AddComponent<host::ParticleSystem>();
    auto& b = host::GameObject::Create("b", &burst.transform()).AddComponent<host::ParticleSystem>();
    host::GameObject& gone = host::GameObject::Create("gone", &burst.transform());
    // The dead entry sits between a and b, so b plays only if the loop skips it and goes on.
    group.m_ParticleSystems = {&a, &gone.AddComponent<host::ParticleSystem>(), &b, nullptr};
    host::Destroy(gone);
    // Frees the destroyed object, so that play() meets a link whose target is really gone and not
    // just marked.
    engine.RunFrame();

    group.play();
    EXPECT_TRUE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
}

}  // namespace
