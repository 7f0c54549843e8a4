/*
 * Answers what is drawn, in which order, and what a tap at a screen point reaches. Graphics are
 * gathered into batches, one for each root canvas and each nested canvas with its own sorting;
 * drawing reads them bottom to top and raycasts top to bottom. Raycast only finds the graphic that
 * is hit; ClickTarget and InputTarget then climb its parents to the object that reacts. When the
 * engine holds an interface pass that is answering, its batches and stored rect states are used,
 * otherwise the same questions are worked out from the live hierarchy. Keep both routes in
 * agreement when a rule changes.
 */
#include "host/ui/UiRules.h"

#include <algorithm>

#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/render/SortingLayers.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Selectable.h"
#include "host/ui/internal/InterfaceFrame.h"

namespace host {
namespace {

using Batch = InterfaceFrame::Batch;

// Null when the object has no rect or its rect has no stored state; callers then compute the
// answer themselves or skip the object.
const RectTransform::FrameState* StateOf(const GameObject& object) {
    const RectTransform* rect = RectOf(object);
    return rect != nullptr ? rect->frameState() : nullptr;
}

// The object's graphics and canvas groups without building a list (a widget's are kept with its
// rect).
template <class F>
void ForEachGraphic(const GameObject& object, F&& f) {
    if (const RectTransform* rect = RectOf(object)) {
        for (Graphic* graphic : rect->parts().graphics) f(*graphic);
        return;
    }
    // Without a rect there are no kept parts, so the components are scanned and destroyed ones
    // left out.
    for (const auto& component : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic != nullptr && !component->IsDestroyed()) f(*graphic);
    }
}

// Stops at the first group that satisfies the test. The enabled flag is not looked at here, so
// each test must check it.
template <class F>
bool AnyGroup(const GameObject& object, F&& f) {
    if (const RectTransform* rect = RectOf(object)) {
        for (const CanvasGroup* group : rect->parts().canvasGroups) {
            if (f(*group)) return true;
        }
        return false;
    }
    for (const auto& component : object.components()) {
        auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (group != nullptr && !component->IsDestroyed() && f(*group)) return true;
    }
    return false;
}

// Walks parents before children, which puts a child's graphics later in the batch and so above its
// parent's. The batch is passed as an index because push_back may move the vector's contents and
// leave a reference dangling.
void Collect(Transform& at, std::size_t batch, std::vector<Batch>& batches) {
    GameObject& object = at.gameObject();
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    // The comparison with the batch's own canvas keeps a root canvas with overrideSorting from
    // opening a second batch for itself.
    if (auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->overrideSorting &&
                                                      &batches[batch].canvas->gameObject() != &object) {
        // A disabled canvas with its own sorting drops its whole subtree. One without its own
        // sorting is not tested here; Drawn rejects its graphics later.
        if (!canvas->enabled()) return;
        batches.push_back({canvas, SortingLayers::IndexOf(canvas->sortingLayerName), canvas->sortingOrder,
                           batches.size(), {}});
        // From here this object and its descendants go to the new batch, while siblings keep the
        // caller's index.
        batch = batches.size() - 1;
    }
    ForEachGraphic(object, [&](Graphic& graphic) { batches[batch].graphics.push_back(&graphic); });
    for (Transform* child : at.children()) Collect(*child, batch, batches);
}

// Stops at the first canvas on each branch. If that canvas is disabled, the canvases below it are
// not found either.
void FindRoots(Transform& at, std::vector<Canvas*>& roots) {
    GameObject& object = at.gameObject();
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        if (canvas->enabled()) roots.push_back(canvas);
        return;
    }
    for (Transform* child : at.children()) FindRoots(*child, roots);
}

std::vector<Batch> Batches() {
    std::vector<Batch> batches;
    for (Canvas* root : UiRules::RootCanvases()) {
        batches.push_back({root, SortingLayers::IndexOf(root->sortingLayerName), root->sortingOrder, batches.size(), {}});
        Collect(root->transform(), batches.size() - 1, batches);
    }
    // Layer decides first, then order, then the sequence of discovery. Three canvases on one layer
    // with orders 0, 5 and 0 come out as first, third, second.
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    return batches;
}

// Canvas groups, masks and the root canvas above (and on) an object.
bool GroupsShow(const GameObject& object) {
    if (const auto* state = StateOf(object)) return state->show;
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        // One enabled group at alpha 0 on the object or above it is enough to hide it, whatever
        // the other groups say.
        if (AnyGroup(at->gameObject(), [](const CanvasGroup& g) { return g.enabled() && g.alpha <= 0.0f; })) return false;
    }
    return true;
}

// Always climbs the parents; the pass route reads the stored block flag instead. One enabled group
// that does not block raycasts lets taps through its whole subtree.
bool GroupsBlock(const GameObject& object) {
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (AnyGroup(at->gameObject(), [](const CanvasGroup& g) { return g.enabled() && !g.blocksRaycasts; })) return false;
    }
    return true;
}

