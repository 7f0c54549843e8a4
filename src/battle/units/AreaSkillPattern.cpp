/*
 * Picks targets between the pattern's position and the point m_Range along x, then drops one shot
 * on them through a coroutine.
 */
#include "battle/units/AreaSkillPattern.h"

namespace quintet {

void AreaSkillPattern::Shoot() {
    const host::Vector3 from = transform().position();
    const Targets targets = PickInRange(from, from + host::Vector3{m_Range, 0.0f, 0.0f});
    StartCoroutine(DropShot(targets, Drop(TemplateName())));
}

}  // namespace quintet
