#include "battle/flow/UIDamagedEffect.h"

#include "core/SimplePool.h"
#include "host/object/GameObject.h"
#include "host/ui/WorldText.h"

namespace quintet {

void UIDamagedEffect::SetDamage(BigNumber damage) {
    // The full short form: long enough that no amount is cut.
    if (m_DamageNumber != nullptr) m_DamageNumber->SetText("-" + damage.ToString(1000));
}

void UIDamagedEffect::OnEffectDone() { SimplePool::Despawn(gameObject()); }

}  // namespace quintet
