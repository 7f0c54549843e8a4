/*
 * Routes key presses and the public actions through Play, which puts one clip on track 0 and keeps
 * the entry it returns. Start has to find the skeletal component first; without one, Play returns
 * early and the actions do nothing.
 */
#include "battle/flow/AnimControl.h"

#include "host/anim/SkeletalAnimation.h"
#include "host/input/Input.h"
#include "host/object/GameObject.h"

namespace quintet {

void AnimControl::Start() {
    skeletonAnimation = gameObject().GetComponent<host::SkeletalAnimation>();
    if (skeletonAnimation != nullptr) animationState = skeletonAnimation->GetCurrent(0);
}

void AnimControl::Update() {
    if (host::Input::GetKeyDown(host::KeyCode::Q)) attack_1();
    if (host::Input::GetKeyDown(host::KeyCode::Space)) skill_1();
}

void AnimControl::Play(const std::string& animation, bool loop) {
    if (skeletonAnimation == nullptr) return;
    // Each call replaces the stored entry, because the previous one is valid only until the track
    // changes.
    animationState = skeletonAnimation->SetAnimation(0, animation, loop);
}

void AnimControl::running() { Play(runAnimationName, true); }
void AnimControl::idle() { Play(idleAnimationName, true); }
void AnimControl::getHit() { Play(hitAnimationName, true); }
void AnimControl::death() { Play(deathAnimationName, true); }
void AnimControl::stun() { Play(stunAnimationName, true); }
void AnimControl::attack_1() { Play(atkAnimationName_1, false); }
void AnimControl::skill_1() { Play(skillAnimationName_1, false); }

}  // namespace quintet
