/*
 * Adds value to the carrier's attack speed and takes the same value off at the end; the animation
 * speed is reapplied after both changes to stay in step.
 */
#include "battle/units/AttackSpeedUpBuff.h"

#include "battle/units/Character.h"

namespace quintet {

void AttackSpeedUpBuff::StartBuff() {
    if (owner == nullptr) return;
    owner->AddBonusAttackSpeed(value);
    owner->ApplyAttackSpeedToAnim();
    Show(PutHeadEffect("Effect_AttackSpeedUp"), m_AffectedTime + 0.5f);
}

void AttackSpeedUpBuff::EndBuff() {
    Buff::EndBuff();
    if (owner != nullptr) {
    owner->SubtractBonusAttackSpeed(value);
    owner->ApplyAttackSpeedToAnim();
    }
    ClearEffect();
}

}  // namespace quintet
