/*
 * Builds buffs by kind and turns a weapon's template into a copy for one carrier. Templates come
 * straight from Make and stay outside the pool, while GetNewBuff takes its copies from Reused,
 * which recycles a free one or adds a new one. The returned copy has its values but no owner and
 * is not started.
 */
#include "battle/units/BuffFactory.h"

#include <vector>

#include "battle/units/ArmorDownBuff.h"
#include "battle/units/ArmorUpBuff.h"
#include "battle/units/AttackSpeedUpBuff.h"
#include "battle/units/AttackUpBuff.h"
#include "battle/units/DisarmBuff.h"
#include "battle/units/FireBuff.h"
#include "battle/units/IceBuff.h"
#include "battle/units/KnockBackBuff.h"
#include "battle/units/LightingBuff.h"
#include "battle/units/PoisonBuff.h"
#include "battle/units/ShieldBuff.h"
#include "battle/units/SilenceBuff.h"
#include "battle/units/StunBuff.h"
#include "battle/units/TimeDownBuff.h"
#include "battle/units/TimeUpBuff.h"
#include "host/engine/Engine.h"

namespace quintet {

namespace {

struct BuffPool {
    // The pool's own reference keeps a copy alive between uses, and nothing here removes entries,
    // so the list grows to the peak number in use.
    std::vector<std::shared_ptr<Buff>> made;  // every copy, in use or free
};

bool IsCopiedKind(BuffType type) {
    return type != BuffType::NONE && type != BuffType::ARMOR_DOWN && type != BuffType::TIME_DOWN;
}

std::shared_ptr<Buff> Make(BuffType type) {
    switch (type) {
        case BuffType::ICE: return std::make_shared<IceBuff>();
        case BuffType::FIRE: return std::make_shared<FireBuff>();
        case BuffType::POISON: return std::make_shared<PoisonBuff>();
        case BuffType::DISARM: return std::make_shared<DisarmBuff>();
        case BuffType::SILENCE: return std::make_shared<SilenceBuff>();
        case BuffType::STUN: return std::make_shared<StunBuff>();
        case BuffType::LIGHTING: return std::make_shared<LightingBuff>();
        case BuffType::ATTACK: return std::make_shared<AttackUpBuff>();
        case BuffType::ARMOR_UP: return std::make_shared<ArmorUpBuff>();
        case BuffType::ARMOR_DOWN: return std::make_shared<ArmorDownBuff>();
        case BuffType::TIME_UP: return std::make_shared<TimeUpBuff>();
        case BuffType::TIME_DOWN: return std::make_shared<TimeDownBuff>();
        case BuffType::ATTACK_SPEED: return std::make_shared<AttackSpeedUpBuff>();
        case BuffType::KNOCK_BACK: return std::make_shared<KnockBackBuff>();
        case BuffType::SHIELD: return std::make_shared<ShieldBuff>();
        case BuffType::NONE: break;
    }
    return nullptr;
}

std::shared_ptr<Buff> Reused(BuffType type) {
    auto& made = host::Engine::Current().Local<BuffPool>().made;
    for (const auto& copy : made) {
        // A count of one means only the pool still holds the copy. Anyone who keeps a shared_ptr
        // to an ended buff therefore blocks its reuse, and a raw pointer kept past that moment may
        // see it become another buff.
        if (copy.use_count() == 1 && copy->buffType == type) {
            copy->Recycle();
            return copy;
        }
    }
    return made.emplace_back(Make(type));
}

}  // namespace

std::shared_ptr<Buff> BuffFactory::MakeTemplate(BuffType type) { return Make(type); }

std::shared_ptr<Buff> BuffFactory::GetNewBuff(const Buff& buff, bool isBoss) {
    const BuffType type = buff.buffType;
    if (!IsCopiedKind(type)) return nullptr;
    float time = buff.m_AffectedTime;
    // The template keeps its full time; only the copy is shortened. A stun of 3 seconds lasts 1.5
    // on a boss, while a fire of 3 seconds still lasts 3.
    if (isBoss && (type == BuffType::DISARM || type == BuffType::SILENCE || type == BuffType::STUN)) time *= 0.5f;
    std::shared_ptr<Buff> copy = Reused(type);
    // The damage per tick lives in the derived class, so Init does not carry it over and it is
    // copied here.
    if (auto* dot = dynamic_cast<DamageOverTimeBuff*>(copy.get())) {
        if (const auto* from = dynamic_cast<const DamageOverTimeBuff*>(&buff)) dot->damageOverTime = from->damageOverTime;
    }
    copy->Init(type, buff.value, time, buff.IsPernamentBuff, buff.isLinkedBuff);
    // Has to follow Init, which sets the last word back to zero.
    copy->lastWordDamage = buff.lastWordDamage;
    copy->ownerID = buff.ownerID;
    copy->SetCreator(buff.GetCreator());
    copy->direction = buff.direction;
    return copy;
}

}  // namespace quintet
