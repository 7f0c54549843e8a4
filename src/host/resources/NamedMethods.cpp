/*
 * Keeps a table of callable methods by component type and then by name, one table per Engine, and
 * runs a name on an object's components. Types are filled in by Declare and Inherit; Invoke then
 * looks up each component's own type in that table.
 */
#include "host/resources/NamedMethods.h"

#include <vector>

#include "host/engine/Engine.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {

NamedMethods& NamedMethods::Of() { return Engine::Current().Local<NamedMethods>(); }

void NamedMethods::Declare(std::type_index type, std::string name, Call call) {
    // Declaring a name again for the same type replaces the earlier call.
    m_Methods[type].insert_or_assign(std::move(name), std::move(call));
}

// Copies what the base has at this moment, so the base's methods must be declared first; later
// ones do not reach the derived type.
void NamedMethods::Inherit(std::type_index derived, std::type_index base) {
    const auto found = m_Methods.find(base);
    if (found == m_Methods.end()) return;
    const auto copy = found->second;  // the map may grow below
    auto& own = m_Methods[derived];
    // A name the derived type already has keeps its own call.
    for (const auto& [name, call] : copy) own.try_emplace(name, call);
}

bool NamedMethods::Has(std::type_index type, std::string_view name) const {
    const auto found = m_Methods.find(type);
    return found != m_Methods.end() && found->second.find(name) != found->second.end();
}

int NamedMethods::Invoke(GameObject& object, std::string_view name, const EventArgument& argument) const {
    // A call may add components; take the list as it was.
    std::vector<Component*> components;
    components.reserve(object.components().size());
    for (const auto& component : object.components()) components.push_back(component.get());
    int called = 0;
    for (Component* component : components) {
        // The lookup uses the exact runtime type; base types are not searched, which is why
        // Inherit copies their entries.
        const auto type = m_Methods.find(std::type_index(typeid(*component)));
        if (type == m_Methods.end()) continue;
        const auto method = type->second.find(name);
        if (method == type->second.end()) continue;
        method->second(*component, argument);
        ++called;
    }
    return called;
}

int EventBinding::Invoke() const {
    if (target == nullptr || target->IsDestroyed()) return 0;
    return NamedMethods::Of().Invoke(*target, method, argument);
}

}  // namespace host
