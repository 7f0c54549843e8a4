/*
 * Ties a marker to the tutorial manager: Active stores a callback, and the next tap spends it.
 */
#include "ui/UITutorialPoint.h"

#include "host/object/GameObject.h"
#include "profile/tutorial/TutorialManager.h"

namespace quintet {

void UITutorialPoint::RegisterUITutorialPoint() {
    if (TutorialManager* manager = TutorialManager::Instance()) manager->RegisterUITutorialPoint(*this);
}

void UITutorialPoint::OnDestroy() {
    if (TutorialManager* manager = TutorialManager::Instance()) manager->UnregisterUITutorialPoint(*this);
}

void UITutorialPoint::Active(std::function<void()> onClickCallback) { m_OnClickCallback = std::move(onClickCallback); }

void UITutorialPoint::Deactive() {
    m_OnClickCallback = nullptr;
    if (IsDestroyAfterActive) host::Destroy(gameObject());
}

void UITutorialPoint::OnPointerClick() {
    if (!m_OnClickCallback) return;
    // Moved to a local because Deactive clears the member and may destroy the object. Running it
    // last keeps a new callback it sets through Active from being cleared.
    std::function<void()> callback = std::move(m_OnClickCallback);
    Deactive();
    callback();
}

}  // namespace quintet
