/*
 * Computes the rects of a group's children from their sizes, the padding and the spacing.
 * LiveChildren filters the children through LaidOut, and each group type supplies Arrange for the
 * slots and PreferredSizeOf for the space they need. Those two must agree on sizes and gaps,
 * because a fitted vertical or grid group takes its height from PreferredSizeOf and then hangs its
 * slots from that top edge. Slots have their origin at the lower left, so y is the height less the
 * distance from the top.
 */
#include "host/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "host/object/GameObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/internal/PrefetchChildren.h"

namespace host {

const LayoutElement* LayoutGroup::ElementOf(const RectTransform& child) {
    const LayoutElement* element = child.parts().element;
    return element != nullptr && element->enabled() ? element : nullptr;
}

Vector2 LayoutGroup::ChildSize(const RectTransform& child) {
    Vector2 size = child.sizeDelta;
    if (const LayoutElement* element = ElementOf(child)) {
        // A preferred size of 0 counts as a real size; only a negative one keeps the sizeDelta.
        if (element->preferredWidth >= 0.0f) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0.0f) size.y = element->preferredHeight;
    }
    return size;
}

const RectTransform* LayoutGroup::LaidOut(const GameObject& object) {
    if (!object.activeSelf() || object.IsDestroyed()) return nullptr;
    const RectTransform* rect = RectOf(object);
    if (rect == nullptr) return nullptr;
    if (const LayoutElement* element = rect->parts().element; element != nullptr && element->ignoreLayout) return nullptr;
    return rect;
}

// The span views m_Live, which the next call refills, so a result must not be kept across another
// call.
std::span<const RectTransform* const> LayoutGroup::LiveChildren() const {
    m_Live.clear();
    PrefetchChildren(gameObject());
    for (Transform* child : transform().children()) {
        if (const RectTransform* rect = LaidOut(child->gameObject())) m_Live.push_back(rect);
    }
    return {m_Live.data(), m_Live.size()};
}

namespace {
void SyncSubtree(Transform& at) {
    for (Transform* child : at.children()) {
        // A child without a rect keeps its position, but the walk still goes through it to rects
        // further down.
        if (auto* rect = RectOf(child->gameObject())) child->SetPosition(rect->worldPosition());
        SyncSubtree(*child);
    }
}
}  // namespace

// This object's rect as its children see it, without a fit (which would ask them again).
Rect LayoutGroup::OwnRect() const {
    auto* rect = GetComponent<RectTransform>();
    return rect != nullptr ? rect->unfittedRect() : Rect{};
}

void LayoutGroup::Rebuild() { SyncSubtree(transform()); }

// Arranges the whole group to answer for one child, so asking for each child in turn costs a full
// layout every time. A child that is not laid out gets an empty rect.
Rect LayoutGroup::SlotOf(const RectTransform& child) const {
    const Rect own = OwnRect();
    const auto laid = LiveChildren();
    m_LiveSlots.resize(laid.size());
    Arrange(own, laid, m_LiveSlots.data());
    for (std::size_t i = 0; i < laid.size(); ++i) {
        if (laid[i] == &child) return m_LiveSlots[i];
    }
    return {};
}

Vector2 LayoutGroup::PreferredSize() const {
    const Rect own = OwnRect();
    return PreferredSizeOf(own, LiveChildren());
}

// Sums the fixed widths first, then shares what is left by flexibleWidth. In a width of 430 with
// padding 10 at each side, spacing 10 and two children 100 wide with shares 1 and 3, fixed is 230
// and spare 200; the children become 150 and 250 wide, at x 10 and 170.
void HorizontalLayoutGroup::Arrange(const Rect& own, std::span<const RectTransform* const> laid, Rect* slots,
                                    const Vector2*) const {
    float fixed = padding.left + padding.right;
    float flexible = 0.0f;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        fixed += ChildSize(*laid[i]).x + (i > 0 ? spacing : 0.0f);
        if (const LayoutElement* element = ElementOf(*laid[i])) flexible += std::max(0.0f, element->flexibleWidth);
    }
    // A fitted group takes its width from its children, so nothing is left to share; children that
    // overflow are not shrunk either.
    const float spare = fitContent ? 0.0f : std::max(0.0f, own.width - fixed);
    float x = padding.left;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        Vector2 size = ChildSize(*laid[i]);
        // The test on flexible also guards the division when no child asks for a share.
        if (const LayoutElement* element = ElementOf(*laid[i]); element != nullptr && flexible > 0.0f) {
            size.x += spare * std::max(0.0f, element->flexibleWidth) / flexible;
        }
        slots[i] = {x, own.height - padding.top - size.y, size.x, size.y};
        x += size.x + spacing;
    }
}

