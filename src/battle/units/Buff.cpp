/*
 * Runs the shared life of a buff: set-up, countdown, one start, one end, and the marker effect. A
 * copy gets its values from Init and its carrier from ApplyToOwner before Begin, because the
 * kinds' StartBuff does nothing without an owner. Finish then leads to EndBuff, where the last
 * word may strike the carrier, and Recycle readies the object for another round.
 */
#include "battle/units/Buff.h"

#include "battle/units/Character.h"
#include "battle/units/Effect.h"
#include "battle/units/EffectBind.h"
#include "battle/units/UnitCounters.h"
#include "battle/units/faces/UnitsDirector.h"
#include "host/engine/Seam.h"

namespace quintet {

void Buff::Update(float dt) {
    if (m_AffectedTime > 0.0f) m_AffectedTime -= dt;
}

void Buff::EndBuff() {
    // A last word of zero or less deals no hit. The hit names the carrier itself as its owner, not
    // the buff's creator.
    if (!m_LastWordOn || owner == nullptr || !(lastWordDamage > BigNumber())) return;
    DamageInfo lastWord;
    lastWord.owner = Handle<Creature>(owner);
    lastWord.damageType = DamageType::SKILL;
    owner->OnHit(lastWordDamage, owner->BodyPosition(), lastWord);
}

void Buff::Init(quintet::BuffType type, float buffValue, float affectedTime, bool isPernament, bool isLinked) {
    buffType = type;
    value = buffValue;
    m_AffectedTime = affectedTime;
    IsPernamentBuff = isPernament;
    isLinkedBuff = isLinked;
    // Each Init draws a new id, so a reused copy is not mistaken for its earlier life. It also
    // zeroes the last word, which therefore has to be set after Init.
    id = UnitCounters::Of().nextBuffId++;
    lastWordDamage = BigNumber();
}

void Buff::ApplyToOwner(Character& carrier) {
    owner = &carrier;
    InitDamageInfo(carrier);
}

void Buff::InitDamageInfo(Character& carrier) {
    damageInfo.owner = Handle<Creature>(carrier);
    damageInfo.characterID = carrier.m_CharacterID;
    damageInfo.classType = carrier.m_Class;
    damageInfo.damageType = DamageType::NORMAL;
}

bool Buff::IsOwnerDeactive() const { return owner == nullptr || owner->IsDeactive(); }

void Buff::ClearEffect() {
    if (Effect* shown = effect.Get()) shown->Deactive();
    effect.Reset();
}

void Buff::Begin() {
    if (m_Started) return;
    m_Started = true;
    StartBuff();
}

void Buff::Finish(bool withLastWord) {
    if (!m_Started || m_Ended) return;
    // Set before EndBuff runs: if the last word kills the carrier and that finishes its buffs, the
    // nested call returns at the check above.
    m_Ended = true;
    m_LastWordOn = withLastWord;
    EndBuff();
}

// Leaves buffType alone, since the factory finds free copies by it. The effect handle is only
// dropped here; ClearEffect is what deactivates the marker.
void Buff::Recycle() {
    id = 0;
    ownerID = 0;
    isLinkedBuff = false;
    damageInfo = DamageInfo{};
    lastWordDamage = BigNumber();
    effect.Reset();
    direction = {};
    value = 0.0f;
    IsPernamentBuff = false;
    m_AffectedTime = 0.0f;
    owner = nullptr;
    creator.Reset();
    m_Started = false;
    m_Ended = false;
    m_LastWordOn = true;
}

void Buff::SetCreator(Character* c) { creator = Handle<Character>(c); }

Character* Buff::GetCreator() const { return creator.Get(); }

Effect* Buff::BindEffect(std::string_view name, host::Vector3 at, host::Transform* bindingPoint, host::Vector3 offset) {
    host::GameObject* spawned = nullptr;
    host::Seam<UnitsDirector>::Call([&](UnitsDirector& director) { spawned = director.PutEffect(name, at); });
    if (spawned == nullptr) return nullptr;
    Effect* shown = spawned->GetComponent<Effect>();
    if (shown == nullptr) return nullptr;
    // Only an EffectBind gets the carrier, binding point and offset; any other effect is just
    // spawned at the given position. Both are remembered for ClearEffect.
    if (auto* bind = dynamic_cast<EffectBind*>(shown)) {
        bind->SetOwner(owner);
        bind->SetBindingPoint(bindingPoint);
        bind->m_Offset = offset;
    }
    effect = Handle<Effect>(shown);
    return shown;
}

Effect* Buff::PutHeadEffect(std::string_view name) {
    if (owner == nullptr) return nullptr;
    host::Transform& head = owner->HeadPoint();
    return BindEffect(name, head.position() + host::Vector3{0.0f, 0.5f, 0.0f}, &head, {0.0f, 0.5f, 0.0f});
}

Effect* Buff::PutBodyEffect(std::string_view name) {
    if (owner == nullptr) return nullptr;
    return BindEffect(name, owner->HeadPoint().position(), &owner->BodyPoint(), {});
}

Effect* Buff::PutEffectOnCarrier(std::string_view name) {
    if (owner == nullptr) return nullptr;
    return BindEffect(name, owner->transform().position(), &owner->transform(), {});
}

}  // namespace quintet