// A non-null point selects the point test, but the position itself comes from canvasPoint. With
// null, the object's rect must overlap each mask instead. The climb starts at the parent, so a
// mask does not clip its own object.
bool InsideMasks(const GameObject& object, const Rect* point, Vector2 canvasPoint) {
    const RectTransform* own = RectOf(object);
    for (const Transform* at = object.transform().parent(); at != nullptr; at = at->parent()) {
        auto* mask = at->gameObject().GetComponent<Mask>();
        if (mask == nullptr || !mask->enabled()) continue;
        const RectTransform* maskRect = RectOf(at->gameObject());
        if (maskRect == nullptr) continue;
        const Rect clip = maskRect->canvasRect();
        if (point != nullptr) {
            if (!clip.Contains(canvasPoint)) return false;
        } else if (own != nullptr && !clip.Overlaps(own->canvasRect())) {
            return false;
        }
    }
    return true;
}

// Covers activity and canvases only; group alpha, masks and the graphic's own flags are tested by
// the callers.
bool Drawn(const GameObject& object) {
    if (!object.activeInHierarchy() || object.IsDestroyed()) return false;
    const RectTransform* rect = RectOf(object);
    Canvas* root = rect != nullptr ? rect->rootCanvas() : nullptr;
    if (root == nullptr) {
        for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
            // Overwritten on the way up, so the topmost canvas remains.
            if (auto* canvas = at->gameObject().GetComponent<Canvas>()) root = canvas;
        }
    }
    if (root == nullptr || !root->enabled()) return false;
    // Nested canvases count too: a single disabled one between the object and the root stops
    // drawing.
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (auto* canvas = at->gameObject().GetComponent<Canvas>(); canvas != nullptr && !canvas->enabled()) return false;
    }
    return true;
}

// Asked of the batch's own canvas, so a nested canvas with its own sorting needs its own
// raycaster; the root's does not serve it.
bool HasRaycaster(const Canvas& canvas) {
    auto* raycaster = canvas.GetComponent<GraphicRaycaster>();
    return raycaster != nullptr && raycaster->enabled();
}

}  // namespace

std::vector<Canvas*> UiRules::RootCanvases() {
    std::vector<Canvas*> roots;
    for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* object : SceneManager::GetSceneAt(i).GetRootGameObjects()) FindRoots(object->transform(), roots);
    }
    // The sort is stable, so canvases equal in layer and order keep the order in which the scenes
    // list them.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const int la = SortingLayers::IndexOf(a->sortingLayerName);
        const int lb = SortingLayers::IndexOf(b->sortingLayerName);
        return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

namespace {

// Drawn, shown by its groups and inside its masks (a graphic adds its own enabled flag and alpha).
bool Shown(const GameObject& object) {
    // The stored flags stand for the same three tests as the line below.
    if (const auto* state = StateOf(object)) return state->drawn && state->show && state->masksOverlap;
    return Drawn(object) && GroupsShow(object) && InsideMasks(object, nullptr, {});
}

Canvas* TopCanvas(Canvas& canvas) {
    Canvas* root = &canvas;
    for (Transform* at = &canvas.transform(); at != nullptr; at = at->parent()) {
        if (auto* above = at->gameObject().GetComponent<Canvas>()) root = above;
    }
    return root;
}

// The raycast over the batches the held interface pass collected.
GameObject* RaycastPass(const InterfaceFrame& frame, Vector2 screen) {
    // The index is lowered right after the comparison: with 3 batches it visits 2, 1 and 0, and
    // with none the loop is not entered.
    for (std::size_t d = frame.batchCount(); d-- > 0;) {
        const Batch& batch = frame.batch(d);
        if (!HasRaycaster(*batch.canvas)) continue;
        const auto* canvasState = StateOf(batch.canvas->gameObject());
        // The screen point is converted by the topmost canvas, even when the batch belongs to a
        // nested one.
        Canvas* root = canvasState != nullptr ? canvasState->root : TopCanvas(*batch.canvas);
        if (root->worldSpace) continue;
        const Vector2 point = root->ScreenToCanvas(screen);
        // Later graphics are drawn on top, so the reverse walk meets the topmost first.
        for (auto it = batch.graphics.rbegin(); it != batch.graphics.rend(); ++it) {
            Graphic* graphic = *it;
            if (!graphic->raycastTarget || !graphic->enabled()) continue;
            const auto* state = StateOf(graphic->gameObject());
            if (state == nullptr || !state->rect.Contains(point)) continue;
            // The show flag is not consulted: a graphic under a group at alpha 0 still takes the
            // hit and covers what lies below.
            if (!state->drawn || !state->block) continue;
            // Outside the clip box the graphic is passed over and the search goes on below it.
            // Points on the edge count as inside.
            if (state->clipped && !(point.x >= state->clipLo.x && point.x <= state->clipHi.x && point.y >= state->clipLo.y &&
                                    point.y <= state->clipHi.y)) {
                continue;
            }
            return &graphic->gameObject();
        }
    }
    return nullptr;
}

}  // namespace

bool UiRules::IsVisible(const Graphic& graphic) {
    return graphic.enabled() && graphic.color.a > 0.0f && Shown(graphic.gameObject());
}