Vector2 HorizontalLayoutGroup::PreferredSizeOf(const Rect&, std::span<const RectTransform* const> laid) const {
    float width = padding.left + padding.right;
    float height = 0.0f;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const Vector2 size = ChildSize(*laid[i]);
        width += size.x + (i > 0 ? spacing : 0.0f);
        height = std::max(height, size.y);
    }
    return {width, height + padding.top + padding.bottom};
}

void VerticalLayoutGroup::Arrange(const Rect& ownRect, std::span<const RectTransform* const> laid, Rect* slots,
                                  const Vector2* preferred) const {
    Rect own = ownRect;
    // The fitted height has to be known before the first slot, since each y is measured down from
    // it. A caller that already has it passes it in and saves a second pass.
    if (fitContent) own.height = preferred != nullptr ? preferred->y : PreferredSizeOf(ownRect, laid).y;
    float top = padding.top;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        Vector2 size = ChildSize(*laid[i]);
        if (childForceExpandWidth) size.x = own.width - padding.left - padding.right;
        slots[i] = {padding.left, own.height - top - size.y, size.x, size.y};
        top += size.y + spacing;
    }
}

Vector2 VerticalLayoutGroup::PreferredSizeOf(const Rect&, std::span<const RectTransform* const> laid) const {
    float width = 0.0f;
    float height = padding.top + padding.bottom;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const Vector2 size = ChildSize(*laid[i]);
        // Gaps lie only between children, so the first adds none and an empty group needs just its
        // padding.
        height += size.y + (i > 0 ? spacing : 0.0f);
        width = std::max(width, size.x);
    }
    return {width + padding.left + padding.right, height};
}

int GridLayoutGroup::Columns(const Rect& own) const {
    if (constraintCount > 0) return constraintCount;
    // One gap is added because n cells have n - 1 gaps between them. A width of 320 without
    // padding, with cells of 100 and gaps of 10, gives 330 / 110 = 3 columns; without the extra
    // gap it would give 2.
    const float inner = own.width - padding.left - padding.right + cellSpacing.x;
    const float step = cellSize.x + cellSpacing.x;
    // At least one column, since Arrange and PreferredSizeOf divide by the result.
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor(inner / step))) : 1;
}

void GridLayoutGroup::Arrange(const Rect& ownRect, std::span<const RectTransform* const> laid, Rect* slots,
                              const Vector2* preferred) const {
    Rect own = ownRect;
    if (fitContent) own.height = preferred != nullptr ? preferred->y : PreferredSizeOf(ownRect, laid).y;
    const int columns = Columns(ownRect);
    for (std::size_t i = 0; i < laid.size(); ++i) {
        // Fills row by row: with 3 columns, child 4 lands in column 1 of row 1. Cells have the
        // fixed cellSize, so the children's own sizes and LayoutElement widths play no part.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const float x = padding.left + static_cast<float>(column) * (cellSize.x + cellSpacing.x);
        const float top = padding.top + static_cast<float>(row) * (cellSize.y + cellSpacing.y);
        slots[i] = {x, own.height - top - cellSize.y, cellSize.x, cellSize.y};
    }
}

Vector2 GridLayoutGroup::PreferredSizeOf(const Rect& own, std::span<const RectTransform* const> laid) const {
    const int count = static_cast<int>(laid.size());
    const int columns = Columns(own);
    // Rounds up, so a part-filled row counts: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    // Counts the full set of columns even when there are fewer children than that.
    const float width = padding.left + padding.right + static_cast<float>(columns) * (cellSize.x + cellSpacing.x) - cellSpacing.x;
    const float height = padding.top + padding.bottom + static_cast<float>(rows) * (cellSize.y + cellSpacing.y) -
                         (rows > 0 ? cellSpacing.y : 0.0f);
    return {width, height};
}

}  // namespace host
