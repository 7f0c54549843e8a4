/*
 * Brings one pooled enemy into battle in three steps that the caller runs in order. Arrive places
 * and registers the unit, Announce presents it once the caller has set its figures, and JoinFight
 * starts it after a pause. The unit may die or the play state may change during that pause, so the
 * last step checks both again.
 */
#include "battle/flow/EnemySummon.h"

#include <string>

#include "battle/flow/EnemyPositions.h"
#include "battle/flow/IngameManager.h"
#include "battle/units/Enemy.h"
#include "core/SimplePool.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/resources/Templates.h"

namespace quintet {

Enemy* EnemySummon::Arrive(const host::Template& prefab, EnemyPositions* positions) {
    host::GameObject* object = SimplePool::Spawn(prefab, {}, {});
    Enemy* enemy = object != nullptr ? object->GetComponent<Enemy>() : nullptr;
    if (enemy == nullptr) {
        host::Log::Error("Template \"" + prefab.name() + "\" carries no enemy; it is not summoned");
        // The object has already left its pool here, so it must be handed back or it would stay in
        // the scene.
        if (object != nullptr) SimplePool::Despawn(*object);
        return nullptr;
    }
    // The slot depends on the unit's kind, known once it is out of its pool.
    host::Vector3 at;
    // Without a formation the unit is put at the default vector.
    if (positions != nullptr)
        at = enemy->m_EnemyType == EnemyType::BOSS ? positions->GetFreeBossPosition(enemy->m_Platform)
                                                   : positions->GetFreePosition(enemy->m_Platform);
    object->transform().SetPosition(at);
    enemy->m_FightingPos = at;
    enemy->SetTeam(IngameTeam::Team2);
    enemy->RegisterInScene();
    return enemy;
}

void EnemySummon::Announce(Enemy& enemy) {
    enemy.BattleCry();
    enemy.InitHealthBar();
    if (IngameManager* director = IngameManager::Instance()) director->PutSummonEffect(enemy.transform().position());
}

void EnemySummon::JoinFight(const Handle<Enemy>& enemy) {
    Enemy* unit = enemy.Get();
    const IngameManager* director = IngameManager::Instance();
    if (unit != nullptr && !unit->IsDead() && director != nullptr && director->CurrentPlayState() == PlayState::COMBAT)
        unit->Fight();
}

}  // namespace quintet
