#pragma once

#include <memory>

#include "host/ObjectLife.h"

// State of a static core service that belongs to the live Engine: made on first
// use and dropped once that Engine is gone, so each Engine (each test) starts
// clean. The Engine offers no teardown hook, so the tie is a hidden, inactive,
// scene-surviving anchor object: when the Engine frees it, its life block reads
// empty and the state made under it is stale.
namespace engine_scope {

// The anchor of the live Engine, made on first use. Requires a live Engine.
const std::shared_ptr<const host::ObjectLife>& Anchor();

}  // namespace engine_scope

template <class T>
class EngineScoped {
public:
    // The state of the live Engine, made fresh when the last one belonged to another.
    T& Get() {
        if (!IsCurrent()) {
            m_Value = std::make_unique<T>();
            m_Anchor = engine_scope::Anchor();
        }
        return *m_Value;
    }

    // The state of the live Engine if it has one yet, else nullptr; never creates.
    T* Find() { return IsCurrent() ? m_Value.get() : nullptr; }

private:
    bool IsCurrent() const { return m_Value && m_Anchor && m_Anchor->object != nullptr; }

    std::unique_ptr<T> m_Value;
    std::shared_ptr<const host::ObjectLife> m_Anchor;
};
