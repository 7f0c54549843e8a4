#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "host/object/ObjectLife.h"

namespace host {

class GameObject;
class Component;

// A non-owning handle to a GameObject or a Component. It reads as gone once its object is
// destroyed or re-spawned from a pool (its generation changed).
// A handle a template's builder makes to an object of the copy being built is that copy's own
// wiring (a component's link to its root or child): it survives the copy's re-spawns and ends
// only with the object. Copies of it keep that.
template <class T>
class Ref {
    static_assert(std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T>,
                  "Ref holds a GameObject or a Component");

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) { Bind(&target); }
    Ref(T* target) {
        if (target != nullptr) Bind(target);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)
        : m_Life(other.m_Life), m_Target(other.m_Target), m_Generation(other.m_Generation), m_Wired(other.m_Wired) {}

    bool IsAlive() const {
        return m_Life && m_Life->object != nullptr && (m_Wired || m_Life->generation == m_Generation);
    }
    explicit operator bool() const { return IsAlive(); }
    T* Get() const { return IsAlive() ? m_Target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { *this = Ref(); }

    // Same object, target and generation (both empty counts as the same). The shared block
    // tells apart a freed object from a new one made at its address.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.m_Life == b.m_Life && a.m_Target == b.m_Target && a.m_Generation == b.m_Generation;
    }

private:
    template <class U>
    friend class Ref;

    void Bind(T* target);

    std::shared_ptr<const ObjectLife> m_Life;
    T* m_Target = nullptr;
    std::uint32_t m_Generation = 0;
    bool m_Wired = false;  // made by a builder inside the target's own copy
};

}  // namespace host

#include "host/object/GameObject.h"

template <class T>
void host::Ref<T>::Bind(T* target) {
    const GameObject* object = nullptr;
    if constexpr (std::is_base_of_v<GameObject, T>) {
        object = target;
        m_Life = object->life();
    } else {
        // A component's own block follows its object's life and ends with its own Destroy.
        object = &target->gameObject();
        m_Life = target->life();
    }
    m_Target = target;
    m_Generation = m_Life->generation;
    m_Wired = object->inConstruction();
}
