#pragma once

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "host/object/Component.h"

namespace host {
class Text;
}

namespace quintet {

class UIHeroIcon;
class UIProgressBar;

// One row of the damage list: the hero, its damage and a bar against the best of the fight.
class UIHeroDamaged : public host::Component {
public:
    void Setup(int heroID, Class classType, BigNumber damage, BigNumber maxDamage);

    UIHeroIcon* m_UIHeroIcon = nullptr;
    host::Text* m_TextDamage = nullptr;
    UIProgressBar* m_UIProgress = nullptr;
    BigNumber m_MaxDamage;
    BigNumber m_CurrentDamage;
};

}  // namespace quintet
