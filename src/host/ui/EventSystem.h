#pragma once

#include "host/engine/FrameStepHandle.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "host/object/LifecycleObserver.h"
#include "host/object/ObserverHandle.h"
#include "host/object/Ref.h"
#include "host/ui/PointerEventData.h"

namespace host {

class DragHandler;

// The interface event step: while enabled it holds the engine's InterfaceEvents slot (after
// input, before Update) and turns the primary pointer's presses, moves and releases of the
// frame into widget events, in the order they were queued.
//  A press selects the nearest interactable Selectable at or above the hit (or clears the
//   selection); the selection also clears when its object is deactivated or destroyed.
//  A drag starts once the pointer has moved more than kDragThreshold screen pixels from the
//   press; it goes to the nearest drag handler above the hit that accepts the first movement.
//  A click fires on release when no drag started and the click target under the release is the
//   one that took the press; every click handler on that object gets it.
// Every press still raises "pointer went down this frame" in Input, whatever it hits.
class EventSystem : public Component, public LifecycleObserver {
public:
    static constexpr float kDragThreshold = 10.0f;

    // The enabled event system of the live engine, or nullptr.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* object) { m_Selected = object; }
    // Whether the pointer of that finger lies over an interface element that takes hits.
    static bool IsPointerOverGameObject(int fingerId = 0);
    bool isDragging() const { return m_Dragging; }

    // One pass over this frame's input (what the frame step runs).
    void Process();

    void OnEnable() override;
    void OnDisable() override;
    void OnObjectDeactivated(GameObject& object) override;
    void OnObjectDestroyed(GameObject& object) override;

private:
    void Press(Vector2 screen);
    void Move(Vector2 screen);
    void Release(Vector2 screen);
    void Forget(GameObject& object);
    static void BeforeHandler();
    Component* DragHandlerOf(GameObject* object, Vector2 firstDelta) const;

    FrameStepHandle m_Step;
    ObserverHandle m_Observer;
    Ref<GameObject> m_Selected;
    Ref<GameObject> m_Hit;
    Ref<GameObject> m_Press;
    Ref<GameObject> m_DragObject;
    Ref<Component> m_Drag;
    bool m_Down = false;
    bool m_Dragging = false;
    Vector2 m_PressPosition;
    Vector2 m_LastPosition;
};

// Writes every active widget's world position (its rect's pivot) into its plain transform.
void SyncRectTransforms();

}  // namespace host
