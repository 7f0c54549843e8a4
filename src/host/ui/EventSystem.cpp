/*
 * Turns the touches of finger 0 into selection, pointer-down, drag and click calls on widgets.
 * Process feeds each touch to Press, Move or Release, which share the press position, the hit, the
 * click target and the drag handler between frames. Press must come first: Move and Release do
 * nothing until it has set m_Down. Handlers may change or destroy objects, so what outlives a call
 * is held in Ref and BeforeHandler invalidates the computed frame ahead of each one.
 */
#include "host/ui/EventSystem.h"

#include "host/engine/Engine.h"
#include "host/input/internal/InputQueue.h"
#include "host/object/GameObject.h"
#include "host/object/internal/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Selectable.h"
#include "host/ui/UiRules.h"
#include "host/ui/internal/InterfaceFrame.h"

namespace host {
namespace {

struct LiveEventSystem {
    EventSystem* system = nullptr;
};

// Taken from the first root canvas that is not in world space: at a scale factor of 2 the result
// is 0.5, so a 30 pixel movement is reported as 15 units. With no such canvas, pixels pass through
// unscaled.
float CanvasUnitsPerPixel() {
    for (const Canvas* root : UiRules::RootCanvases()) {
        if (!root->worldSpace) return 1.0f / root->scaleFactor();
    }
    return 1.0f;
}

}  // namespace

void SyncRectTransforms() { InterfaceFrame::Current().Compute(); }

// A handler is game code: what the pass computed may no longer hold after it.
void EventSystem::BeforeHandler() { InterfaceFrame::Current().Invalidate(); }

EventSystem* EventSystem::current() {
    if (!Engine::HasCurrent()) return nullptr;
    const auto* live = Engine::Current().FindLocal<LiveEventSystem>();
    return live != nullptr ? live->system : nullptr;
}

void EventSystem::OnEnable() {
    Engine& engine = Engine::Current();
    m_Step = engine.AddFrameStep(FrameStep::InterfaceEvents, "EventSystem", [this] { Process(); });
    m_Observer = engine.world().AddObserver(*this);
    engine.Local<LiveEventSystem>().system = this;
}

void EventSystem::OnDisable() {
    m_Step = {};
    m_Observer.Reset();
    auto& live = Engine::Current().Local<LiveEventSystem>();
    // A system enabled later has taken over the slot, so an older one being disabled must not
    // clear it.
    if (live.system == this) live.system = nullptr;
    // Without this, a system disabled in mid-press would resume the old press or drag when enabled
    // again.
    m_Down = false;
    m_Dragging = false;
}

GameObject* EventSystem::currentSelectedGameObject() const { return m_Selected.Get(); }

// A finger with no touch in this frame's input gives false.
bool EventSystem::IsPointerOverGameObject(int fingerId) {
    for (const Touch& touch : Engine::Current().input().touches()) {
        if (touch.fingerId == fingerId) return UiRules::Raycast(touch.position) != nullptr;
    }
    return false;
}

void EventSystem::Forget(GameObject& object) {
    for (Ref<GameObject>* held : {&m_Selected, &m_Press, &m_Hit, &m_DragObject}) {
        GameObject* at = held->Get();
        // References to descendants are dropped too, since they go out of use along with their
        // ancestor.
        if (at != nullptr && (at == &object || at->transform().IsChildOf(object.transform()))) *held = nullptr;
    }
}

void EventSystem::OnObjectDeactivated(GameObject& object) { Forget(object); }
void EventSystem::OnObjectDestroyed(GameObject& object) { Forget(object); }

void EventSystem::Process() {
    const InterfaceFrame::Scope pass;
    const std::vector<Touch> touches = Engine::Current().input().touches();
    for (const Touch& touch : touches) {
        if (touch.fingerId != 0) continue;
        switch (touch.phase) {
            case TouchPhase::Began: Press(touch.position); break;
            case TouchPhase::Moved:
            // A resting pointer is sent on as well, so a running drag gets OnDrag with a zero
            // delta.
            case TouchPhase::Stationary: Move(touch.position); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: Release(touch.position); break;
        }
    }
}

// Climbs from the object to the root. A handler that refuses the first movement does not stop the
// search, so an EventTrigger without drag listeners or bindings lets the drag reach a parent. The
// component is returned, not the handler, so that it can be held in a Ref.
Component* EventSystem::DragHandlerOf(GameObject* object, Vector2 firstDelta) const {
    for (Transform* at = object != nullptr ? &object->transform() : nullptr; at != nullptr; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            auto* handler = dynamic_cast<DragHandler*>(component.get());
            if (handler != nullptr && component->isActiveAndEnabled() && handler->AcceptsDrag(firstDelta)) {
                return component.get();
            }
        }
    }
    return nullptr;
}

