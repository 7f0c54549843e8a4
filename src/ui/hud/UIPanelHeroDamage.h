#pragma once

#include <vector>

#include "battle/flow/values/HeroDamaged.h"
#include "battle/flow/values/ShowState.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Button;
}

namespace quintet {

class UIHeroDamaged;

// The per-hero damage list of a fight, folded away or shown by its button.
class UIPanelHeroDamage : public host::Component {
public:
    void UpdateDamage(const std::vector<HeroDamaged>& damages);
    void ShowHeroDamage(ShowState state);
    // The show/hide button.
    void OnShowHide();

    std::vector<UIHeroDamaged*> m_UIHeroDamaged;
    host::GameObject* m_PanelHeroDamages = nullptr;
    host::Button* m_ButtonShowHide = nullptr;
    ShowState m_ShowState = ShowState::SHOW;
};

}  // namespace quintet
