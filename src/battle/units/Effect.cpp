/*
 * Counts the lifetime down by frame time and returns the object to its pool at zero. An inactive
 * object is skipped, so a repeated Deactive cannot despawn it twice.
 */
#include "battle/units/Effect.h"

#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "host/time/Time.h"

namespace quintet {

void Effect::OnRunning() {
    m_LifeTime -= host::Time::deltaTime();
    if (m_LifeTime <= 0.0f) Deactive();
}

void Effect::Deactive() {
    if (!gameObject().activeInHierarchy()) return;
    if (PrefabManager* prefabs = PrefabManager::Instance()) {
        prefabs->DespawnPool(gameObject());
    } else {
        SimplePool::Despawn(gameObject());
    }
}

host::Transform& Effect::Transform() {
    if (m_Transform == nullptr) m_Transform = &transform();
    return *m_Transform;
}

}  // namespace quintet
