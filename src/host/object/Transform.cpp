#include "host/object/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/object/internal/World.h"

namespace host {
namespace {

constexpr float kDegrees = 57.29577951308232f;

// A rotation as a 3x3 matrix (rows).
struct Rotation {
    std::array<std::array<float, 3>, 3> m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    friend Rotation operator*(const Rotation& a, const Rotation& b) {
        Rotation r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
        return r;
    }
    Vector3 Apply(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Rotation Inverse() const {
        Rotation r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
        return r;
    }
};

// Euler degrees applied z, then x, then y: R = Ry * Rx * Rz.
Rotation FromEuler(Vector3 degrees) {
    const float x = degrees.x / kDegrees, y = degrees.y / kDegrees, z = degrees.z / kDegrees;
    const float cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y), cz = std::cos(z), sz = std::sin(z);
    Rotation rx, ry, rz;
    rx.m = {{{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}}};
    ry.m = {{{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}}};
    rz.m = {{{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}}};
    return ry * rx * rz;
}

float Wrap(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 359.9995f) wrapped = 0.0f;
    // Round away float noise so that 180 reads as 180.
    const float rounded = std::round(wrapped * 1000.0f) / 1000.0f;
    return rounded;
}

Vector3 ToEuler(const Rotation& r) {
    const float sx = std::clamp(-r.m[1][2], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(r.m[0][2], r.m[2][2]);
        z = std::atan2(r.m[1][0], r.m[1][1]);
    } else {
        y = std::atan2(-r.m[2][0], r.m[0][0]);
        z = 0.0f;
    }
    return {Wrap(x * kDegrees), Wrap(y * kDegrees), Wrap(z * kDegrees)};
}

Rotation WorldRotation(const Transform& t) {
    Rotation local = FromEuler(t.localEulerAngles());
    return t.parent() != nullptr ? WorldRotation(*t.parent()) * local : local;
}

float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("Transform: \"" + m_GameObject->name() + "\" cannot become a child of itself or of its own child");
        return;
    }
    const Vector3 worldPosition = position();
    const Rotation worldRotation = WorldRotation(*this);
    const Vector3 worldEuler = eulerAngles();
    const Vector3 worldScale = lossyScale();

    if (m_Parent != nullptr) m_Parent->DetachChild(*this);
    m_Parent = parent;
    if (parent != nullptr) parent->m_Children.push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        if (parent == nullptr) {
            m_LocalEulerAngles = worldEuler;
            m_LocalScale = worldScale;
        } else {
            m_LocalEulerAngles = ToEuler(WorldRotation(*parent).Inverse() * worldRotation);
            const Vector3 parentScale = parent->lossyScale();
            m_LocalScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                            SafeDivide(worldScale.z, parentScale.z)};
        }
    }
    World& world = *m_GameObject->m_World;
    if (parent != nullptr) world.MoveToScene(*m_GameObject, parent->gameObject().scene());
    if (parent != nullptr && parent->gameObject().IsDestroyed()) world.Destroy(*m_GameObject);
    world.OnActivationChanged(*m_GameObject);
}

Transform* Transform::GetChild(std::size_t index) const {
    return index < m_Children.size() ? m_Children[index] : nullptr;
}

Transform* Transform::Find(std::string_view name) const {
    const std::size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    for (Transform* child : m_Children) {
        if (child->m_GameObject->IsDestroyed() || child->m_GameObject->name() != first) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->m_Parent != nullptr) at = at->m_Parent;
    return *at;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->m_Parent) {
        if (at == &ancestor) return true;
    }
    return false;
}

std::size_t Transform::GetSiblingIndex() const {
    if (m_Parent == nullptr) return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (m_Parent == nullptr) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Transform::SetAsLastSibling() {
    if (m_Parent != nullptr) SetSiblingIndex(m_Parent->m_Children.size());
}

void Transform::DetachChild(Transform& child) {
    m_Children.erase(std::remove(m_Children.begin(), m_Children.end(), &child), m_Children.end());
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    const Vector3 inParent = m_LocalPosition + FromEuler(m_LocalEulerAngles).Apply(m_LocalScale * localPoint);
    return m_Parent != nullptr ? m_Parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector3 inParent = m_Parent != nullptr ? m_Parent->InverseTransformPoint(worldPoint) : worldPoint;
    const Vector3 unrotated = FromEuler(m_LocalEulerAngles).Inverse().Apply(inParent - m_LocalPosition);
    return {SafeDivide(unrotated.x, m_LocalScale.x), SafeDivide(unrotated.y, m_LocalScale.y),
            SafeDivide(unrotated.z, m_LocalScale.z)};
}

Vector3 Transform::position() const {
    return m_Parent != nullptr ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(Vector3 position) {
    m_LocalPosition = m_Parent != nullptr ? m_Parent->InverseTransformPoint(position) : position;
}

Vector3 Transform::eulerAngles() const {
    if (m_Parent == nullptr) return m_LocalEulerAngles;
    return ToEuler(WorldRotation(*this));
}

void Transform::SetEulerAngles(Vector3 degrees) {
    if (m_Parent == nullptr) {
        m_LocalEulerAngles = degrees;
        return;
    }
    m_LocalEulerAngles = ToEuler(WorldRotation(*m_Parent).Inverse() * FromEuler(degrees));
}

Vector3 Transform::lossyScale() const {
    return m_Parent != nullptr ? m_Parent->lossyScale() * m_LocalScale : m_LocalScale;
}

Vector3 Transform::right() const { return WorldRotation(*this).Apply({1.0f, 0.0f, 0.0f}); }
Vector3 Transform::up() const { return WorldRotation(*this).Apply({0.0f, 1.0f, 0.0f}); }

}  // namespace host
