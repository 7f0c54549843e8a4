#pragma once

#include "battle/units/Bullet.h"

namespace host {
class SkeletalAnimation;
}

namespace quintet {

// A bullet thrown out and back; its thrower catches it on the way back.
class BulletBoomerang : public Bullet {
public:
    void SetTypeBullet(AttackType attackType) override;
    void OnExecuteTriggerEnter2D(host::Collider2D& other) override;

    host::SkeletalAnimation* m_SkeletonAnimation = nullptr;
};

}  // namespace quintet
