#pragma once

#include <cstddef>
#include <vector>

#include "host/math/Rect.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace host {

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
// upper-left corner of its rect inside the padding. Positions are always current: a child's
// rect is computed from the group whenever it is read, so disabling the group hands the
// children back to their anchors at once and Rebuild exists only to sync transforms now.
// When fitContent, its own size along the layout axis follows its children (a scroll content).
class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0.0f;
    bool fitContent = false;

    // The child's rect relative to the lower-left corner of this object's rect.
    virtual Rect SlotOf(const RectTransform& child) const = 0;
    // The size its children need, padding included.
    virtual Vector2 PreferredSize() const = 0;
    // Writes the current world positions into the transforms of the subtree.
    void Rebuild();

protected:
    std::vector<const RectTransform*> LaidOutChildren() const;
    static Vector2 ChildSize(const RectTransform& child);
    static const class LayoutElement* ElementOf(const RectTransform& child);
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    Rect SlotOf(const RectTransform& child) const override;
    Vector2 PreferredSize() const override;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    bool childForceExpandWidth = false;
    Rect SlotOf(const RectTransform& child) const override;
    Vector2 PreferredSize() const override;
};

// Fixed cells, constraintCount to a row (0: as many as fit the width).
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 cellSpacing;
    int constraintCount = 0;
    Rect SlotOf(const RectTransform& child) const override;
    Vector2 PreferredSize() const override;

private:
    int Columns() const;
};

}  // namespace host