void EventSystem::Press(Vector2 screen) {
    GameObject* hit = UiRules::Raycast(screen);
    m_Down = true;
    m_Dragging = false;
    m_Drag = nullptr;
    m_PressPosition = screen;
    m_LastPosition = screen;
    m_Hit = hit;
    m_Press = UiRules::ClickTarget(hit);
    // Cleared first, so a press on nothing, or on nothing interactable, ends the selection.
    m_Selected = nullptr;
    for (Transform* at = hit != nullptr ? &hit->transform() : nullptr; at != nullptr; at = at->parent()) {
        if (auto* selectable = at->gameObject().GetComponent<Selectable>(); selectable != nullptr && selectable->IsInteractable()) {
            m_Selected = &at->gameObject();
            break;
        }
    }
    if (hit == nullptr) return;
    PointerEventData data{screen, screen, {}, m_Press.Get(), hit};
    // The event climbs to the nearest object with an active handler and stops there, after the
    // handlers on that object have had it.
    for (Transform* at = &hit->transform(); at != nullptr; at = at->parent()) {
        bool handled = false;
        for (const auto& component : at->gameObject().components()) {
            if (auto* handler = dynamic_cast<PointerDownHandler*>(component.get()); handler != nullptr && component->isActiveAndEnabled()) {
                BeforeHandler();
                handler->OnPointerDown(data);
                handled = true;
            }
        }
        if (handled) break;
    }
}

void EventSystem::Move(Vector2 screen) {
    if (!m_Down) return;
    const float scale = CanvasUnitsPerPixel();
    PointerEventData data{screen, m_PressPosition, (screen - m_LastPosition) * scale, m_Press.Get(), m_Hit.Get()};
    if (!m_Dragging) {
        // m_LastPosition stays at the press until the threshold is passed, so no movement is lost.
        // Pressed at x 100, a move to 108 is ignored; a move to 114 starts the drag with a delta
        // of 14 pixels, times the scale.
        if ((screen - m_PressPosition).Magnitude() <= kDragThreshold) return;
        // Set even if no handler accepts the drag; Release then still treats the gesture as a drag
        // and raises no click.
        m_Dragging = true;
        data.delta = (screen - m_PressPosition) * scale;
        m_Drag = DragHandlerOf(m_Hit.Get(), data.delta);
        m_DragObject = m_Drag ? &m_Drag->gameObject() : nullptr;
        if (auto* handler = dynamic_cast<DragHandler*>(m_Drag.Get())) {
            BeforeHandler();
            handler->OnBeginDrag(data);
            // OnBeginDrag may have destroyed the handler, so the reference is tested again before
            // the first OnDrag.
            if (m_Drag) handler->OnDrag(data);
        }
    } else if (auto* handler = dynamic_cast<DragHandler*>(m_Drag.Get())) {
        BeforeHandler();
        handler->OnDrag(data);
    }
    m_LastPosition = screen;
}

void EventSystem::Release(Vector2 screen) {
    if (!m_Down) return;
    // The last stretch of movement goes through Move first, so a press and a far release within
    // one frame still make a drag, and a running drag gets its final delta before OnEndDrag.
    if ((screen - m_LastPosition).Magnitude() > 0.0f) Move(screen);
    m_Down = false;
    PointerEventData data{screen, m_PressPosition, {}, m_Press.Get(), m_Hit.Get()};
    if (m_Dragging) {
        m_Dragging = false;
        if (auto* handler = dynamic_cast<DragHandler*>(m_Drag.Get())) {
            BeforeHandler();
            handler->OnEndDrag(data);
        }
        m_Drag = nullptr;
        return;
    }
    GameObject* target = m_Press.Get();
    // Compares click targets, not raw hits, so press and release may land on different graphics of
    // the same button.
    if (target == nullptr || UiRules::ClickTarget(UiRules::Raycast(screen)) != target) return;
    // Collected before the first call, because a click handler may change the component list; one
    // destroyed by an earlier handler reads as null below and is skipped.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : target->components()) {
        auto* handler = dynamic_cast<PointerClickHandler*>(component.get());
        if (handler != nullptr && component->enabled() && handler->HandlesClick()) handlers.emplace_back(component.get());
    }
    for (const Ref<Component>& held : handlers) {
        if (auto* handler = dynamic_cast<PointerClickHandler*>(held.Get())) {
            BeforeHandler();
            handler->OnPointerClick(data);
        }
    }
}

}  // namespace host
