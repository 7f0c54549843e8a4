#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "host/math/Rect.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace host {

class GameObject;
class RectTransform;

// A child's wishes to a layout group; without one a child is as large as its sizeDelta.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;   // -1: its own width
    float preferredHeight = -1.0f;  // -1: its own height
    float flexibleWidth = 0.0f;     // shares of the width left over in a horizontal group
    float flexibleHeight = 0.0f;
};

struct Padding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// Places the active children of its object (skipping ignored ones), in sibling order, from the
// upper-left corner of its rect inside the padding. Positions are always current: read between
// interface steps, a child's rect is computed from the group, so disabling the group hands the
// children back to their anchors at once and Rebuild exists only to sync transforms now; the
// interface step lays each group out once for all its children.
// When fitContent, its own size along the layout axis follows its children (a scroll content).
class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0.0f;
    bool fitContent = false;

    // The child's rect relative to the lower-left corner of this object's rect.
    Rect SlotOf(const RectTransform& child) const;
    // The size its children need, padding included.
    Vector2 PreferredSize() const;
    // The same for the group's own rect before a fit, already known to the caller.
    Vector2 PreferredSizeIn(const Rect& own) const { return PreferredSizeOf(own, LiveChildren()); }
    // Writes the current world positions into the transforms of the subtree.
    void Rebuild();

    // The slots of the laid-out children (in sibling order) in the group's own rect before any
    // fit (`own`), relative to its lower-left corner; one pass for all of them. `preferred`, when
    // given, is PreferredSizeOf those children, already known to the caller.
    virtual void Arrange(const Rect& own, std::span<const RectTransform* const> laid, Rect* slots,
                         const Vector2* preferred = nullptr) const = 0;
    // The size those children need, padding included.
    virtual Vector2 PreferredSizeOf(const Rect& own, std::span<const RectTransform* const> laid) const = 0;
    // Whether a fit sizes the width (a horizontal group) rather than the height.
    virtual bool FitsWidth() const { return false; }
    // The child's rect when a group lays it out (active, with a rect, not ignoring layout).
    static const RectTransform* LaidOut(const GameObject& child);

protected:
    static Vector2 ChildSize(const RectTransform& child);
    static const class LayoutElement* ElementOf(const RectTransform& child);

private:
    // This object's rect before a fit, and its laid-out children, read live.
    Rect OwnRect() const;
    std::span<const RectTransform* const> LiveChildren() const;
    mutable std::vector<const RectTransform*> m_Live;
    mutable std::vector<Rect> m_LiveSlots;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    void Arrange(const Rect& own, std::span<const RectTransform* const> laid, Rect* slots,
                 const Vector2* preferred = nullptr) const override;
    Vector2 PreferredSizeOf(const Rect& own, std::span<const RectTransform* const> laid) const override;
    bool FitsWidth() const override { return true; }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    bool childForceExpandWidth = false;
    void Arrange(const Rect& own, std::span<const RectTransform* const> laid, Rect* slots,
                 const Vector2* preferred = nullptr) const override;
    Vector2 PreferredSizeOf(const Rect& own, std::span<const RectTransform* const> laid) const override;
};

// Fixed cells, constraintCount to a row (0: as many as fit the width).
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 cellSpacing;
    int constraintCount = 0;
    void Arrange(const Rect& own, std::span<const RectTransform* const> laid, Rect* slots,
                 const Vector2* preferred = nullptr) const override;
    Vector2 PreferredSizeOf(const Rect& own, std::span<const RectTransform* const> laid) const override;

private:
    int Columns(const Rect& own) const;
};

}  // namespace host
