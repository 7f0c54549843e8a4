#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/units/DamageInfo.h"
#include "core/BigNumber.h"
#include "core/Enums.h"
#include "host/math/Vector.h"
#include "battle/units/Handle.h"

namespace quintet {

class Character;
class Effect;

// A timed modifier carried by a unit. Weapons keep templates (never started); a carrier runs its
// own copy from the buff factory. A copy starts once and ends once: `Begin` and `Finish` guard
// the kinds' `StartBuff` and `EndBuff`, so a stat change is never undone twice, even when the
// buff's own tick or last word kills its carrier (death ends every buff).
class Buff {
public:
    explicit Buff(quintet::BuffType type = quintet::BuffType::NONE) : buffType(type) {}
    virtual ~Buff() = default;
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    // Every frame from the carrier's buff run, for buffs that are not linked.
    virtual void Update(float dt);
    virtual void StartBuff() {}
    // The last word; every kind's end begins with it.
    virtual void EndBuff();

    void Init(quintet::BuffType type, float buffValue, float affectedTime, bool isPernament, bool isLinked);
    void Init(quintet::BuffType type, float buffValue, bool isLinked) { Init(type, buffValue, 0.0f, true, isLinked); }
    void Init(quintet::BuffType type, float buffValue, float affectedTime, bool isLinked) {
        Init(type, buffValue, affectedTime, false, isLinked);
    }
    void ApplyToOwner(Character& carrier);
    void InitDamageInfo(Character& carrier);
    bool IsOverTime() const { return m_AffectedTime <= 0.0f; }
    bool IsOwnerDeactive() const;
    void ClearEffect();

    // Starts the copy once (StartBuff).
    void Begin();
    // Ends it once (EndBuff); without the last word when `withLastWord` is false.
    void Finish(bool withLastWord);
    bool IsStarted() const { return m_Started; }
    bool IsEnded() const { return m_Ended; }
    // Back to a fresh copy of its kind, for the factory's reuse.
    virtual void Recycle();

    int ID() const { return id; }
    host::Vector3 Direction() const { return direction; }
    void SetDirection(host::Vector3 d) { direction = d; }
    quintet::BuffType BuffType() const { return buffType; }
    float Value() const { return value; }
    void SetValue(float v) { value = v; }
    BigNumber LastWordDamage() const { return lastWordDamage; }
    void SetLastWordDamage(BigNumber damage) { lastWordDamage = damage; }
    void SetTime(float time) { m_AffectedTime = time; }
    float GetTime() const { return m_AffectedTime; }
    void SetCreator(Character* c);
    Character* GetCreator() const;
    void SetOwner(Character* carrier) { owner = carrier; }
    Character* GetOwner() const { return owner; }
    void SetOwnerID(int ownerId) { ownerID = ownerId; }
    int GetOwnerID() const { return ownerID; }
    bool IsLinkedBuff() const { return isLinkedBuff; }
    bool IsPernament() const { return IsPernamentBuff; }

    int id = 0;
    int ownerID = 0;
    bool isLinkedBuff = false;
    DamageInfo damageInfo;
    BigNumber lastWordDamage;
    bool IsDebuff = false;
    Handle<Effect> effect;
    host::Vector3 direction;
    quintet::BuffType buffType = quintet::BuffType::NONE;
    float value = 0.0f;
    bool IsPernamentBuff = false;
    float m_AffectedTime = 0.0f;

protected:
    // A marker over the head (spawned at the head point raised by 0.5, bound there) or on the body.
    Effect* PutHeadEffect(std::string_view name);
    Effect* PutBodyEffect(std::string_view name);
    Effect* PutEffectOnCarrier(std::string_view name);
    Effect* BindEffect(std::string_view name, host::Vector3 at, host::Transform* bindingPoint, host::Vector3 offset);

    Character* owner = nullptr;
    Handle<Character> creator;

private:
    bool m_Started = false;
    bool m_Ended = false;
    bool m_LastWordOn = true;
};

using BuffList = std::vector<std::shared_ptr<Buff>>;

}  // namespace quintet
