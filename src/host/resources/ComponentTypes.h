#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "host/object/Component.h"
#include "host/anim/NamedMethods.h"
#include "host/object/GameObject.h"
#include "host/resources/TemplateFields.h"

namespace host {

// The fields of a component or record type as templates write them: each field reads its JSON
// value once, at load time, into what sets it on every copy.
struct TypeFields {
    using Reader = std::function<detail::ErasedApply(const nlohmann::json&, const FieldContext&)>;

    std::string name;
    std::map<std::string, Reader, std::less<>> fields;
};

// A component type templates may name: how to add it, and its fields.
struct ComponentType : TypeFields {
    std::type_index type = typeid(void);
    std::function<Component&(GameObject&)> add;
};

template <class T>
class TypeDeclaration;

// The component types, records and enums templates name, per engine (ComponentTypes::Of()).
// Each module declares its own types in its own file with a function of its own
// (`DeclareXTypes(ComponentTypes&)`) that the game's start-up calls before templates load.
class ComponentTypes {
public:
    static ComponentTypes& Of();
    // Holds the host's own types from the start.
    ComponentTypes();

    // A component type by name; declaring a name again replaces it.
    template <class T>
    TypeDeclaration<T> Component(std::string name);
    // A nested record (a plain value type) by name.
    template <class T>
    TypeDeclaration<T> Record(std::string name);
    // The names an enum's values are written with (whole numbers are accepted as well).
    template <class E>
    void Enum(std::initializer_list<std::pair<const char*, E>> values);

    const ComponentType* Find(std::string_view name) const;
    const TypeFields* FindRecord(std::type_index type) const;
    const TypeFields* FindFields(std::type_index type) const;  // a component's or a record's
    bool EnumValue(std::type_index type, std::string_view name, long long& out) const;

private:
    template <class T>
    friend class TypeDeclaration;

    TypeFields& FieldsOf(std::type_index type);

    std::map<std::string, ComponentType, std::less<>> m_Components;
    std::map<std::type_index, std::string> m_ComponentNames;
    std::map<std::type_index, TypeFields> m_Records;
    std::map<std::type_index, std::map<std::string, long long, std::less<>>> m_Enums;
};

// Declares the fields and named methods of one type, once, beside the type.
template <class T>
class TypeDeclaration {
public:
    TypeDeclaration(ComponentTypes& types, TypeFields& fields) : m_Types(&types), m_Fields(&fields) {}

    // A field whose kind follows from its C++ type (see FieldKind).
    template <class F, class Owner>
    TypeDeclaration& Field(std::string name, F Owner::*member) {
        return Add(std::move(name), member, [](const nlohmann::json& v, const FieldContext& c) {
            return FieldKind<F>::Read(v, c);
        });
    }
    // A whole number written as a list of layer numbers.
    template <class F, class Owner>
    TypeDeclaration& LayerMask(std::string name, F Owner::*member) {
        return Add(std::move(name), member, &ReadLayerMask<F>);
    }
    // A text naming an asset.
    template <class Owner>
    TypeDeclaration& Asset(std::string name, std::string Owner::*member) {
        return Add(std::move(name), member, &ReadAssetName);
    }
    // A text naming a sorting layer (SortingLayers); an unknown name fails at load.
    template <class Owner>
    TypeDeclaration& SortingLayer(std::string name, std::string Owner::*member) {
        return Add(std::move(name), member, &ReadSortingLayerName);
    }
    // A value set through the type's own setter: `set(T&, const V&)`, V read as a field of its kind.
    template <class V, class Set>
    TypeDeclaration& Property(std::string name, Set set) {
        return Custom(std::move(name), [set](const nlohmann::json& v, const FieldContext& c) {
            FieldApply<V> read = FieldKind<V>::Read(v, c);
            return [set, read = std::move(read)](T& self, const BuildContext& b) {
                V value{};
                read(value, b);
                set(self, value);
            };
        });
    }
    // A field read by the type's own reader: `read(json, FieldContext)` checks the value at load
    // time (failing through the context) and returns what sets it on a copy, `void(T&, const BuildContext&)`.
    template <class Read>
    TypeDeclaration& Custom(std::string name, Read read) {
        m_Fields->fields.insert_or_assign(
            std::move(name), [read](const nlohmann::json& v, const FieldContext& c) -> detail::ErasedApply {
                std::function<void(T&, const BuildContext&)> apply = read(v, c);
                return [apply = std::move(apply)](void* object, const BuildContext& b) { apply(*static_cast<T*>(object), b); };
            });
        return *this;
    }
    // The fields and methods of a base declared before.
    template <class Base>
    TypeDeclaration& Inherits() {
        static_assert(std::is_base_of_v<Base, T>, "Inherits names a base class");
        if (const TypeFields* base = m_Types->FindFields(typeid(Base))) {
            for (const auto& [name, reader] : base->fields) {
                m_Fields->fields.insert_or_assign(
                    name, [reader](const nlohmann::json& v, const FieldContext& c) -> detail::ErasedApply {
                        auto apply = reader(v, c);
                        return [apply](void* object, const BuildContext& b) {
                            apply(static_cast<Base*>(static_cast<T*>(object)), b);
                        };
                    });
            }
        }
        NamedMethods::Current().Derives<T, Base>();
        return *this;
    }
    // A method callable by name (event bindings, animation events) in the engine's one
    // NamedMethods registry, with no argument or one text, float or int argument.
    template <class M>
    TypeDeclaration& Method(std::string name, M method) {
        static_assert(std::is_base_of_v<host::Component, T>, "named methods belong to components");
        NamedMethods::Current().Register<T>(name, method);
        return *this;
    }

private:
    template <class F, class Owner, class Read>
    TypeDeclaration& Add(std::string name, F Owner::*member, Read read) {
        static_assert(std::is_base_of_v<Owner, T>, "the field is a member of the declared type");
        m_Fields->fields.insert_or_assign(
            std::move(name), [member, read](const nlohmann::json& v, const FieldContext& c) -> detail::ErasedApply {
                FieldApply<F> apply = read(v, c);
                return [member, apply = std::move(apply)](void* object, const BuildContext& b) {
                    apply(static_cast<T*>(object)->*member, b);
                };
            });
        return *this;
    }
    ComponentTypes* m_Types;
    TypeFields* m_Fields;
};

template <class T>
TypeDeclaration<T> ComponentTypes::Component(std::string name) {
    static_assert(std::is_base_of_v<host::Component, T>, "a component type derives from Component");
    if (const auto old = m_ComponentNames.find(typeid(T)); old != m_ComponentNames.end() && old->second != name)
        m_Components.erase(old->second);
    ComponentType& type = m_Components[name];
    type = ComponentType{};
    type.name = name;
    type.type = typeid(T);
    if constexpr (std::is_default_constructible_v<T>) {
        type.add = [](GameObject& object) -> host::Component& { return object.AddComponent<T>(); };
    }
    m_ComponentNames.insert_or_assign(typeid(T), std::move(name));
    return TypeDeclaration<T>(*this, type);
}

template <class T>
TypeDeclaration<T> ComponentTypes::Record(std::string name) {
    static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>, "a record is a plain value");
    TypeFields& fields = m_Records[typeid(T)];
    fields = TypeFields{};
    fields.name = std::move(name);
    return TypeDeclaration<T>(*this, fields);
}

template <class E>
void ComponentTypes::Enum(std::initializer_list<std::pair<const char*, E>> values) {
    auto& names = m_Enums[typeid(E)];
    for (const auto& [name, value] : values) names.insert_or_assign(name, static_cast<long long>(value));
}

}  // namespace host
