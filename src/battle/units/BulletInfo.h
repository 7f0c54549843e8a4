#pragma once

#include <memory>
#include <string>

#include "battle/units/Buff.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/values/IngameTeam.h"
#include "battle/units/TrueShoot.h"
#include "core/BigNumber.h"

namespace quintet {

// The bullet template a weapon fills and its pattern fires. The hit record and the buff list are
// the weapon's own, shared with every bullet it fired, and live as long as any of them.
struct BulletInfo {
    BigNumber damage;
    int maxPiercingTarget = 0;
    float speed = 0.0f;
    float maxSpeed = 0.0f;
    float minSpeed = 0.0f;
    float accel = 0.0f;
    float piercing = 0.0f;
    float grow = 0.0f;
    float chaosValue = 0.0f;
    float knockBack = 0.0f;
    quintet::TrueShoot trueShoot;
    float criticalChance = 0.0f;
    float criticalDamage = 0.0f;
    bool isRotate = false;
    bool isComeBack = false;
    std::string endEffect;
    std::string prefabName;
    std::string spriteName;
    std::shared_ptr<DamageInfo> damageInfo;
    IngameTeam targetTeam = IngameTeam::None;
    IngameTeam ownerTeam = IngameTeam::None;
    std::shared_ptr<BuffList> buffes = std::make_shared<BuffList>();
};

}  // namespace quintet
