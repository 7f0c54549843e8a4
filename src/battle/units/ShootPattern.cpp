#include "battle/units/ShootPattern.h"

#include "battle/units/Character.h"
#include "battle/units/Weapon.h"

namespace quintet {

host::Vector3 ShootPattern::GetFirePos() const {
    return m_FirePos != nullptr ? m_FirePos->position() : transform().position();
}

host::Vector3 ShootPattern::GetFireDirection() const { return m_GetFireDirection ? m_GetFireDirection() : host::Vector3{}; }

void ShootPattern::ClearAllEvent() {
    onStartShootCallback.Clear();
    onBulletAppearCallback.Clear();
    onShotDoneCallback.Clear();
}

IngameTeam ShootPattern::GetOwnerTeam() const {
    const Character* owner = m_Weapon != nullptr ? m_Weapon->Owner() : nullptr;
    return owner != nullptr ? owner->GetTeam() : IngameTeam::None;
}

}  // namespace quintet
