/*
 * Carries a screen from registration through opening and closing to removal. Init registers it
 * under m_ID, ShowPopup activates it and runs the open steps, and OnClose hides it, then runs
 * CloseCallback. IsClosing blocks a second close until OnStartOpen clears it.
 */
#include "ui/UICanvas.h"

#include "host/object/GameObject.h"
#include "ui/GUIManager.h"

namespace quintet {

void UICanvas::Init(bool isActive) {
    if (GUIManager* manager = GUIManager::Instance()) {
        manager->RegisterUI(*this);
        gameObject().SetActive(isActive);
    }
    m_IsInit = true;
}

void UICanvas::OnDestroy() {
    GUIManager* manager = GUIManager::Instance();
    // Another screen registered under the same id stays registered.
    if (manager != nullptr && manager->GetRegistered(m_ID) == this) manager->RemoveUICanvas(*this);
}

void UICanvas::OnClose() {
    if (IsClosing) return;
    if (GUIManager* manager = GUIManager::Instance()) manager->HideUIPopup(this, IsAutoRemove, IsOpenPrevious);
    else HidePopup();
    IsClosing = true;
    if (CloseCallback) {
        // A copy: the callback may set a new one.
        auto callback = CloseCallback;
        callback();
    }
}

void UICanvas::ShowPopup() {
    gameObject().SetActive(true);
    OnStartOpen();
    OnOpened();
}

void UICanvas::HidePopup() { gameObject().SetActive(false); }

void UICanvas::Hide() { gameObject().SetActive(false); }

}  // namespace quintet
