#pragma once

#include "host/physics/Collider2D.h"

namespace host {

// Overlap tests of two world shapes; touching edges do not overlap.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);
// How far a must move along `normal` (a unit vector) to leave b; false when apart.
bool ShapePenetration(const WorldShape& a, const WorldShape& b, Vector2& normal, float& depth);
// The same answer as ShapesOverlap without the normal and depth (what a trigger needs): most
// pairs whose bounds overlap need no distance at all.
bool OverlapOnly(const WorldShape& a, const WorldShape& b);
// Points on the edge count as inside.
bool ShapeContains(const WorldShape& shape, Vector2 point);

}  // namespace host
