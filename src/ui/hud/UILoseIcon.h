#pragma once

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace quintet {

// The lose icon's skull effect, switched by its animation.
class UILoseIcon : public host::Component {
public:
    void ActiveEffect() { Switch(true); }
    void DeactiveEffect() { Switch(false); }

    host::GameObject* m_SkrullEffect = nullptr;

private:
    void Switch(bool shown) {
        if (m_SkrullEffect != nullptr) m_SkrullEffect->SetActive(shown);
    }
};

}  // namespace quintet
