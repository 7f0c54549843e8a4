#pragma once

#include <vector>

#include "host/resources/EventBinding.h"

namespace host {

// A widget event's template-set calls, run after its code-added listeners.
using EventBindings = std::vector<EventBinding>;

inline void InvokeAll(const EventBindings& bindings) {
    // A copy: a call may rebuild or clear the widget's list.
    const EventBindings calls = bindings;
    for (const EventBinding& binding : calls) binding.Invoke();
}

}  // namespace host
