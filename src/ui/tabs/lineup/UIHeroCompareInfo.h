#pragma once

#include <string>

#include "battle/units/Hero.h"
#include "core/Enums.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"

namespace host {
class Image;
class Text;
class Transform;
}  // namespace host

namespace quintet {

class UIStars;

// A hero card of the comparison: portrait, class, name, level, HP, attack and speed at its level,
// its first skill's icon, stars and a live model; or the free-slot form.
class UIHeroCompareInfo : public host::Component {
public:
    static constexpr float kModelScale = 200.0f;
    static constexpr int kModelOrder = 13;

    void Setup(int cid, Class classType);
    void SetupFreeSlot();
    // Attacks a second as shown: two decimals and "/s"; a speed of 0 (a data error) shows 0.
    static std::string SpeedText(float attackSpeed);

    host::GameObject* m_PanelHeroInfo = nullptr;
    host::GameObject* m_PanelFreeSlot = nullptr;
    host::GameObject* m_PanelLock = nullptr;
    host::Image* m_ImageHeroIcon = nullptr;
    host::Image* m_ImageHeroClass = nullptr;
    host::Image* m_ImageHeroSkill = nullptr;
    host::Text* m_TextHeroName = nullptr;
    host::Text* m_TextHeroLevel = nullptr;
    host::Text* m_TextHeroHp = nullptr;
    host::Text* m_TextHeroAttack = nullptr;
    host::Text* m_TextHeroAttackSpeed = nullptr;
    host::Text* m_TextRequiredWave = nullptr;
    host::Transform* m_HeroRoot = nullptr;
    UIStars* m_UIStars = nullptr;
    int m_CharacterID = 0;
    Class m_ClassType = Class::NONE;
    int m_Level = 0;
    host::Ref<Hero> m_Hero;
};

}  // namespace quintet
