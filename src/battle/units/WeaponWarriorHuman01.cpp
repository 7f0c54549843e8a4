/*
 * Each call draws afresh: 0 picks the base trigger, anything else m_AttackTriggerName2.
 */
#include "battle/units/WeaponWarriorHuman01.h"

#include "host/random/Random.h"

namespace quintet {

const std::string& WeaponWarriorHuman01::GetTriggerName() {
    return host::Random::Range(0, 2) == 0 ? m_AttackTriggerName : m_AttackTriggerName2;
}

}  // namespace quintet
