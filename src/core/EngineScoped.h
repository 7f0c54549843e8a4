#pragma once

#include "host/engine/Engine.h"

namespace quintet {

// State of a static core service that belongs to the live Engine: made on first use and
// dropped with that Engine, so each Engine (each test) starts clean.
template <class T>
class EngineScoped {
public:
    // The state of the live Engine, made on first use. Requires a live Engine.
    T& Get() { return host::Engine::Current().Local<T>(); }

    // The state of the live Engine if it has one yet, else nullptr; never creates.
    T* Find() { return host::Engine::HasCurrent() ? host::Engine::Current().FindLocal<T>() : nullptr; }
};

}  // namespace quintet
