#pragma once

#include <string>

#include "host/anim/NamedMethods.h"

namespace host {

class GameObject;

// A template's call of a named method on one of its objects, with its argument. The method's
// id is resolved once, when the copy is built.
struct EventBinding {
    GameObject* target = nullptr;
    std::string method;
    int methodId = -1;
    MethodArgument argument;

    // Calls it on every answering component of the target; nothing when there is no target.
    // Returns how many components answered.
    int Invoke() const;
};

}  // namespace host
