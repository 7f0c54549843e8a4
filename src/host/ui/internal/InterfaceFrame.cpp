#include "host/ui/internal/InterfaceFrame.h"

#include <algorithm>

#include "host/engine/Engine.h"
#include "host/math/Quaternion.h"
#include "host/object/GameObject.h"
#include "host/object/internal/World.h"
#include "host/render/SortingLayers.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/internal/PrefetchChildren.h"

namespace host {
namespace {

constexpr std::size_t kNoBatch = static_cast<std::size_t>(-1);

// A layout group's element (a list's row, a grid's cell) outside the clip by at least its own
// size on some side: its parts sticking out of it that far is not expected, so nothing of it can
// show inside the clip. Other rects may hold children anywhere (a scroll content one view wide
// over all its pages), so only elements are skipped.
bool FarOutside(const Rect& r, Vector2 lo, Vector2 hi) {
    return r.x + 2.0f * r.width < lo.x || r.x - r.width > hi.x || r.y + 2.0f * r.height < lo.y || r.y - r.height > hi.y;
}

bool IsIdentity(Quaternion q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f; }
float Reciprocal(float s) { return s == 0.0f ? 0.0f : 1.0f / s; }

// Where a root canvas stands in the walk of the loaded scenes (scene, root object, then the
// sibling index at each level down), which orders canvases of equal sorting.
std::vector<std::size_t> TreeOrder(const Canvas& canvas) {
    std::vector<std::size_t> key;
    const Transform* at = &canvas.transform();
    for (; at->parent() != nullptr; at = at->parent()) key.push_back(at->GetSiblingIndex());
    const GameObject& top = at->gameObject();
    std::size_t rootIndex = 0;
    const std::vector<GameObject*> roots = top.scene().GetRootGameObjects();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (roots[i] == &top) rootIndex = i;
    }
    key.push_back(rootIndex);
    std::size_t sceneIndex = 0;
    for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i) {
        if (&SceneManager::GetSceneAt(i) == &top.scene()) sceneIndex = i;
    }
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

// Stable and without the buffer std::stable_sort takes: the lists are a handful long.
template <class T, class Less>
void InsertionSort(std::vector<T>& items, Less less) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        T item = items[i];
        std::size_t j = i;
        for (; j > 0 && less(item, items[j - 1]); --j) items[j] = items[j - 1];
        items[j] = item;
    }
}

}  // namespace

Vector3 InterfaceFrame::ToLocal::Applied(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
}

InterfaceFrame::ToLocal InterfaceFrame::ToLocal::Then(const Transform& child) const {
    const Vector3 l = child.localPosition();
    const Vector3 s = child.localScale();
    const Quaternion r = child.localRotation();
    ToLocal out = *this;
    out.t = t - l;
    if (IsIdentity(r) && s == Vector3::One()) return out;
    // Row i of the child's step: (S^-1 R^-1) row i, applied to (p - L) with p this map's output.
    const Quaternion inverse = r.Inverse();
    const Vector3 columns[3] = {inverse * Vector3{1.0f, 0.0f, 0.0f}, inverse * Vector3{0.0f, 1.0f, 0.0f},
                                inverse * Vector3{0.0f, 0.0f, 1.0f}};
    const float invScale[3] = {Reciprocal(s.x), Reciprocal(s.y), Reciprocal(s.z)};
    float step[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vector3& c = columns[j];
            step[i][j] = invScale[i] * (i == 0 ? c.x : i == 1 ? c.y : c.z);
        }
    }
    const Vector3 shifted = t - l;
    const float sh[3] = {shifted.x, shifted.y, shifted.z};
    float tt[3];
    for (int i = 0; i < 3; ++i) {
        tt[i] = 0.0f;
        for (int j = 0; j < 3; ++j) {
            out.m[i][j] = step[i][0] * m[0][j] + step[i][1] * m[1][j] + step[i][2] * m[2][j];
            tt[i] += step[i][j] * sh[j];
        }
    }
    out.t = {tt[0], tt[1], tt[2]};
    out.translation = false;
    return out;
}

