#pragma once

#include "host/object/Component.h"
#include "host/object/Ref.h"

namespace quintet {

// A generation-checked handle to a component of the battle, declarable where its class is only
// forward-declared (a host::Ref needs the complete class). It reads as gone once the object is
// destroyed or spawned again from its pool.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target != nullptr) {
            m_Ref = host::Ref<host::Component>(static_cast<host::Component*>(target));
            m_Raw = target;
        }
    }
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return m_Ref.IsAlive() ? m_Raw : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return m_Ref.IsAlive(); }
    bool IsAlive() const { return m_Ref.IsAlive(); }
    void Reset() {
        m_Ref.Reset();
        m_Raw = nullptr;
    }

private:
    host::Ref<host::Component> m_Ref;
    T* m_Raw = nullptr;
};

}  // namespace quintet