// An object with graphics is visible when at least one of them is. One with none, such as a bare
// container, is judged by its canvases, groups and masks.
bool UiRules::IsVisible(const GameObject& object) {
    bool any = false;
    bool visible = false;
    ForEachGraphic(object, [&](const Graphic& g) {
        any = true;
        visible = visible || IsVisible(g);
    });
    return any ? visible : Shown(object);
}

// Bottom first, so the last entry is drawn on top. Graphics are listed without testing their
// enabled flag or visibility.
std::vector<Graphic*> UiRules::DrawOrder() {
    std::vector<Graphic*> order;
    if (const InterfaceFrame* frame = Engine::Current().FindLocal<InterfaceFrame>(); frame != nullptr && frame->answering()) {
        for (std::size_t d = 0; d < frame->batchCount(); ++d) {
            const auto& graphics = frame->batch(d).graphics;
            order.insert(order.end(), graphics.begin(), graphics.end());
        }
        return order;
    }
    for (const Batch& batch : Batches()) order.insert(order.end(), batch.graphics.begin(), batch.graphics.end());
    return order;
}

// Returns the object of the topmost graphic that accepts the point, which may be a label inside a
// button and not the button itself.
GameObject* UiRules::Raycast(Vector2 screen) {
    if (const InterfaceFrame* frame = Engine::Current().FindLocal<InterfaceFrame>(); frame != nullptr && frame->answering()) {
        return RaycastPass(*frame, screen);
    }
    auto batches = Batches();
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (!HasRaycaster(*batch->canvas)) continue;
        // Climbs to the topmost canvas for the conversion, as the pass route does.
        Canvas* root = batch->canvas;
        for (Transform* at = &root->transform(); at != nullptr; at = at->parent()) {
            if (auto* canvas = at->gameObject().GetComponent<Canvas>()) root = canvas;
        }
        if (root->worldSpace) continue;
        const Vector2 point = root->ScreenToCanvas(screen);
        for (auto it = batch->graphics.rbegin(); it != batch->graphics.rend(); ++it) {
            Graphic* graphic = *it;
            if (!graphic->raycastTarget || !graphic->enabled()) continue;
            GameObject& object = graphic->gameObject();
            const RectTransform* rect = RectOf(object);
            if (rect == nullptr || !rect->canvasRect().Contains(point)) continue;
            // Its contents are not read; passing its address only asks InsideMasks for the point
            // test.
            const Rect any{};
            if (!Drawn(object) || !GroupsBlock(object) || !InsideMasks(object, &any, point)) continue;
            return &object;
        }
    }
    return nullptr;
}

// The nearest enabled handler that takes clicks ends the climb. If it is hidden by a group the
// result is null, and no handler further up is tried. A null hit gives null.
GameObject* UiRules::ClickTarget(GameObject* hit) {
    for (Transform* at = hit != nullptr ? &hit->transform() : nullptr; at != nullptr; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            auto* handler = dynamic_cast<PointerClickHandler*>(component.get());
            if (handler != nullptr && component->enabled() && handler->HandlesClick()) {
                // Under a canvas group at alpha 0 the target is not seen: it takes no click (what
                // it covers stays covered).
                return GroupsShow(at->gameObject()) ? &at->gameObject() : nullptr;
            }
        }
    }
    return nullptr;
}

// Wider than ClickTarget: a Selectable or a press handler also ends the climb, even one that is
// not interactable, so it keeps the input from its parents. Group alpha is not checked.
GameObject* UiRules::InputTarget(GameObject* hit) {
    for (Transform* at = hit != nullptr ? &hit->transform() : nullptr; at != nullptr; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            if (!component->enabled()) continue;
            Component* c = component.get();
            auto* click = dynamic_cast<PointerClickHandler*>(c);
            if ((click != nullptr && click->HandlesClick()) || dynamic_cast<Selectable*>(c) != nullptr ||
                dynamic_cast<PointerDownHandler*>(c) != nullptr) {
                return &at->gameObject();
            }
        }
    }
    return nullptr;
}

// With a root canvas this is the rect's centre in screen pixels. Without one the centre is
// returned unconverted, and without a rect the transform's x and y are used as they are.
Vector2 UiRules::ScreenPoint(const GameObject& object) {
    if (const RectTransform* rect = RectOf(object)) {
        if (Canvas* root = rect->rootCanvas()) return root->CanvasToScreen(rect->canvasRect().center());
        return rect->canvasRect().center();
    }
    const Vector3 p = object.transform().position();
    return {p.x, p.y};
}

bool UiRules::IsClickable(const Selectable& widget) {
    if (!widget.IsInteractable()) return false;
    const Graphic* graphic = widget.graphic();
    // The widget's own graphic decides when there is one, otherwise the object as a whole.
    if (graphic != nullptr ? !IsVisible(*graphic) : !IsVisible(widget.gameObject())) return false;
    // Only the centre is probed. A label over it is fine, as the climb from the label reaches the
    // widget; another button there makes the answer false.
    return InputTarget(Raycast(ScreenPoint(widget.gameObject()))) == &widget.gameObject();
}

}  // namespace host
