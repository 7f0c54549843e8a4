/*
 * Writes a gold amount into a label, if there is one, and hands the object back for reuse
 * afterwards.
 */
#include "battle/flow/UIGoldEffect.h"

#include "core/SimplePool.h"
#include "host/object/GameObject.h"
#include "host/ui/WorldText.h"

namespace quintet {

void UIGoldEffect::SetGold(BigNumber gold) {
    if (m_TextGoldEarn != nullptr) m_TextGoldEarn->text = "+" + gold.ToString3();
}

void UIGoldEffect::OnEffectDone() { SimplePool::Despawn(gameObject()); }

}  // namespace quintet