InterfaceFrame::ToLocal InterfaceFrame::ToLocal::Of(const Transform* at) {
    if (at == nullptr) return {};
    return Of(at->parent()).Then(*at);
}

InterfaceFrame& InterfaceFrame::Current() { return Engine::Current().Local<InterfaceFrame>(); }

InterfaceFrame::Scope::Scope(InterfaceFrame& frame) : m_Frame(&frame) {
    if (frame.m_Depth == 0 || !frame.m_Valid) frame.Compute();
    ++frame.m_Depth;
}

InterfaceFrame::Scope::~Scope() { --m_Frame->m_Depth; }

std::size_t InterfaceFrame::AddBatch(Canvas& canvas) {
    if (m_BatchCount == m_Batches.size()) m_Batches.emplace_back();
    Batch& batch = m_Batches[m_BatchCount];
    batch.canvas = &canvas;
    batch.layer = SortingLayers::IndexOf(canvas.sortingLayerName);
    batch.order = canvas.sortingOrder;
    batch.sequence = m_BatchCount;
    batch.graphics.clear();
    return m_BatchCount++;
}

void InterfaceFrame::CanvasEnabled(Canvas& canvas) { m_Canvases.push_back(&canvas); }

void InterfaceFrame::CanvasDisabled(Canvas& canvas) {
    const auto at = std::find(m_Canvases.begin(), m_Canvases.end(), &canvas);
    if (at != m_Canvases.end()) m_Canvases.erase(at);
}

// Equal sorting keeps the order in which the scenes' trees are walked; that order is worked out
// again only when the set of roots changes.
void InterfaceFrame::RankRoots() {
    m_Ranked = m_Found;
    std::vector<std::pair<std::vector<std::size_t>, Canvas*>> keyed;
    for (Canvas* canvas : m_Found) keyed.emplace_back(TreeOrder(*canvas), canvas);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_TreeOrder.clear();
    for (const auto& k : keyed) m_TreeOrder.push_back(k.second);
}

void InterfaceFrame::Compute() {
    ++m_Stamp;
    m_Valid = true;
    m_BatchCount = 0;
    m_Found.clear();
    for (Canvas* canvas : m_Canvases) {
        const GameObject& object = canvas->gameObject();
        // The scene kept across loads is not among the loaded scenes the interface walks.
        if (object.IsDestroyed() || !object.activeInHierarchy() || !canvas->enabled() || !canvas->isRootCanvas() ||
            &object.scene() == &Engine::Current().world().persistentScene()) {
            continue;
        }
        m_Found.push_back(canvas);
    }
    if (m_Found != m_Ranked) RankRoots();
    m_Roots.clear();
    for (Canvas* canvas : m_TreeOrder) m_Roots.push_back({canvas, SortingLayers::IndexOf(canvas->sortingLayerName)});
    InsertionSort(m_Roots, [](const RootEntry& a, const RootEntry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.canvas->sortingOrder < b.canvas->sortingOrder;
    });
    for (const RootEntry& entry : m_Roots) {
        Canvas* root = entry.canvas;
        root->FollowCamera();
        m_Root = root;
        m_RootRect = root->screenRect();
        // Canvas units reach the world through an affine map (a camera's or the canvas's own
        // transform); it is sampled across the canvas's span to keep its precision.
        const float spanX = m_RootRect.width != 0.0f ? m_RootRect.width : 1.0f;
        const float spanY = m_RootRect.height != 0.0f ? m_RootRect.height : 1.0f;
        m_Origin = root->CanvasToWorld({0.0f, 0.0f});
        m_PerX = (root->CanvasToWorld({spanX, 0.0f}) - m_Origin) * (1.0f / spanX);
        m_PerY = (root->CanvasToWorld({0.0f, spanY}) - m_Origin) * (1.0f / spanY);
        const ToLocal above = ToLocal::Of(root->transform().parent());
        Visit(root->gameObject(), RectOf(root->gameObject()), m_RootRect, nullptr, Inherited{}, above, AddBatch(*root));
    }
    m_Order.resize(m_BatchCount);
    for (std::size_t i = 0; i < m_BatchCount; ++i) m_Order[i] = i;
    InsertionSort(m_Order, [this](std::size_t a, std::size_t b) {
        const Batch& x = m_Batches[a];
        const Batch& y = m_Batches[b];
        if (x.layer != y.layer) return x.layer < y.layer;
        return x.order < y.order;
    });
}

