/*
 * Counts down a beat while a class is set and calls UpdateSkillPoint whenever it expires.
 */
#include "ui/tabs/talents/UISkillPoint.h"

#include "host/time/Time.h"

namespace quintet {

void UISkillPoint::Update() {
    if (m_ClassType == Class::NONE) return;
    m_Cooldown -= host::Time::deltaTime();
    if (m_Cooldown < 0.0f) {
        m_Cooldown = kBeat;
        UpdateSkillPoint();
    }
}

}  // namespace quintet
