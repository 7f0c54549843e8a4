/*
 * Works out where a widget's rect lies by walking up its parents: canvasRect asks unfittedRect,
 * which asks parentRect, which asks the parent's canvasRect, until a root canvas or the lack of a
 * parent rect ends the chain. Anchors or the parent's layout group then place the rect, and a
 * fitting group on the object itself resizes it. While m_Frame holds an answer of the interface
 * pass, canvasRect and rootCanvas return it instead of walking.
 */
#include "host/ui/RectTransform.h"

#include "host/object/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Mask.h"
#include "host/ui/internal/InterfaceFrame.h"

namespace host {

RectTransform* RectOf(const GameObject& object) { return object.GetComponent<RectTransform>(); }

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x), anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
}

// Inverse of offsetMin and offsetMax, so the pivot must be set first. With pivot 0.5, min.x 10 and
// max.x -10 give sizeDelta.x -20 and anchoredPosition.x 0, and offsetMin().x is 10 again.
void RectTransform::SetRect(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    SetRect({}, {});
}

const RectParts& RectTransform::LookUpParts() const {
    const GameObject& object = gameObject();
    // The version is stored with the pointers because parts() compares it to decide whether they
    // still hold.
    m_Parts.version = object.componentsVersion();
    m_Parts.canvas = object.GetComponent<Canvas>();
    m_Parts.group = object.GetComponent<LayoutGroup>();
    m_Parts.element = object.GetComponent<LayoutElement>();
    m_Parts.mask = object.GetComponent<Mask>();
    m_Parts.canvasGroups = object.GetComponents<CanvasGroup>();
    m_Parts.graphics = object.GetComponents<Graphic>();
    m_Parts.firstGraphic = m_Parts.graphics.empty() ? nullptr : m_Parts.graphics.front();
    return m_Parts;
}

const RectTransform::FrameState* RectTransform::frameState() const {
    return m_Frame.frame != nullptr && m_Frame.stamp == m_Frame.frame->answeringStamp() ? &m_Frame : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    if (const FrameState* state = frameState()) return state->root;
    Canvas* root = nullptr;
    for (Transform* at = &transform(); at != nullptr; at = at->parent()) {
        // No break at the first canvas: a later, higher one overwrites it, so nested canvases
        // resolve to the topmost.
        if (auto* canvas = at->gameObject().GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

Rect RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    if (auto* canvas = gameObject().GetComponent<Canvas>(); canvas != nullptr && canvas->isRootCanvas()) {
        return canvas->screenRect();
    }
    if (parent == nullptr) return {0.0f, 0.0f, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    if (auto* rect = RectOf(parent->gameObject())) return rect->canvasRect();
    if (Canvas* root = rootCanvas()) return root->screenRect();
    return {0.0f, 0.0f, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
}

Rect RectTransform::unfittedRect() const {
    if (auto* canvas = gameObject().GetComponent<Canvas>(); canvas != nullptr && canvas->isRootCanvas()) {
        return canvas->screenRect();
    }
    const Rect parent = parentRect();
    // A child switched off itself takes no slot and falls back to its anchors.
    if (Transform* up = transform().parent(); up != nullptr && gameObject().activeSelf()) {
        auto* group = up->gameObject().GetComponent<LayoutGroup>();
        auto* element = gameObject().GetComponent<LayoutElement>();
        if (group != nullptr && group->enabled() && (element == nullptr || !element->ignoreLayout)) {
            const Rect slot = group->SlotOf(*this);
            // The slot is relative to the parent's lower-left corner, so the parent's origin is
            // added.
            return {parent.x + slot.x, parent.y + slot.y, slot.width, slot.height};
        }
    }
    return AnchoredIn(parent);
}

// In a parent from x 0 to 200, the default anchors, pivot and size put both anchors at 100 and the
// offsets at -50 and 50, so the rect spans 50 to 150.
Rect RectTransform::AnchoredIn(const Rect& parent) const {
    const Vector2 lo{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    const Vector2 hi{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    const Vector2 a = lo + offsetMin();
    const Vector2 b = hi + offsetMax();
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Resizes one axis and keeps the pivot point where it was: x 0, width 100, pivot 0.5 and a wanted
// width of 60 give x 20.
Rect RectTransform::FittedTo(Rect r, const LayoutGroup& group, Vector2 want) const {
    if (group.FitsWidth()) {
        const float pivotX = r.x + r.width * pivot.x;
        r.width = want.x;
        r.x = pivotX - want.x * pivot.x;
    } else {
        const float pivotY = r.y + r.height * pivot.y;
        r.height = want.y;
        r.y = pivotY - want.y * pivot.y;
    }
    return r;
}

Rect RectTransform::canvasRect() const {
    if (const FrameState* state = frameState()) return state->rect;
    const Rect r = unfittedRect();
    const LayoutGroup* group = parts().group;
    if (group == nullptr || !group->enabled() || !group->fitContent) return r;
    // The group measures against the unfitted rect, as the fitted one is still being computed
    // here.
    return FittedTo(r, *group, group->PreferredSizeIn(r));
}

Rect RectTransform::laidOutRect() const {
    if (m_Frame.frame == nullptr) {
        // Computed while m_Frame.frame is still null, so canvasRect takes the live path. Once
        // frame is set, later calls return this stored rect, even if the anchors change, until a
        // pass replaces it or OnDisable clears it.
        m_Frame.rect = canvasRect();
        m_Frame.stamp = 0;
        m_Frame.frame = &InterfaceFrame::Current();
    }
    return m_Frame.rect;
}

Vector2 RectTransform::pivotPoint() const {
    const Rect r = canvasRect();
    return {r.x + r.width * pivot.x, r.y + r.height * pivot.y};
}

Vector3 RectTransform::worldPosition() const {
    if (Canvas* root = rootCanvas()) return root->CanvasToWorld(pivotPoint());
    const Vector2 p = pivotPoint();
    return {p.x, p.y, 0.0f};
}

// The index returned here is what GetTweenProperty and SetTweenProperty take. They read any index
// but 0 as sizeDelta, so -1 must not be passed on.
int RectTransform::FindTweenProperty(std::string_view name) const {
    if (name == "anchoredPosition") return 0;
    if (name == "sizeDelta") return 1;
    return -1;
}

TweenValue RectTransform::GetTweenProperty(int property) const {
    const Vector2 v = property == 0 ? anchoredPosition : sizeDelta;
    return TweenValue::Of(v.x, v.y);
}

void RectTransform::SetTweenProperty(int property, const TweenValue& value) {
    (property == 0 ? anchoredPosition : sizeDelta) = {value.v[0], value.v[1]};
}

}  // namespace host
