/*
 * Labels an earned amount with a plus sign and despawns its object through SimplePool when the
 * effect is done.
 */
#include "ui/widgets/UIGoldEffect.h"

#include "core/SimplePool.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIGoldEffect::SetGold(BigNumber gold) { SetLabel(m_TextGoldEarn, "+" + gold.ToString3()); }

void UIGoldEffect::OnEffectDone() { SimplePool::Despawn(gameObject()); }

}  // namespace quintet
