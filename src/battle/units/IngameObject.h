#pragma once

#include <memory>
#include <string>

#include "battle/units/ITakenDamage.h"
#include "battle/units/IngameType.h"
#include "core/BigNumber.h"
#include "core/Telegram.h"
#include "host/object/Component.h"

namespace quintet {

struct HeroDataConfig;

// Everything on the battlefield that can be registered, targeted or hit.
class IngameObject : public host::Component, public ITakenDamage {
public:
    int GetID() const override { return id; }

    virtual void Init() {}
    virtual bool HandleMessage(const Telegram& /*msg*/) { return false; }
    // Takes a free scene id and files the object in the registry.
    virtual void RegisterInScene();
    virtual void BattleCry() {}
    virtual void Reset() {}
    bool IsDead() const override { return true; }
    void OnHit(BigNumber /*damage*/, host::Vector3 /*hitPos*/, const DamageInfo& /*damageInfo*/) override {}
    virtual void OnDamaged(BigNumber /*damage*/, const DamageInfo& /*damageInfo*/) {}
    int ApplyBuff(const std::shared_ptr<Buff>& /*buff*/) override { return 0; }
    virtual void RemoveBuff(Buff& /*buff*/) {}
    // Capped at the maximum.
    virtual void AddHp(BigNumber amount);
    virtual void Deactive() {}
    virtual bool IsDeactive() const;
    virtual const HeroDataConfig* GetCharacterInfo() const { return nullptr; }
    // Outside the main camera's view; false when there is no camera.
    virtual bool IsOutCamera() const;
    int GetSubType() const override { return -1; }

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    quintet::IngameType IngameType() const { return m_IngameType; }
    void SetIngameType(quintet::IngameType type) { m_IngameType = type; }
    host::Transform& Transform();

    BigNumber GetMaxHp() const { return MaxHp; }
    BigNumber GetHp() const { return m_HP; }
    void SetHp(BigNumber hp) { m_HP = hp; }
    void SetMaxHp(BigNumber hp) { MaxHp = hp; }
    void SetPerHp(float per);
    // 0..100; 100 when the maximum is exactly zero.
    float GetCurrentHpPercentage() const;
    std::string GetCurrentHpPerString() const;
    void UnregisterInScene();

    int id = -1;
    BigNumber MaxHp;
    BigNumber m_HP;
    bool IsHideOnRadar = false;
    bool IsInSideCamera = false;
    quintet::IngameType m_IngameType = quintet::IngameType::PLAYER;
    float m_Distance = 0.0f;  // scratch, written by the registry

protected:
    host::Transform* CachedTransform = nullptr;
};

}  // namespace quintet
