/*
 * Writes a heal amount into a label and returns the object to its pool when its animation ends.
 */
#include "battle/flow/UIEffectHealPoint.h"

#include "core/SimplePool.h"
#include "host/object/GameObject.h"
#include "host/ui/WorldText.h"

namespace quintet {

void UIEffectHealPoint::SetHealPoint(BigNumber healPoint) {
    // Without a label the call does nothing.
    if (m_TextHealPoint != nullptr) m_TextHealPoint->text = "+" + healPoint.ToString(1000);
}

void UIEffectHealPoint::OnEffectDone() { SimplePool::Despawn(gameObject()); }

}  // namespace quintet
