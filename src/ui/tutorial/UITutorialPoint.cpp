/*
 * Lifts the marked button above the tutorial overlay and later takes off what that added. Active
 * finds or adds a canvas and a raycaster and adds a click trigger, and Update sets the sorting
 * again each frame while lifted. A tap or a call to Deactive ends it. m_IsLifted guards both ends,
 * so a repeated call neither adds nor removes twice.
 */
#include "ui/tutorial/UITutorialPoint.h"

#include "host/object/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventTrigger.h"
#include "host/ui/GraphicRaycaster.h"
#include "profile/tutorial/TutorialManager.h"

namespace quintet {

void UITutorialPoint::RegisterUITutorialPoint() {
    if (TutorialManager* manager = TutorialManager::Instance()) manager->RegisterUITutorialPoint(*this);
}

void UITutorialPoint::OnDestroy() {
    if (TutorialManager* manager = TutorialManager::Instance()) manager->UnregisterUITutorialPoint(*this);
}

void UITutorialPoint::Update() {
    if (canvas == nullptr) return;
    canvas->overrideSorting = true;
    canvas->sortingOrder = kLiftedSortingOrder;
    canvas->sortingLayerName = "UI";
}

void UITutorialPoint::Active(std::function<void()> callback) {
    // Only the callback is replaced. A second pass would find the canvas added by the first, take
    // it for the button's own and leave it behind in Deactive.
    if (m_IsLifted) {
        onClickCallback = std::move(callback);
        return;
    }
    host::GameObject& object = gameObject();
    canvas = object.GetComponent<host::Canvas>();
    m_AddedCanvas = canvas == nullptr;
    if (m_AddedCanvas) canvas = &object.AddComponent<host::Canvas>();
    graphicRaycaster = object.GetComponent<host::GraphicRaycaster>();
    m_AddedRaycaster = graphicRaycaster == nullptr;
    if (m_AddedRaycaster) graphicRaycaster = &object.AddComponent<host::GraphicRaycaster>();
    // A trigger of its own: the entry goes with it, whatever triggers the button carries.
    eventTrigger = &object.AddComponent<host::EventTrigger>();
    eventTrigger->pointerClick.AddListener([this](const host::PointerEventData&) { OnPointerClick(); });
    onClickCallback = std::move(callback);
    m_IsLifted = true;
    Update();
}

void UITutorialPoint::Deactive() {
    if (!m_IsLifted) return;
    m_IsLifted = false;
    onClickCallback = nullptr;
    // A canvas or raycaster the button already had stays on it.
    if (m_AddedRaycaster && graphicRaycaster != nullptr) host::Destroy(*graphicRaycaster);
    if (m_AddedCanvas && canvas != nullptr) host::Destroy(*canvas);
    if (eventTrigger != nullptr) host::Destroy(*eventTrigger);
    graphicRaycaster = nullptr;
    canvas = nullptr;
    eventTrigger = nullptr;
    if (IsDestroyAfterActive) host::Destroy(gameObject());
}

void UITutorialPoint::OnPointerClick() {
    if (!m_IsLifted) return;
    // Moved out first because Deactive clears the member. Lowering comes before the call, so the
    // callback is free to lift this marker again.
    std::function<void()> callback = std::move(onClickCallback);
    Deactive();
    if (callback) callback();
}

}  // namespace quintet
