#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "host/math/Quaternion.h"
#include "host/math/Vector.h"

namespace host {

class GameObject;

// Rotations about the object's own axes or the world's.
enum class Space { Self, World };

// Position, rotation (a quaternion; Euler degrees apply z, then x, then y) and scale of an object,
// local to its parent, with world forms computed through the parent chain. Part of its
// GameObject; children are non-owning links (the scene owns every object).
class Transform {
public:
    explicit Transform(GameObject& owner) : m_GameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *m_GameObject; }

    Transform* parent() const { return m_Parent; }
    // worldPositionStays keeps the world position, rotation and scale. A parent that is this
    // transform or one of its descendants is refused (logged).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return m_Children.size(); }
    Transform* GetChild(std::size_t index) const;
    const std::vector<Transform*>& children() const { return m_Children; }
    // A direct child by name, or a path of names "a/b/c"; destroyed objects are skipped.
    Transform* Find(std::string_view name) const;
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 position) { m_LocalPosition = position; }
    Vector3 position() const;
    void SetPosition(Vector3 position);
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    // The Euler angles last set, or those of a rotation set as a quaternion.
    Vector3 localEulerAngles() const { return m_LocalEulerAngles; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Quaternion localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion rotation);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    // Turns by the Euler angles (z, then x, then y) about its own axes or the world's.
    void Rotate(Vector3 degrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);

    Vector3 localScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale) { m_LocalScale = scale; }
    // The product of the scales up the chain.
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // World directions of the local x, y and z axes.
    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;

private:
    friend class World;
    friend class GameObject;

    void DetachChild(Transform& child);
    void StoreLocalRotation(Quaternion rotation);
    Vector3 ToParent(Vector3 localPoint) const;
    Vector3 FromParent(Vector3 parentPoint) const;

    GameObject* m_GameObject;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Vector3 m_LocalPosition;
    Vector3 m_LocalEulerAngles;
    Quaternion m_LocalRotation;
    bool m_Rotated = false;  // most 2D objects never turn: their points skip the quaternion
    Vector3 m_LocalScale = Vector3::One();
};

}  // namespace host
