#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "host/object/Component.h"

namespace host {

class GameObject;

// The argument an animation event or a template's event binding hands to its method.
using MethodArgument = std::variant<std::monostate, int, float, std::string>;

// Methods of component types reachable by name: animation events and the event bindings of
// templates call them on the components of an object. One registry per engine
// (NamedMethods::Current()). A method takes nothing, an int, a float or a text; an argument of
// another kind (or none) reaches it as 0, 0.0 or "".
class NamedMethods {
public:
    // The live engine's registry.
    static NamedMethods& Current();

    // A small number for the name, the same for the whole life of the registry; resolving names
    // once keeps the calls free of text lookups.
    int Id(std::string_view method);
    // -1 when no type registered the name.
    int FindId(std::string_view method) const;
    const std::string& Name(int id) const { return m_Names[static_cast<std::size_t>(id)]; }

    // What the method returns is dropped.
    template <class T, class R>
    void Register(std::string_view method, R (T::*fn)());
    template <class T, class R>
    void Register(std::string_view method, R (T::*fn)(int));
    template <class T, class R>
    void Register(std::string_view method, R (T::*fn)(float));
    template <class T, class R>
    void Register(std::string_view method, R (T::*fn)(const std::string&));

    // Calls reach derived types through their base by themselves; a check made before any
    // object exists (a template's event binding at load time) knows a base only when told.
    template <class Derived, class Base>
    void Derives();
    // Whether a component of this type would answer: the type or a base it was told of
    // registered the method.
    bool TypeAnswers(std::type_index type, int id) const;

    // Calls the method on every component of the object whose type (or a base of it) registered
    // it, in component order; a component answers once, through the registration made last.
    // Returns how many answered. The object may be changed or destroyed by a call: components
    // added meanwhile are not called, and a destroyed object stops the round.
    int Invoke(GameObject& object, int id, const MethodArgument& argument);
    int Invoke(GameObject& object, std::string_view method, const MethodArgument& argument = {});
    // Whether some component of the object would answer.
    bool HasReceiver(const GameObject& object, int id) const;

private:
    struct Entry {
        std::type_index type;
        bool (*accepts)(Component&);
        std::function<void(Component&, const MethodArgument&)> call;
    };
    template <class T>
    void Add(std::string_view method, std::function<void(Component&, const MethodArgument&)> call);
    const Entry* Match(Component& component, int id) const;

    std::vector<std::string> m_Names;
    std::unordered_map<std::string, int> m_Ids;
    std::vector<std::vector<Entry>> m_Entries;  // by id
    std::unordered_map<std::type_index, std::vector<std::type_index>> m_Bases;
};

namespace detail {
inline int ArgumentInt(const MethodArgument& a) {
    if (const int* i = std::get_if<int>(&a)) return *i;
    if (const float* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    return 0;
}
inline float ArgumentFloat(const MethodArgument& a) {
    if (const float* f = std::get_if<float>(&a)) return *f;
    if (const int* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0.0f;
}
inline const std::string& ArgumentText(const MethodArgument& a) {
    static const std::string empty;
    if (const std::string* s = std::get_if<std::string>(&a)) return *s;
    return empty;
}
}  // namespace detail

template <class T>
void NamedMethods::Add(std::string_view method, std::function<void(Component&, const MethodArgument&)> call) {
    static_assert(std::is_base_of_v<Component, T>, "named methods belong to component types");
    const int id = Id(method);
    m_Entries[static_cast<std::size_t>(id)].push_back(
        Entry{typeid(T), [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }, std::move(call)});
}

template <class T, class R>
void NamedMethods::Register(std::string_view method, R (T::*fn)()) {
    Add<T>(method, [fn](Component& c, const MethodArgument&) { (static_cast<T&>(c).*fn)(); });
}
template <class T, class R>
void NamedMethods::Register(std::string_view method, R (T::*fn)(int)) {
    Add<T>(method, [fn](Component& c, const MethodArgument& a) { (static_cast<T&>(c).*fn)(detail::ArgumentInt(a)); });
}
template <class T, class R>
void NamedMethods::Register(std::string_view method, R (T::*fn)(float)) {
    Add<T>(method, [fn](Component& c, const MethodArgument& a) { (static_cast<T&>(c).*fn)(detail::ArgumentFloat(a)); });
}
template <class T, class R>
void NamedMethods::Register(std::string_view method, R (T::*fn)(const std::string&)) {
    Add<T>(method, [fn](Component& c, const MethodArgument& a) { (static_cast<T&>(c).*fn)(detail::ArgumentText(a)); });
}

template <class Derived, class Base>
void NamedMethods::Derives() {
    static_assert(std::is_base_of_v<Base, Derived>, "Derives names a base class");
    auto& bases = m_Bases[typeid(Derived)];
    for (const std::type_index& known : bases)
        if (known == typeid(Base)) return;
    bases.emplace_back(typeid(Base));
}

}  // namespace host
