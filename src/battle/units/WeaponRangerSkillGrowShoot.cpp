/*
 * The base call comes first; the log line then names the effect, skipped when m_FxHeadGun is null.
 */
#include "battle/units/WeaponRangerSkillGrowShoot.h"

#include "host/log/Log.h"
#include "host/media/ParticleSystem.h"

namespace quintet {

void WeaponRangerSkillGrowShoot::PlayHeadGunEffect() {
    WeaponRangerSkill::PlayHeadGunEffect();
    if (m_FxHeadGun != nullptr) host::Log::Info("Play " + m_FxHeadGun->name());
}

}  // namespace quintet
