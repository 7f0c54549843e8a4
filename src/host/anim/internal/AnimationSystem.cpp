/*
 * Keeps the list of animated components and advances those that are active once per run of the
 * frame step the constructor registers. Each component stores its own index in the list, so Remove
 * can blank its place without a search. Compact closes the gaps, but not while Run is walking the
 * list, since that would shift components under its index.
 */
#include "host/anim/internal/AnimationSystem.h"

#include "host/anim/AnimatedComponent.h"
#include "host/engine/Engine.h"
#include "host/log/GuardedCall.h"
#include "host/object/GameObject.h"
#include "host/time/Time.h"

namespace host {

AnimationSystem::AnimationSystem() {
    m_Items.reserve(64);
    m_Step = Engine::Current().AddFrameStep(FrameStep::Animation, "Animation", [this] { Run(); });
}

AnimationSystem& AnimationSystem::Current() { return Engine::Current().Local<AnimationSystem>(); }

AnimationSystem* AnimationSystem::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindLocal<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(AnimatedComponent& component) {
    if (component.m_StepIndex >= 0) return;
    component.m_StepIndex = static_cast<int>(m_Items.size());
    m_Items.push_back(&component);
    ++m_Count;
}

void AnimationSystem::Remove(AnimatedComponent& component) {
    if (component.m_StepIndex < 0) return;
    m_Items[static_cast<std::size_t>(component.m_StepIndex)] = nullptr;
    component.m_StepIndex = -1;
    --m_Count;
    // Gaps may gather until they outnumber the live components by more than 16: with 10 live, 36
    // places are left alone and 37 are compacted.
    if (!m_Running && m_Items.size() > 2 * m_Count + 16) Compact();
}

void AnimationSystem::Compact() {
    std::size_t kept = 0;
    // kept never runs ahead of the place being read, so the list can be packed in place, in order.
    for (AnimatedComponent* item : m_Items) {
        if (item == nullptr) continue;
        item->m_StepIndex = static_cast<int>(kept);
        m_Items[kept++] = item;
    }
    m_Items.resize(kept);
}

void AnimationSystem::Run() {
    m_Running = true;
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Components enabled during the step wait for the next frame.
    const std::size_t count = m_Items.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read afresh each turn, as an earlier Advance may have removed this component and left
        // null here.
        AnimatedComponent* item = m_Items[i];
        if (item == nullptr || item->gameObject().IsDestroyed() || !item->isActiveAndEnabled()) continue;
        const float dt = item->updateMode() == AnimatedComponent::UpdateMode::Normal ? scaled : unscaled;
        GuardedCall([&] { item->Advance(dt); },
                    [&] { return "Animation of \"" + item->gameObject().name() + "\" failed"; });
    }
    m_Running = false;
    if (m_Items.size() > 2 * m_Count + 16) Compact();
}

}  // namespace host
