/*
 * Computes world position, rotation and scale on demand by walking the parent links, so a local
 * change shows in the descendants at their next read. The world setters convert their value into
 * the parent's space and store only local fields. The quaternion and the Euler angles are kept
 * side by side and have to change together. SetParent relinks the tree, then lets the World bring
 * scene, destruction and activation in line.
 */
#include "host/object/Transform.h"

#include <algorithm>
#include <cmath>

#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/object/internal/World.h"

namespace host {
namespace {

// The parent's rotation multiplies from the left, so the object's own turn applies first and the
// root's last.
Quaternion WorldRotation(const Transform& t) {
    return t.parent() != nullptr ? WorldRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

// An axis scaled to 0 cannot be undone; it yields 0 instead of dividing by zero.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    // IsChildOf starts at the parent itself, so this also catches parent == this. A cycle would
    // make every walk up the chain endless.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("Transform: \"" + m_GameObject->name() + "\" cannot become a child of itself or of its own child");
        return;
    }
    // Read before the links change, because these values are computed through the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = WorldRotation(*this);
    const Vector3 worldEuler = eulerAngles();
    const Vector3 worldScale = lossyScale();

    if (m_Parent != nullptr) m_Parent->DetachChild(*this);
    m_Parent = parent;
    if (parent != nullptr) parent->m_Children.push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        // Without a parent local equals world, so the saved angles are stored directly;
        // SetLocalRotation would derive them from the quaternion instead.
        if (parent == nullptr) {
            StoreLocalRotation(worldRotation);
            m_LocalEulerAngles = worldEuler;
            m_LocalScale = worldScale;
        } else {
            SetLocalRotation(WorldRotation(*parent).Inverse() * worldRotation);
            // Per axis: a world scale of 6 under a parent scale of 2 stores 3.
            const Vector3 parentScale = parent->lossyScale();
            m_LocalScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                            SafeDivide(worldScale.z, parentScale.z)};
        }
    }
    World& world = *m_GameObject->m_World;
    if (parent != nullptr) world.MoveToScene(*m_GameObject, parent->gameObject().scene());
    // An object joining a destroyed parent is destroyed with it. These World calls come last, when
    // the new links are in place.
    if (parent != nullptr && parent->gameObject().IsDestroyed()) world.Destroy(*m_GameObject);
    world.OnActivationChanged(*m_GameObject);
}

Transform* Transform::GetChild(std::size_t index) const {
    return index < m_Children.size() ? m_Children[index] : nullptr;
}

// For "a/b" it matches a child "a", then searches that child for "b". If that fails it tries the
// next sibling named "a", so duplicate names do not hide a match.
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

// The index counts positions after the removal: with A, B, C, moving A to 2 gives B, C, A. Larger
// indexes are clamped to the end.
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

// Sets m_Rotated with the quaternion; a stale false would make ToParent and FromParent skip the
// rotation.
void Transform::StoreLocalRotation(Quaternion rotation) {
    m_LocalRotation = rotation;
    m_Rotated = !(rotation == Quaternion::Identity());
}

// Scales, rotates, then moves: unrotated, x = 1 with scale 2 and position 5 gives 7.
Vector3 Transform::ToParent(Vector3 localPoint) const {
    const Vector3 scaled = m_LocalScale * localPoint;
    return m_LocalPosition + (m_Rotated ? m_LocalRotation * scaled : scaled);
}

// Undoes ToParent in reverse order: 7 - 5 = 2, then 2 / 2 = 1.
Vector3 Transform::FromParent(Vector3 parentPoint) const {
    const Vector3 offset = parentPoint - m_LocalPosition;
    const Vector3 unrotated = m_Rotated ? m_LocalRotation.Inverse() * offset : offset;
    return {SafeDivide(unrotated.x, m_LocalScale.x), SafeDivide(unrotated.y, m_LocalScale.y),
            SafeDivide(unrotated.z, m_LocalScale.z)};
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    for (const Transform* at = this; at != nullptr; at = at->m_Parent) localPoint = at->ToParent(localPoint);
    return localPoint;
}

// The recursion reaches the root first, so the outermost transform is undone first.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return FromParent(m_Parent != nullptr ? m_Parent->InverseTransformPoint(worldPoint) : worldPoint);
}

// The local position is already in the parent's space, so the object's own rotation and scale play
// no part.
Vector3 Transform::position() const {
    return m_Parent != nullptr ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(Vector3 position) {
    m_LocalPosition = m_Parent != nullptr ? m_Parent->InverseTransformPoint(position) : position;
}

// Keeps the degrees as given: 370 reads back as 370.
void Transform::SetLocalEulerAngles(Vector3 degrees) {
    m_LocalEulerAngles = degrees;
    StoreLocalRotation(Quaternion::Euler(degrees));
}

void Transform::SetLocalRotation(Quaternion rotation) {
    StoreLocalRotation(rotation.Normalized());
    m_LocalEulerAngles = m_LocalRotation.eulerAngles();
}

Quaternion Transform::rotation() const { return WorldRotation(*this); }

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(m_Parent != nullptr ? WorldRotation(*m_Parent).Inverse() * rotation : rotation);
}

Vector3 Transform::eulerAngles() const {
    if (m_Parent == nullptr) return m_LocalEulerAngles;
    return WorldRotation(*this).eulerAngles();
}

void Transform::SetEulerAngles(Vector3 degrees) {
    if (m_Parent == nullptr) {
        SetLocalEulerAngles(degrees);
        return;
    }
    SetRotation(Quaternion::Euler(degrees));
}

void Transform::Rotate(Vector3 degrees, Space space) {
    const Quaternion turn = Quaternion::Euler(degrees);
    if (space == Space::Self) {
        // A turn on the right is about the object's own axes; on the left, as below, about the
        // world's.
        SetLocalRotation(m_LocalRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        SetLocalRotation(m_LocalRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

Vector3 Transform::lossyScale() const {
    return m_Parent != nullptr ? m_Parent->lossyScale() * m_LocalScale : m_LocalScale;
}

Vector3 Transform::right() const { return WorldRotation(*this) * Vector3::Right(); }
Vector3 Transform::up() const { return WorldRotation(*this) * Vector3::Up(); }
Vector3 Transform::forward() const { return WorldRotation(*this) * Vector3::Forward(); }

}  // namespace host
