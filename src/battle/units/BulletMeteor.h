#pragma once

#include "battle/units/Bullet.h"

namespace quintet {

// A bullet that explodes where it hits, or on the ground, and waits out its life there.
class BulletMeteor : public Bullet {
public:
    void Execute() override;
    void OnExecuteTriggerEnter2D(host::Collider2D& other) override;
};

}  // namespace quintet
