#include "battle/units/EffectBind.h"

#include "battle/units/Creature.h"

namespace quintet {

void EffectBind::OnDisable() {
    // A marker back in its pool follows nobody; the next buff binds it afresh.
    m_Owner.Reset();
    m_BindingPoint = nullptr;
}

void EffectBind::SetOwner(Creature* owner) { m_Owner = Handle<Creature>(owner); }

Creature* EffectBind::Owner() const { return m_Owner.Get(); }

void EffectBind::OnRunning() {
    Creature* owner = m_Owner.Get();
    if (owner == nullptr || owner->IsDead()) {
        Deactive();
        return;
    }
    const host::Transform& point = m_BindingPoint != nullptr ? *m_BindingPoint : owner->transform();
    transform().SetPosition(point.position() + m_Offset);
}

}  // namespace quintet
