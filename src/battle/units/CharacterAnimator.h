#pragma once

#include "battle/units/AttackType.h"
#include "host/object/Component.h"

namespace quintet {

class Character;

// Relays the attack animation's events (`Hit`, `Skill`, `End`, `Fade_In`) to the unit.
class CharacterAnimator : public host::Component {
public:
    void Hit();
    void Skill();
    void End();
    void Fade_In();

    Character* m_Character = nullptr;
    AttackType m_AttackType = AttackType::NONE;
};

}  // namespace quintet
