/*
 * Finds whether two world shapes, boxes or circles, penetrate, and by how much. ShapePenetration
 * picks the test for the pair of kinds; its normal is the unit direction that moves the first
 * shape out of the second, and depth is how far. Both are written only when it returns true.
 * ShapesOverlap runs the same test and drops the result, so the two agree.
 */
#include "host/physics/internal/ShapeTests.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

bool BoxBox(const WorldShape& a, const WorldShape& b, Vector2& normal, float& depth) {
    const float overlapX = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float overlapY = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    // Boxes that merely share an edge have zero overlap and do not count.
    if (overlapX <= 0.0f || overlapY <= 0.0f) return false;
    // The shallower axis is the shortest way out: an overlap 2 wide and 0.5 high gives a vertical
    // normal and depth 0.5. Ties go vertical.
    if (overlapY <= overlapX) {
        normal = {0.0f, a.center.y >= b.center.y ? 1.0f : -1.0f};
        depth = overlapY;
    } else {
        normal = {a.center.x >= b.center.x ? 1.0f : -1.0f, 0.0f};
        depth = overlapX;
    }
    return true;
}

bool CircleCircle(const WorldShape& a, const WorldShape& b, Vector2& normal, float& depth) {
    const Vector2 d = a.center - b.center;
    const float distance = d.Magnitude();
    const float reach = a.radius + b.radius;
    if (distance >= reach) return false;
    // Nearly coincident centres give no usable direction and would divide by about zero, so up is
    // chosen.
    normal = distance > 1e-6f ? d * (1.0f / distance) : Vector2{0.0f, 1.0f};
    depth = reach - distance;
    return true;
}

// The circle c against the box b; normal pushes the circle out.
bool CircleBox(const WorldShape& c, const WorldShape& b, Vector2& normal, float& depth) {
    const Vector2 closest{std::clamp(c.center.x, b.minX(), b.maxX()), std::clamp(c.center.y, b.minY(), b.maxY())};
    const Vector2 d = c.center - closest;
    const float distance = d.Magnitude();
    // A distance near zero means the centre is in the box or on its edge, where d cannot give a
    // normal.
    if (distance > 1e-6f) {
        if (distance >= c.radius) return false;
        normal = d * (1.0f / distance);
        depth = c.radius - distance;
        return true;
    }
    // The centre is inside the box: leave by the nearest side.
    const float left = c.center.x - b.minX(), right = b.maxX() - c.center.x;
    const float down = c.center.y - b.minY(), up = b.maxY() - c.center.y;
    const float least = std::min({left, right, down, up});
    if (least == up) normal = {0.0f, 1.0f};
    else if (least == down) normal = {0.0f, -1.0f};
    else if (least == right) normal = {1.0f, 0.0f};
    else normal = {-1.0f, 0.0f};
    // The centre must reach the side and then go a full radius beyond: 0.2 below the top with
    // radius 0.5 gives 0.7.
    depth = least + c.radius;
    return true;
}

}  // namespace

bool ShapePenetration(const WorldShape& a, const WorldShape& b, Vector2& normal, float& depth) {
    using Kind = WorldShape::Kind;
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxBox(a, b, normal, depth);
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) return CircleCircle(a, b, normal, depth);
    if (a.kind == Kind::Circle) return CircleBox(a, b, normal, depth);
    // The circle goes first here, so the normal pushes b out and must be flipped for a.
    if (!CircleBox(b, a, normal, depth)) return false;
    normal = -normal;
    return true;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    Vector2 normal;
    float depth = 0.0f;
    return ShapePenetration(a, b, normal, depth);
}

// Points exactly on the boundary count as inside, unlike touching shapes in the penetration tests.
bool ShapeContains(const WorldShape& shape, Vector2 point) {
    if (shape.kind == WorldShape::Kind::Circle) {
        const Vector2 d = point - shape.center;
        return Vector2::Dot(d, d) <= shape.radius * shape.radius;
    }
    return point.x >= shape.minX() && point.x <= shape.maxX() && point.y >= shape.minY() && point.y <= shape.maxY();
}

}  // namespace host
