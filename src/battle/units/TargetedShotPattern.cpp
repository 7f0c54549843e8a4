/*
 * Gives patterns the means to pick targets, drop a bullet on each and show an effect there. A pick
 * fills m_Scratch from the entity manager, turns it into handles in m_Targets and returns a span
 * over that list. DropOnTargets resolves each handle only when its bullet is due, and DropShot
 * wraps it in a coroutine that reports the shot done after a short wait.
 */
#include "battle/units/TargetedShotPattern.h"

#include "battle/units/Bullet.h"
#include "core/PrefabManager.h"
#include "core/Yielders.h"
#include "host/media/ParticleSystem.h"
#include "host/random/Random.h"

namespace quintet {

TargetedShotPattern::Targets TargetedShotPattern::PickRandomTargets(int amount) {
    IngameEntityManager::Instance().GetRandomEnemies(amount, GetOwnerTeam(), m_Scratch);
    m_Targets.assign(m_Scratch.begin(), m_Scratch.end());
    return m_Targets;
}

TargetedShotPattern::Targets TargetedShotPattern::PickInRange(host::Vector3 from, host::Vector3 to) {
    IngameEntityManager::Instance().GetAllEnemyInRange(GetOwnerTeam(), from, to, m_Scratch);
    m_Targets.assign(m_Scratch.begin(), m_Scratch.end());
    return m_Targets;
}

void TargetedShotPattern::DropOnTargets(Targets targets, const Drop& drop) {
    const std::string& name = *drop.name;
    for (const Handle<IngameObject>& held : targets) {
        IngameObject* target = held.Get();
        if (target == nullptr) continue;
        const host::Vector3 at = target->transform().position() + drop.offset;
        Bullet* bullet = PrepareBullet(drop.pool, name, at);
        if (bullet == nullptr) break;
        // The three damage values shrink together before the bullet is fired: with a divisor of 4,
        // a damage of 100 becomes 25.
        if (drop.divisor > 1) {
            const BigNumber divisor(drop.divisor);
            bullet->m_Damage = bullet->m_Damage / divisor;
            bullet->m_BaseDamage = bullet->m_BaseDamage / divisor;
            bullet->m_MinDamage = bullet->m_MinDamage / divisor;
        }
        // This direction is the offset reversed: a bullet placed at (2, 5, 0) from its target
        // faces (-2, -5, 0).
        if (drop.faceTarget) bullet->SetFaceDirection(target->transform().position() - at);
        bullet->FireFollowTarget(&target->transform());
        if (drop.lock) bullet->SetLockedTarget(target);
        OnDropped(*target);
        OnBulletAppear();
    }
}

// The coroutine keeps the span and the name pointer, not the handles or the string behind them, so
// both must still exist when the drop runs.
host::Coroutine TargetedShotPattern::DropShot(Targets targets, Drop drop) {
    DropOnTargets(targets, drop);
    co_await Yielders::Get(0.002f);
    OnShotDone();
}

void TargetedShotPattern::ShowEffectAt(const std::string& name, const IngameObject& target, bool takeY) const {
    PrefabManager* prefabs = PrefabManager::Instance();
    host::GameObject* effect = prefabs != nullptr ? prefabs->SpawnPool(name) : nullptr;
    if (effect == nullptr) return;
    const host::Vector3 to = target.transform().position();
    host::Vector3 at = effect->transform().position();
    at.x = to.x;
    if (takeY) at.y = to.y;
    effect->transform().SetPosition(at);
    effect->SetActive(true);
}

void TargetedShotPattern::ShowOnRandomTarget(host::GameObject* effect, host::ParticleSystem* particle,
                                             Targets targets) const {
    const IngameObject* target = nullptr;
    // Range leaves out its upper bound, so the list's size is a valid limit. The handle picked may
    // be empty, which leaves target null and leads to the particle below.
    if (!targets.empty()) target = targets[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(targets.size())))].Get();
    if (effect != nullptr && target != nullptr) {
        host::Vector3 at = effect->transform().position();
        at.x = target->transform().position().x;
        effect->transform().SetPosition(at);
        effect->SetActive(true);
        return;
    }
    if (particle == nullptr) return;
    if (target != nullptr) {
        host::Vector3 at = particle->transform().position();
        at.x = target->transform().position().x;
        particle->transform().SetPosition(at);
    }
    particle->gameObject().SetActive(true);
    particle->Play();
}

}  // namespace quintet
