#pragma once

#include "battle/units/Effect.h"
#include "host/math/Vector.h"
#include "battle/units/Handle.h"

namespace quintet {

class Creature;

// An effect that follows a point of a unit (the buff markers) for as long as the unit lives,
// until the buff that made it takes it away.
class EffectBind : public Effect {
public:
    void OnDisable() override;
    void OnRunning() override;
    void SetOwner(Creature* owner);
    void SetBindingPoint(host::Transform* point) { m_BindingPoint = point; }
    Creature* Owner() const;

    host::Vector3 m_Offset;

private:
    Handle<Creature> m_Owner;
    host::Transform* m_BindingPoint = nullptr;
};

}  // namespace quintet
