/*
 * Returns the level-up mark to its pool instead of destroying it.
 */
#include "battle/flow/UIEffectLevelUp.h"

#include "core/SimplePool.h"
#include "host/object/GameObject.h"

namespace quintet {

void UIEffectLevelUp::OnEffectDone() { SimplePool::Despawn(gameObject()); }

}  // namespace quintet
