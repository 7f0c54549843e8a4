#pragma once

#include "host/physics/Collider2D.h"

namespace host {

// Overlap tests of two world shapes; touching edges do not overlap.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);
// How far a must move along `normal` (a unit vector) to leave b; false when apart.
bool ShapePenetration(const WorldShape& a, const WorldShape& b, Vector2& normal, float& depth);
// The same answer as ShapesOverlap without the normal and depth (what a trigger needs): most
// pairs whose bounds overlap need no distance at all. Inline: the contact search calls it for
// most pairs it meets.
inline bool OverlapOnly(const WorldShape& a, const WorldShape& b);
// OverlapOnly for shapes whose bounds are known to overlap.
inline bool OverlapWithinBounds(const WorldShape& a, const WorldShape& b);
// Points on the edge count as inside.
bool ShapeContains(const WorldShape& shape, Vector2 point);

inline bool OverlapOnly(const WorldShape& a, const WorldShape& b) {
    if (a.minX() >= b.maxX() || b.minX() >= a.maxX() || a.minY() >= b.maxY() || b.minY() >= a.maxY()) return false;
    return OverlapWithinBounds(a, b);
}

inline bool OverlapWithinBounds(const WorldShape& a, const WorldShape& b) {
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Box && b.kind == Kind::Box) return true;
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) return ShapesOverlap(a, b);
    const WorldShape& c = a.kind == Kind::Circle ? a : b;
    const WorldShape& box = a.kind == Kind::Circle ? b : a;
    // A centre level with the box or above it meets it exactly when the bounds do.
    if ((c.center.x >= box.minX() && c.center.x <= box.maxX()) || (c.center.y >= box.minY() && c.center.y <= box.maxY()))
        return true;
    return ShapesOverlap(a, b);  // near a corner
}

}  // namespace host