void InterfaceFrame::Visit(GameObject& object, RectTransform* rect, const Rect& parentRect, const Rect* slot,
                           const Inherited& up, const ToLocal& parentToLocal, std::size_t batch) {
    PrefetchChildren(object);
    const RectParts* parts = rect != nullptr ? &rect->PartsOf(object) : nullptr;
    const bool isRoot = &object == &m_Root->gameObject();
    Canvas* canvas = parts != nullptr ? parts->canvas : object.GetComponent<Canvas>();
    Inherited here = up;
    if (canvas != nullptr) {
        if (!isRoot && canvas->overrideSorting && batch != kNoBatch) {
            // A disabled canvas of its own draws nothing: its graphics join no batch.
            batch = canvas->enabled() ? AddBatch(*canvas) : kNoBatch;
        }
        here.drawn = here.drawn && canvas->enabled();
    }
    if (parts != nullptr) {
        for (const CanvasGroup* group : parts->canvasGroups) {
            if (!group->enabled()) continue;
            if (group->alpha <= 0.0f) here.show = false;
            if (!group->blocksRaycasts) here.block = false;
        }
    } else {
        for (const auto& component : object.components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group == nullptr || !group->enabled()) continue;
            if (group->alpha <= 0.0f) here.show = false;
            if (!group->blocksRaycasts) here.block = false;
        }
    }

    LayoutGroup* group = parts != nullptr && parts->group != nullptr && parts->group->enabled() ? parts->group : nullptr;
    if (parts == nullptr) {
        group = object.GetComponent<LayoutGroup>();
        if (group != nullptr && !group->enabled()) group = nullptr;
    }
    const std::size_t laidBegin = m_Laid.size();
    if (group != nullptr) {
        for (Transform* child : object.transform().children()) {
            const RectTransform* laid = LayoutGroup::LaidOut(child->gameObject());
            if (laid != nullptr) m_Laid.push_back(laid);
        }
    }
    const std::size_t laidCount = m_Laid.size() - laidBegin;
    const std::span<const RectTransform* const> laid{m_Laid.data() + laidBegin, laidCount};

    Rect unfitted;
    Rect own = m_RootRect;
    Vector2 preferred;
    bool hasPreferred = false;
    const std::size_t masksBefore = m_Masks.size();
    if (rect != nullptr) {
        if (isRoot) {
            unfitted = m_RootRect;
        } else if (slot != nullptr) {
            unfitted = {parentRect.x + slot->x, parentRect.y + slot->y, slot->width, slot->height};
        } else {
            unfitted = rect->AnchoredIn(parentRect);
        }
        if (group != nullptr && group->fitContent) {
            preferred = group->PreferredSizeOf(unfitted, laid);
            hasPreferred = true;
            own = rect->FittedTo(unfitted, *group, preferred);
        } else {
            own = unfitted;
        }
        RectTransform::FrameState& state = rect->m_Frame;
        state.frame = this;
        state.stamp = m_Stamp;
        state.rect = own;
        state.root = m_Root;
        state.drawn = here.drawn;
        state.show = here.show;
        state.block = here.block;
        state.clipped = here.clipped;
        state.clipLo = here.clipLo;
        state.clipHi = here.clipHi;
        if (slot != nullptr && up.clipped && FarOutside(own, up.clipLo, up.clipHi)) {
            // Told hidden and not laid out: the rest of the subtree keeps the rects the last pass
            // that reached it computed (for laidOutRect), nothing of it joins a batch and its
            // transforms stay where they were, so rows scrolled or slid out of view cost one rect.
            state.masksOverlap = false;
            m_Laid.resize(laidBegin);
            return;
        }
        state.masksOverlap = true;
        for (const Rect& clip : m_Masks) {
            if (!clip.Overlaps(own)) state.masksOverlap = false;
        }
        if (!isRoot) {
            const Vector2 pivot{own.x + own.width * rect->pivot.x, own.y + own.height * rect->pivot.y};
            const Vector3 world = m_Origin + m_PerX * pivot.x + m_PerY * pivot.y;
            object.transform().SetLocalPosition(parentToLocal.Apply(world));
        }
        if (parts->mask != nullptr && parts->mask->enabled()) {
            m_Masks.push_back(own);
            const Vector2 lo = own.min();
            const Vector2 hi = own.max();
            if (here.clipped) {
                here.clipLo = {std::max(here.clipLo.x, lo.x), std::max(here.clipLo.y, lo.y)};
                here.clipHi = {std::min(here.clipHi.x, hi.x), std::min(here.clipHi.y, hi.y)};
            } else {
                here.clipLo = lo;
                here.clipHi = hi;
            }
            here.clipped = true;
        }
    }

    if (batch != kNoBatch) {
        std::vector<Graphic*>& graphics = m_Batches[batch].graphics;
        if (parts != nullptr) {
            if (parts->graphics.size() == 1) {
                graphics.push_back(parts->firstGraphic);
            } else if (!parts->graphics.empty()) {
                graphics.insert(graphics.end(), parts->graphics.begin(), parts->graphics.end());
            }
        } else {
            for (const auto& component : object.components()) {
                if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphics.push_back(graphic);
            }
        }
    }

    const std::vector<Transform*>& children = object.transform().children();
    if (children.empty()) {
        m_Masks.resize(masksBefore);  // a leaf's own mask clips nothing after it
        return;
    }
    const std::size_t slotsBegin = m_Slots.size();
    if (group != nullptr) {
        m_Slots.resize(slotsBegin + laidCount);
        group->Arrange(rect != nullptr ? unfitted : Rect{}, laid, m_Slots.data() + slotsBegin,
                       hasPreferred ? &preferred : nullptr);
    }
    const ToLocal toLocal = parentToLocal.Then(object.transform());
    const Rect childParent = rect != nullptr ? own : m_RootRect;
    std::size_t next = 0;
    // Each child's rect is looked up once: for the sibling's prefetch before it, then its visit.
    const std::size_t childCount = children.size();
    RectTransform* ahead = nullptr;
    std::size_t aheadIndex = childCount;
    for (std::size_t i = 0; i < childCount; ++i) {
        GameObject& child = children[i]->gameObject();
        if (!child.activeInHierarchy() || child.IsDestroyed()) continue;
        RectTransform* childRect = aheadIndex == i ? ahead : RectOf(child);
        Rect childSlot;
        const Rect* slotOf = nullptr;
        if (group != nullptr && next < laidCount && childRect != nullptr && m_Laid[laidBegin + next] == childRect) {
            childSlot = m_Slots[slotsBegin + next];
            slotOf = &childSlot;
            ++next;
        }
        if (i + 1 < childCount) {
            ahead = PrefetchNextSibling(*children[i + 1], [](const GameObject& o) { return RectOf(o); });
            aheadIndex = ahead != nullptr ? i + 1 : childCount;
        }
        Visit(child, childRect, childParent, slotOf, here, toLocal, batch);
    }
    m_Slots.resize(slotsBegin);
    m_Laid.resize(laidBegin);
    m_Masks.resize(masksBefore);
}

}  // namespace host
