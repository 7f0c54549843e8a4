#pragma once

#include <string>

#include "host/anim/NamedMethods.h"
#include "host/object/Ref.h"

namespace host {

// A template's call of a named method on one of its objects, with its argument. The method's
// id is resolved once, when the copy is built. The target is held by a handle, so a binding
// whose target was destroyed (and freed) calls nothing.
struct EventBinding {
    Ref<GameObject> target;
    std::string method;
    int methodId = -1;
    MethodArgument argument;

    // Calls it on every answering component of the target; nothing when there is no target.
    // Returns how many components answered.
    int Invoke() const;
};

}  // namespace host
