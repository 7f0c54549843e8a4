/*
 * Drives one class button: Setup stores the class and a callback, Start hooks up the tap, and a
 * tap hands the stored class to the callback. Active switches between the selectable and the
 * selected look.
 */
#include "ui/tabs/heroes/UIButtonClass.h"

#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIButtonClass::Start() {
    // m_Bound keeps a repeated Start from adding a second click handler.
    if (m_Button == nullptr || m_Bound) return;
    m_Bound = true;
    GUIManager::AddClickEvent(*m_Button, [this] { OnSelect(); }, false);
}

void UIButtonClass::Setup(Class classType, std::function<void(Class)> onSelect) {
    m_Class = classType;
    m_OnSelectCallback = std::move(onSelect);
}

void UIButtonClass::Active(bool isActive) {
    if (m_Button != nullptr) m_Button->interactable = isActive;
    if (m_ImageClass == nullptr) return;
    // Selectable uses sprite 1 at height 7, selected sprite 0 at height 0.
    const std::size_t index = isActive ? 1 : 0;
    if (index < m_Sprites.size()) SetSprite(m_ImageClass, m_Sprites[index]);
    m_ImageClass->transform().SetLocalPosition({0.0f, isActive ? 7.0f : 0.0f, 0.0f});
}

void UIButtonClass::OnSelect() {
    if (m_OnSelectCallback) m_OnSelectCallback(m_Class);
}

}  // namespace quintet
