/*
 * Gives battlefield objects their scene id, hit point arithmetic and visibility test. Registration
 * takes an id from a counter shared through UnitCounters and hands the object to
 * IngameEntityManager.
 */
#include "battle/units/IngameObject.h"

#include "battle/units/IngameEntityManager.h"
#include "battle/units/UnitCounters.h"
#include "host/media/Camera.h"

namespace quintet {

// The counter is held by reference, so its progress carries over between calls. It is not advanced
// after use: if it stands at 1 and ids 0 and 1 are taken, the loop moves it to 2. An object still
// filed finds its own id taken, so it gets a new one and RegisterEntity drops the old entries.
void IngameObject::RegisterInScene() {
    IngameEntityManager& registry = IngameEntityManager::Instance();
    int& nextId = UnitCounters::Of().nextObjectId;
    while (registry.GetEntityFromID(nextId) != nullptr) ++nextId;
    id = nextId;
    registry.RegisterEntity(*this);
}

void IngameObject::UnregisterInScene() { IngameEntityManager::Instance().UnregisterEntity(this); }

// Only the upper end is limited here.
void IngameObject::AddHp(BigNumber amount) {
    m_HP = m_HP + amount;
    if (m_HP > MaxHp) m_HP = MaxHp;
}

bool IngameObject::IsDeactive() const { return !gameObject().activeInHierarchy(); }

// Tests the object's position alone, not its size, and a point exactly on the edge counts as
// outside.
bool IngameObject::IsOutCamera() const {
    const host::Camera* camera = host::Camera::main();
    if (camera == nullptr) return false;
    const host::Vector3 p = camera->WorldToViewportPoint(gameObject().transform().position());
    return p.y >= 1.0f || p.y <= 0.0f || p.x >= 1.0f || p.x <= 0.0f;
}

host::Transform& IngameObject::Transform() {
    if (CachedTransform == nullptr) CachedTransform = &transform();
    return *CachedTransform;
}

// With a maximum of 200, 25 sets 50. The result is not clamped to the maximum.
void IngameObject::SetPerHp(float per) { m_HP = MaxHp * BigNumber(per / 100.0f); }

float IngameObject::GetCurrentHpPercentage() const {
    // Guards the division by MaxHp below.
    if (MaxHp == BigNumber()) return 100.0f;
    return (m_HP * (BigNumber(100) / MaxHp)).ToFloat();
}

std::string IngameObject::GetCurrentHpPerString() const { return m_HP.ToString3() + "/" + MaxHp.ToString3(); }

}  // namespace quintet
