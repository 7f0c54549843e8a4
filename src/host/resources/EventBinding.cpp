/*
 * Runs a template's event binding: its handle is turned into a live object, the method id is
 * settled, and NamedMethods makes the call.
 */
#include "host/resources/EventBinding.h"

#include "host/object/GameObject.h"

namespace host {

int EventBinding::Invoke() const {
    GameObject* object = target.Get();
    if (object == nullptr || object->IsDestroyed()) return 0;
    NamedMethods& methods = NamedMethods::Current();
    // A methodId below 0 means unresolved, so the name is looked up on this call.
    const int id = methodId >= 0 ? methodId : methods.FindId(method);
    return id < 0 ? 0 : methods.Invoke(*object, id, argument);
}

}  // namespace host
