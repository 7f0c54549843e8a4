#pragma once

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Text;
}

namespace quintet {

// A label showing a game text by id in the current language, refreshed on "UpdateText". In
// Japanese a label may show a pre-drawn one instead.
class UIGameText : public host::Component {
public:
    void Awake() override;

    void UpdateText();

    int id = 0;
    bool IsUppercase = false;
    bool IsJapanFixed = false;
    host::GameObject* m_JapanFixedText = nullptr;

private:
    host::Text* m_LabelText = nullptr;
};

}  // namespace quintet
