/*
 * Start subscribes to the model's animation and keeps the listener ids; each matching event then
 * spawns an effect, and OnDestroy uses the ids to unsubscribe.
 */
#include "battle/flow/SkeletalEventHandler.h"

#include <string>

#include "host/anim/SkeletalAnimation.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/resources/Templates.h"

namespace quintet {

void SkeletalEventHandler::Start() {
    host::SkeletalAnimation* animation = gameObject().GetComponent<host::SkeletalAnimation>();
    // Without an animation m_Animation stays empty, so OnDestroy has nothing to remove.
    if (animation == nullptr) return;
    m_Animation = animation;
    // This callback captures the handler itself, so it must not stay subscribed after the handler
    // is gone.
    m_EventListener = animation->onEvent.Add([this](const host::TrackEntry&, const host::SkeletalEventData& e) {
        // If both names are equal, only the attack effect appears, because the skill name is
        // tested second.
        if (e.name == attackEventName) Spawn(attack_fx);
        else if (e.name == skillEventName) Spawn(skill_fx);
    });
    m_StartListener = animation->onStart.Add([](const host::TrackEntry& entry) {
        host::Log::Info("track " + std::to_string(entry.trackIndex) + " started a new animation.");
    });
    m_EndListener = animation->onEnd.Add([](const host::TrackEntry&) { host::Log::Info("An animation ended!"); });
}

void SkeletalEventHandler::OnDestroy() {
    // The model may outlive this handler (a handler removed on its own), so it forgets us.
    if (host::SkeletalAnimation* animation = m_Animation.Get()) {
        animation->onEvent.Remove(m_EventListener);
        animation->onStart.Remove(m_StartListener);
        animation->onEnd.Remove(m_EndListener);
    }
}

void SkeletalEventHandler::Spawn(const host::Template* effect) {
    // An effect left unset is simply not shown.
    if (effect == nullptr) return;
    const host::Transform& at = transform();
    host::Instantiate(*effect, at.position(), at.rotation());
}

}  // namespace quintet
