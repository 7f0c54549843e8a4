#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>

namespace host {

class Component;
class GameObject;

// What a named call carries: an event's text, number or whole number (unused parts stay empty).
struct EventArgument {
    std::string text;
    float number = 0.0f;
    int whole = 0;
};

// Methods of component types callable by name (template event bindings, animation events).
// Per engine: TemplateMethods::Of() is the live Engine's.
class TemplateMethods {
public:
    using Call = std::function<void(Component&, const EventArgument&)>;

    static TemplateMethods& Of();

    void Declare(std::type_index type, std::string name, Call call);
    // The types of `derived` also answer to the methods of `base` (declared before this call).
    void Inherit(std::type_index derived, std::type_index base);
    bool Has(std::type_index type, std::string_view name) const;
    // Calls the method on every component of the object whose type declares it, in component
    // order; components added by a call are not asked. Allocates nothing. Returns how many
    // were called.
    int Invoke(GameObject& object, std::string_view name, const EventArgument& argument) const;

private:
    std::map<std::type_index, std::map<std::string, Call, std::less<>>> m_Methods;
};

// A call of a named method on an object of a template, with its argument.
struct EventBinding {
    GameObject* target = nullptr;
    std::string method;
    EventArgument argument;

    // Calls it; nothing when there is no target. Returns how many components answered.
    int Invoke() const;
};

}  // namespace host
