/*
 * Keeps a table of callables by component type and then by name, and runs the matching ones on the
 * components of one object. Declare and Inherit fill the table, Invoke reads it, and an
 * EventBinding reaches Invoke with its stored target, name and argument. Lookup uses the exact
 * dynamic type, so a derived component answers to a base method only once Inherit has copied it.
 */
#include "host/resources/TemplateMethods.h"

#include "host/engine/Engine.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {

TemplateMethods& TemplateMethods::Of() { return Engine::Current().Local<TemplateMethods>(); }

void TemplateMethods::Declare(std::type_index type, std::string name, Call call) {
    m_Methods[type].insert_or_assign(std::move(name), std::move(call));
}

void TemplateMethods::Inherit(std::type_index derived, std::type_index base) {
    const auto found = m_Methods.find(base);
    if (found == m_Methods.end()) return;
    const auto copy = found->second;  // the map may grow below
    auto& own = m_Methods[derived];
    // try_emplace keeps a method that the derived type already declared under the same name, so an
    // override wins over the base.
    for (const auto& [name, call] : copy) own.try_emplace(name, call);
}

bool TemplateMethods::Has(std::type_index type, std::string_view name) const {
    const auto found = m_Methods.find(type);
    return found != m_Methods.end() && found->second.find(name) != found->second.end();
}

int TemplateMethods::Invoke(GameObject& object, std::string_view name, const EventArgument& argument) const {
    // A call may add components (the list grows, by index it stays valid); the new ones are not asked.
    const std::size_t count = object.components().size();
    int called = 0;
    // The second bound covers a call that shrinks the list.
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        Component* component = object.components()[i].get();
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
    return TemplateMethods::Of().Invoke(*target, method, argument);
}

}  // namespace host
