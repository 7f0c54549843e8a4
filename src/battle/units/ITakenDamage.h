#pragma once

#include <memory>

#include "core/BigNumber.h"
#include "host/math/Vector.h"

namespace quintet {

class Buff;
struct DamageInfo;

// What a hit can land on.
class ITakenDamage {
public:
    virtual ~ITakenDamage() = default;
    virtual int GetID() const = 0;
    virtual void OnHit(BigNumber damage, host::Vector3 hitPos, const DamageInfo& damageInfo) = 0;
    // The id of the buff that now acts on the object.
    virtual int ApplyBuff(const std::shared_ptr<Buff>& buff) = 0;
    virtual int GetSubType() const = 0;
    virtual bool IsDead() const = 0;
};

}  // namespace quintet
