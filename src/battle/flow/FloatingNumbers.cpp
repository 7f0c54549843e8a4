/*
 * Shows damage, healing and gold numbers by spawning a pooled effect by name and handing the value
 * to the effect's component. When there is no prefab manager or no effect to spawn, the call ends
 * without showing a number.
 */
#include "battle/flow/FloatingNumbers.h"

#include "battle/flow/UIDamagedEffect.h"
#include "battle/flow/UIEffectHealPoint.h"
#include "battle/flow/UIGoldEffect.h"
#include "core/PrefabManager.h"
#include "host/object/GameObject.h"
#include "host/random/Random.h"

namespace quintet {

namespace {

host::GameObject* Spawn(std::string_view name, host::Vector3 position) {
    PrefabManager* prefabs = PrefabManager::Instance();
    return prefabs != nullptr ? prefabs->SpawnPool(name, position) : nullptr;
}

}  // namespace

void FloatingNumbers::PutTextDamage(BigNumber damage, host::Vector3 hitPoint, DamageType dt) {
    const float dx = host::Random::Range(-0.1f, 0.1f);
    // A hit at x 2, y 1 gets its number at x from 1.9 to 2.1 and y from 1.3 to 1.6, so it stays
    // above the point.
    const float dy = host::Random::Range(0.3f, 0.6f);
    host::GameObject* shown = Spawn("Effect_Damaged", {hitPoint.x + dx, hitPoint.y + dy, hitPoint.z});
    UIDamagedEffect* effect = shown != nullptr ? shown->GetComponent<UIDamagedEffect>() : nullptr;
    if (effect == nullptr) return;
    effect->SetDamage(damage);
    effect->SetDamageType(dt);
}

host::GameObject* FloatingNumbers::PutEffectHeal(BigNumber healPoint, host::Vector3 pos) {
    host::GameObject* shown = Spawn("Effect_HealPoint", pos);
    if (shown == nullptr) return nullptr;
    // The object is returned even when it lacks this component, so a non-null result does not
    // prove that a number was set.
    if (auto* effect = shown->GetComponent<UIEffectHealPoint>()) effect->SetHealPoint(healPoint);
    return shown;
}

void FloatingNumbers::PutTextGold(BigNumber gold, host::Vector3 hitPoint) {
    host::GameObject* shown = Spawn("Effect_Gold", hitPoint);
    if (shown == nullptr) return;
    if (auto* effect = shown->GetComponent<UIGoldEffect>()) effect->SetGold(gold);
}

}  // namespace quintet
