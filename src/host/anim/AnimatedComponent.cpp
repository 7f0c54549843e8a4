/*
 * Joins and leaves the frame's animation step with the component's enabled state; leaving, unlike
 * joining, allows for a system that no longer exists.
 */
#include "host/anim/AnimatedComponent.h"

#include "host/anim/internal/AnimationSystem.h"

namespace host {

AnimatedComponent::~AnimatedComponent() {
    if (m_StepIndex < 0) return;
    if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(*this);
}

void AnimatedComponent::OnEnable() { AnimationSystem::Current().Add(*this); }

void AnimatedComponent::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(*this);
}

}  // namespace host
