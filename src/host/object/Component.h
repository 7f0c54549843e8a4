#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "host/coroutine/Coroutine.h"
#include "host/object/ObjectLife.h"

namespace host {

class Component;
class Collider2D;
class GameObject;

namespace detail {
// Whether T (or a class between it and Component) declares its own Update / LateUpdate. An
// override that cannot be named from outside (protected, private, overloaded) counts as one.
template <class T>
constexpr bool DeclaresUpdate() {
    if constexpr (requires { &T::Update; }) {
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    } else {
        return true;
    }
}
template <class T>
constexpr bool DeclaresLateUpdate() {
    if constexpr (requires { &T::LateUpdate; }) {
        return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    } else {
        return true;
    }
}
}  // namespace detail

class Transform;
struct Collision2D;

// Behaviour attached to a GameObject. The object owns it. Steps (all optional):
// Awake once, when the object is first active; OnEnable each time it becomes active and
// enabled; Start once, before its first Update; Update and LateUpdate every frame while
// active and enabled; OnDisable when it stops being so; OnDestroy when its object is freed.
// gameObject() is set before Awake, not yet in the constructor.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics contacts (host/physics): told to the components of the collider's object and
    // of its body's object, during the frame's physics step.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}

    GameObject& gameObject() const { return *m_GameObject; }
    Transform& transform() const;
    const std::string& name() const;

    // True from its own Destroy call on (see Destroy(Component&)).
    bool IsDestroyed() const { return m_Destroyed; }
    // The block its handles share: its object and generation while it lives (made on first use).
    const std::shared_ptr<ObjectLife>& life() const;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the coroutine's first segment at once. On an inactive or destroyed object the
    // coroutine is not started (a warning is logged) and the handle is empty.
    CoroutineHandle StartCoroutine(Coroutine coroutine);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();

private:
    friend class World;
    friend class GameObject;
    friend class CoroutineScheduler;

    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_EnableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool m_Started = false;
    bool m_PendingStart = false;
    bool m_Constructing = false;  // made inside an Instantiate or scene build that has not finished
    bool m_ObjectDestroyed = false;  // its object's flag or its own, read by the per-frame passes
    bool m_Destroyed = false;        // destroyed by itself, its object living on
    bool m_HasUpdate = true;         // false only when its class is known to keep the empty step
    bool m_HasLateUpdate = true;
    int m_CoroutineCount = 0;
    mutable std::shared_ptr<ObjectLife> m_Life;
};

}  // namespace host

#include "host/object/GameObject.h"

template <class T>
T* host::Component::GetComponent() const {
    return m_GameObject->GetComponent<T>();
}
