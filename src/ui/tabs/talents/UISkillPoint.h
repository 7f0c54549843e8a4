#pragma once

#include "core/Enums.h"
#include "host/object/Component.h"

namespace host {
class Text;
}

namespace quintet {

// The talent page's per-class skill-point slot: it keeps the selected class and a half-second
// beat, and shows nothing (the balance is the level-experience widget's).
class UISkillPoint : public host::Component {
public:
    static constexpr float kBeat = 0.5f;

    void Setup(Class classType) { m_ClassType = classType; }
    void Update() override;
    void UpdateSkillPoint() {}

    Class m_ClassType = Class::NONE;
    host::Text* m_TextSkillPoint = nullptr;
    float m_Cooldown = kBeat;
};

}  // namespace quintet
