#pragma once

#include "host/object/Component.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace quintet {

// The player's skill-point balance.
class UILevelExperience : public host::Component {
public:
    static constexpr int kTestPoints = 1000;

    void Awake() override;

    void Setup();
    void UpdateEXP();
    // Only the hidden test button leads here.
    void AddEXP();

    host::Text* m_TextEXP = nullptr;
    host::Button* m_ButtonAdd = nullptr;
};

}  // namespace quintet
