#include "host/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "host/object/GameObject.h"
#include "host/ui/RectTransform.h"

namespace host {

const LayoutElement* LayoutGroup::ElementOf(const RectTransform& child) {
    auto* element = child.GetComponent<LayoutElement>();
    return element != nullptr && element->enabled() ? element : nullptr;
}

Vector2 LayoutGroup::ChildSize(const RectTransform& child) {
    Vector2 size = child.sizeDelta;
    if (const LayoutElement* element = ElementOf(child)) {
        if (element->preferredWidth >= 0.0f) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0.0f) size.y = element->preferredHeight;
    }
    return size;
}

std::vector<const RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<const RectTransform*> laid;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        if (!object.activeSelf() || object.IsDestroyed()) continue;
        const RectTransform* rect = RectOf(object);
        if (rect == nullptr) continue;
        if (auto* element = object.GetComponent<LayoutElement>(); element != nullptr && element->ignoreLayout) continue;
        laid.push_back(rect);
    }
    return laid;
}

namespace {
void SyncSubtree(Transform& at) {
    for (Transform* child : at.children()) {
        if (auto* rect = RectOf(child->gameObject())) child->SetPosition(rect->worldPosition());
        SyncSubtree(*child);
    }
}

// This object's rect as its children see it, without a fit (which would ask them again).
Rect OwnRect(const Component& group) {
    auto* rect = group.GetComponent<RectTransform>();
    return rect != nullptr ? rect->unfittedRect() : Rect{};
}
}  // namespace

void LayoutGroup::Rebuild() { SyncSubtree(transform()); }

Rect HorizontalLayoutGroup::SlotOf(const RectTransform& child) const {
    const auto laid = LaidOutChildren();
    const Rect own = OwnRect(*this);
    float fixed = padding.left + padding.right;
    float flexible = 0.0f;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        fixed += ChildSize(*laid[i]).x + (i > 0 ? spacing : 0.0f);
        if (const LayoutElement* element = ElementOf(*laid[i])) flexible += std::max(0.0f, element->flexibleWidth);
    }
    const float spare = fitContent ? 0.0f : std::max(0.0f, own.width - fixed);
    float x = padding.left;
    for (const RectTransform* at : laid) {
        Vector2 size = ChildSize(*at);
        if (const LayoutElement* element = ElementOf(*at); element != nullptr && flexible > 0.0f) {
            size.x += spare * std::max(0.0f, element->flexibleWidth) / flexible;
        }
        if (at == &child) return {x, own.height - padding.top - size.y, size.x, size.y};
        x += size.x + spacing;
    }
    return {};
}

Vector2 HorizontalLayoutGroup::PreferredSize() const {
    float width = padding.left + padding.right;
    float height = 0.0f;
    const auto laid = LaidOutChildren();
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const Vector2 size = ChildSize(*laid[i]);
        width += size.x + (i > 0 ? spacing : 0.0f);
        height = std::max(height, size.y);
    }
    return {width, height + padding.top + padding.bottom};
}

Rect VerticalLayoutGroup::SlotOf(const RectTransform& child) const {
    Rect own = OwnRect(*this);
    if (fitContent) own.height = PreferredSize().y;
    float top = padding.top;
    for (const RectTransform* at : LaidOutChildren()) {
        Vector2 size = ChildSize(*at);
        if (childForceExpandWidth) size.x = own.width - padding.left - padding.right;
        if (at == &child) return {padding.left, own.height - top - size.y, size.x, size.y};
        top += size.y + spacing;
    }
    return {};
}

Vector2 VerticalLayoutGroup::PreferredSize() const {
    float width = 0.0f;
    float height = padding.top + padding.bottom;
    const auto laid = LaidOutChildren();
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const Vector2 size = ChildSize(*laid[i]);
        height += size.y + (i > 0 ? spacing : 0.0f);
        width = std::max(width, size.x);
    }
    return {width + padding.left + padding.right, height};
}

int GridLayoutGroup::Columns() const {
    if (constraintCount > 0) return constraintCount;
    const float inner = OwnRect(*this).width - padding.left - padding.right + cellSpacing.x;
    const float step = cellSize.x + cellSpacing.x;
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor(inner / step))) : 1;
}

Rect GridLayoutGroup::SlotOf(const RectTransform& child) const {
    Rect own = OwnRect(*this);
    if (fitContent) own.height = PreferredSize().y;
    const auto laid = LaidOutChildren();
    const int columns = Columns();
    for (std::size_t i = 0; i < laid.size(); ++i) {
        if (laid[i] != &child) continue;
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const float x = padding.left + static_cast<float>(column) * (cellSize.x + cellSpacing.x);
        const float top = padding.top + static_cast<float>(row) * (cellSize.y + cellSpacing.y);
        return {x, own.height - top - cellSize.y, cellSize.x, cellSize.y};
    }
    return {};
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int count = static_cast<int>(LaidOutChildren().size());
    const int columns = Columns();
    const int rows = (count + columns - 1) / columns;
    const float width = padding.left + padding.right + static_cast<float>(columns) * (cellSize.x + cellSpacing.x) - cellSpacing.x;
    const float height = padding.top + padding.bottom + static_cast<float>(rows) * (cellSize.y + cellSpacing.y) -
                         (rows > 0 ? cellSpacing.y : 0.0f);
    return {width, height};
}

}  // namespace host
