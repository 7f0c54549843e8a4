#pragma once

#include <string>

#include "host/object/Component.h"

namespace host {
class SkeletalAnimation;
struct TrackEntry;
}  // namespace host

namespace quintet {

// Test scene: plays a skeletal model's animations by hand (Q attacks, Space casts the skill) and
// through its actions, so an animator can try a model's clips without a battle.
class AnimControl : public host::Component {
public:
    void Start() override;
    void Update() override;

    void running();
    void idle();
    void getHit();
    void death();
    void stun();
    void attack_1();
    void skill_1();

    std::string runAnimationName;
    std::string idleAnimationName;
    std::string atkAnimationName_1;
    std::string hitAnimationName;
    std::string deathAnimationName;
    std::string stunAnimationName;
    std::string skillAnimationName_1;

    host::SkeletalAnimation* skeletonAnimation = nullptr;
    // The entry track 0 plays; valid until the track changes.
    host::TrackEntry* animationState = nullptr;

private:
    void Play(const std::string& animation, bool loop);
};

}  // namespace quintet
