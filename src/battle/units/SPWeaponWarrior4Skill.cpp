#include "battle/units/SPWeaponWarrior4Skill.h"

#include "battle/units/Bullet.h"
#include "core/Yielders.h"

namespace quintet {

host::Coroutine SPWeaponWarrior4Skill::Shot() {
    // The area skill starts no shot of its own: the weapon's start-shoot is not raised.
    const host::Vector3 from = transform().position();
    IngameEntityManager::ObjectList found;
    IngameEntityManager::Instance().GetAllEnemyInRange(GetOwnerTeam(), from, from + host::Vector3{m_Range, 0.0f, 0.0f}, found);
    TargetList targets(found.begin(), found.end());
    Drop drop;
    drop.name = &TemplateName();
    DropOnTargets(targets, drop);
    co_await Yielders::Get(0.002f);
    OnShotDone();
}

}  // namespace quintet
