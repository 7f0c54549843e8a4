#pragma once

#include "battle/units/ShootPattern.h"
#include "host/coroutine/Coroutine.h"

namespace quintet {

// A row of bullets, one every fire-rate seconds, all from the point and along the direction read
// at the start. Done at once after the last bullet (or a failed spawn), with no frame's wait.
class SPWeaponTripleShoot : public ShootPattern {
public:
    void Shoot() override { StartCoroutine(Shot()); }

private:
    host::Coroutine Shot();
};

}  // namespace quintet
