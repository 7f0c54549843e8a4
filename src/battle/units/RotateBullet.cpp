/*
 * Scales the turn by frame time: at the default speed, 0.02 s turns 20 about y.
 */
#include "battle/units/RotateBullet.h"

#include "host/time/Time.h"

namespace quintet {

void RotateBullet::Update() {
    const host::Vector3 turn = rotateVector * (host::Time::deltaTime() * m_RotateSpeed);
    transform().Rotate(turn, rotateSpace == RotateSpace::Local ? host::Space::Self : host::Space::World);
}

}  // namespace quintet
