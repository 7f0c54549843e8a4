/*
 * Runs the default life of a fighting unit. A hit enters at OnHit, which may reflect, block or
 * evade it, then reaches OnDamaged, which shows the number, cuts m_HP and calls Dead at zero.
 * Buffs sit in m_AddedBuffes and leave it through RemoveBuffAt, whether by time, by request or all
 * at once. Ending one buff can end others, so a loop over the list must expect it to shrink. The
 * health bar comes from a pool and goes back on death.
 */
#include "battle/units/Creature.h"

#include <algorithm>

#include "battle/units/InGameHealthBar.h"
#include "battle/units/faces/UnitsDirector.h"
#include "core/PrefabManager.h"
#include "battle/units/UnitAnimatorIds.h"
#include "host/anim/Animator.h"
#include "host/engine/Seam.h"
#include "host/random/Random.h"
#include "host/time/Time.h"

namespace quintet {

namespace {
const host::Vector3 kTextLift{0.0f, 0.5f, 0.0f};
}

void Creature::Init() {
    CachedTransform = &transform();
    m_AddedBuffes.reserve(16);
}

bool Creature::IsDead() const { return IsDeactive() || m_HP <= BigNumber(); }

void Creature::OnHit(BigNumber damage, host::Vector3 /*hitPos*/, const DamageInfo& damageInfo) {
    if (IsDead()) return;
    // Only NORMAL damage can be reflected, blocked or evaded; other kinds go straight to
    // OnDamaged.
    if (damageInfo.damageType == DamageType::NORMAL) {
        const float reflect = GetBonusReflectPoint();
        if (reflect > 0.0f) {
            // Worked out before the block roll, so a blocked hit still reflects: 20 points on 50
            // damage send back 10.
            const BigNumber reflected = damage * BigNumber(reflect / 100.0f);
            Creature* attacker = damageInfo.owner.Get();
            if (attacker != nullptr && !attacker->IsDead()) {
                DamageInfo back;
                back.owner = Handle<Creature>(this);
                back.characterID = m_CharacterID;
                back.damageType = DamageType::REFLECT;
                back.classType = m_Class;
                // Calling OnDamaged instead of OnHit keeps two reflecting units from bouncing the
                // same damage back and forth.
                attacker->OnDamaged(reflected, back);
            }
        }
        const float block = GetBonusBlockChance();
        if (block > 0.0f && host::Random::Range(0.0f, 100.0f) < block) return;
        const float evade = GetBonusEvadeChance();
        if (evade > 0.0f && evade > host::Random::Range(0.0f, 100.0f)) damage = BigNumber();
    }
    OnDamaged(damage, damageInfo);
}

void Creature::OnDamaged(BigNumber damage, const DamageInfo& damageInfo) {
    const host::Vector3 at = transform().position() + kTextLift;
    if (damage == BigNumber() && damageInfo.damageType == DamageType::MISS) {
        host::Seam<UnitsDirector>::Call([&](UnitsDirector& d) { d.PutMiss(at, damageInfo.damageType); });
        return;
    }
    host::Seam<UnitsDirector>::Call([&](UnitsDirector& d) { d.PutTextDamage(damage, at, damageInfo.damageType); });
    m_HP = m_HP - damage;
    if (m_HP <= BigNumber()) {
        // Overkill is cut off here, so m_HP is exactly zero when Dead runs.
        m_HP = BigNumber();
        Dead();
    }
}

void Creature::RemoveBuffAt(std::size_t index, bool withLastWord) {
    // Off the list first, so that whatever its end does (a lethal last word ends every buff of
    // the carrier) cannot end it again; held here until its end is done.
    std::shared_ptr<Buff> buff = std::move(m_AddedBuffes[index]);
    m_AddedBuffes.erase(m_AddedBuffes.begin() + static_cast<std::ptrdiff_t>(index));
    buff->Finish(withLastWord);
}

void Creature::RemoveBuff(Buff& buff) {
    const auto found = std::find_if(m_AddedBuffes.begin(), m_AddedBuffes.end(),
                                    [&](const std::shared_ptr<Buff>& held) { return held.get() == &buff; });
    if (found == m_AddedBuffes.end()) return;
    RemoveBuffAt(static_cast<std::size_t>(found - m_AddedBuffes.begin()), true);
}

void Creature::OnBuffRunning() {
    const float dt = host::Time::deltaTime();
    for (std::size_t i = 0; i < m_AddedBuffes.size();) {
        // Held for its step: a tick that kills the carrier empties the list under it.
        const std::shared_ptr<Buff> buff = m_AddedBuffes[i];
        // A linked buff is not stepped or timed here; it lasts until its owner is inactive.
        if (!buff->isLinkedBuff) {
            buff->Update(dt);
            if (buff->IsOverTime()) RemoveBuff(*buff);
        } else if (buff->IsOwnerDeactive()) {
            RemoveBuff(*buff);
        }
        // Move on only when the buff still stands here; otherwise this place now holds the next.
        if (i < m_AddedBuffes.size() && m_AddedBuffes[i] == buff) ++i;
    }
}

// Takes index 0 until the list is empty, because one Finish may remove further buffs and make a
// saved index stale.
void Creature::EndAllBuffs(bool withLastWord) {
    while (!m_AddedBuffes.empty()) RemoveBuffAt(0, withLastWord);
}

void Creature::RemoveAllBuff() { EndAllBuffs(true); }

// Keeps a bar that is already held, so repeated calls do not take a second one from the pool.
// Without a manager or a spawned object the handle stays null.
void Creature::InitHealthBar() {
    if (m_HealthBar) return;
    PrefabManager* prefabs = PrefabManager::Instance();
    host::GameObject* spawned = prefabs != nullptr ? prefabs->SpawnPool("PrefabHealthBar") : nullptr;
    m_HealthBar = Handle<InGameHealthBar>(spawned != nullptr ? spawned->GetComponent<InGameHealthBar>() : nullptr);
}

InGameHealthBar* Creature::HealthBar() const { return m_HealthBar.Get(); }

void Creature::DeactiveHPBar() {
    if (InGameHealthBar* bar = m_HealthBar.Get()) bar->Despawn();
    m_HealthBar.Reset();
}

void Creature::Dead() { DeactiveHPBar(); }

// Bonus and reduction are percentages that offset each other: 50 and 20 give a speed of 1.3, while
// 0 and 100 would give 0 and are raised to 0.1.
void Creature::ApplyAttackSpeedToAnim() {
    if (m_Animator == nullptr) return;
    // A reduction of 100 % or more would stop or reverse the clips.
    const float speed = std::max(0.1f, (m_BonusAttackSpeed - m_ReduceAttackSpeed) / 100.0f + 1.0f);
    m_Animator->SetFloat(UnitAnimatorIds::AttackSpeed(), speed);
}

}  // namespace quintet
