/*
 * Sets the object's visibility at start and, on End, returns a pooled object to its pool or merely
 * hides one that is not pooled.
 */
#include "battle/units/EffectSkeletal.h"

#include "core/PrefabManager.h"
#include "core/SimplePool.h"

namespace quintet {

void EffectSkeletal::Start() { gameObject().SetActive(IsActiveStart); }

void EffectSkeletal::End() {
    if (!IsSpawnPool) {
        gameObject().SetActive(false);
    } else if (PrefabManager* prefabs = PrefabManager::Instance()) {
        prefabs->DespawnPool(gameObject());
    } else {
        SimplePool::Despawn(gameObject());
    }
}

}  // namespace quintet
