#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "host/resources/EventBinding.h"
#include "host/resources/TemplateError.h"

namespace host {

class ComponentTypes;
class GameObject;
class Template;
class Transform;
class Component;

// What a field's value may check against while its file is read: the tree of the template.
class TemplateShape {
public:
    virtual ~TemplateShape() = default;
    virtual bool HasObject(std::string_view path) const = 0;
    // True when a component of the object at the path has the named method (NamedMethods).
    virtual bool HasMethod(std::string_view path, std::string_view method) const = 0;
};

// Where a value is read: the error it raises names the file, the object and the field.
struct FieldContext {
    std::string file;
    std::string object;
    std::string field;
    const ComponentTypes* types = nullptr;
    const TemplateShape* shape = nullptr;
    std::vector<std::string>* templateNames = nullptr;  // every template a value refers to

    [[noreturn]] void Fail(const std::string& what) const { throw TemplateError(file, object, field, what); }
    FieldContext Member(std::string_view name) const {
        FieldContext inner = *this;
        inner.field += "." + std::string(name);
        return inner;
    }
    FieldContext Entry(std::size_t index) const {
        FieldContext inner = *this;
        inner.field += "[" + std::to_string(index) + "]";
        return inner;
    }
};

// The copy being built: references by path resolve against its root.
struct BuildContext {
    GameObject& root;
    GameObject* Resolve(std::string_view path) const;
};

template <class T>
using FieldApply = std::function<void(T&, const BuildContext&)>;

// How a value of type T is written in a template and set on a copy. Read checks the JSON value
// at load time and returns what sets it on each copy.
template <class T, class = void>
struct FieldKind;

namespace detail {

const Template* FindTemplate(std::string_view name);
GameObject* ObjectAt(const BuildContext& build, const std::string& path);
std::string ReadPath(const nlohmann::json& value, const FieldContext& context);
bool ReadColor(std::string_view text, Color& out);
// The enum value of a declared name; false when the type or the name is unknown.
bool EnumValue(const ComponentTypes* types, std::type_index type, std::string_view name, long long& out);
using ErasedApply = std::function<void(void*, const BuildContext&)>;
// The fields of a declared record type applied to an object of it.
ErasedApply ReadRecord(const ComponentTypes* types, std::type_index type, const nlohmann::json& value,
                       const FieldContext& context);

template <class T>
FieldApply<T> Assign(T value) {
    return [value = std::move(value)](T& out, const BuildContext&) { out = value; };
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

}  // namespace detail

template <>
struct FieldKind<bool> {
    static FieldApply<bool> Read(const nlohmann::json& value, const FieldContext& context) {
        if (!value.is_boolean()) context.Fail("is not a flag (true or false)");
        return detail::Assign(value.get<bool>());
    }
};

template <class T>
struct FieldKind<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static FieldApply<T> Read(const nlohmann::json& value, const FieldContext& context) {
        if (!value.is_number()) context.Fail("is not a number");
        if constexpr (std::is_integral_v<T>) {
            if (!value.is_number_integer()) context.Fail("is not a whole number");
            const bool negative = value.is_number_integer() && !value.is_number_unsigned() && value.get<long long>() < 0;
            if (negative) {
                if (value.get<long long>() < static_cast<long long>(std::numeric_limits<T>::min()))
                    context.Fail("is out of range");
            } else if (value.get<unsigned long long>() >
                       static_cast<unsigned long long>(std::numeric_limits<T>::max())) {
                context.Fail("is out of range");
            }
            return detail::Assign(value.get<T>());
        } else {
            const double number = value.get<double>();
            if (!std::isfinite(number)) context.Fail("is not a finite number");
            return detail::Assign(static_cast<T>(number));
        }
    }
};

template <class T>
struct FieldKind<T, std::enable_if_t<std::is_enum_v<T>>> {
    static FieldApply<T> Read(const nlohmann::json& value, const FieldContext& context) {
        long long number = 0;
        if (value.is_string()) {
            if (!detail::EnumValue(context.types, typeid(T), value.get<std::string>(), number))
                context.Fail("names no value of its kind: \"" + value.get<std::string>() + "\"");
        } else if (value.is_number_integer()) {
            number = value.get<long long>();
        } else {
            context.Fail("is not a value name or a whole number");
        }
        return detail::Assign(static_cast<T>(number));
    }
};

template <>
struct FieldKind<std::string> {
    static FieldApply<std::string> Read(const nlohmann::json& value, const FieldContext& context) {
        if (value.is_null()) return detail::Assign(std::string());
        if (!value.is_string()) context.Fail("is not a text");
        return detail::Assign(value.get<std::string>());
    }
};

template <>
struct FieldKind<Color> {
    static FieldApply<Color> Read(const nlohmann::json& value, const FieldContext& context) {
        Color color;
        if (!value.is_string() || !detail::ReadColor(value.get<std::string>(), color))
            context.Fail("is not a colour (\"#RRGGBB\" or \"#RRGGBBAA\")");
        return detail::Assign(color);
    }
};

template <>
struct FieldKind<Vector2> {
    static FieldApply<Vector2> Read(const nlohmann::json& value, const FieldContext& context) {
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            context.Fail("is not two numbers [x, y]");
        return detail::Assign(Vector2{value[0].get<float>(), value[1].get<float>()});
    }
};

template <>
struct FieldKind<Vector3> {
    static FieldApply<Vector3> Read(const nlohmann::json& value, const FieldContext& context) {
        if (!value.is_array() || value.size() < 2 || value.size() > 3) context.Fail("is not numbers [x, y, z]");
        for (const auto& part : value)
            if (!part.is_number()) context.Fail("is not numbers [x, y, z]");
        return detail::Assign(
            Vector3{value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0.0f});
    }
};

// Another template, by name: {"template": "Bullet_Arrow"}; null for none.
template <>
struct FieldKind<const Template*> {
    static FieldApply<const Template*> Read(const nlohmann::json& value, const FieldContext& context) {
        if (value.is_null()) return detail::Assign<const Template*>(nullptr);
        const auto name = value.is_object() ? value.find("template") : value.end();
        if (name == value.end() || !name->is_string() || name->get<std::string>().empty() || value.size() != 1)
            context.Fail("is not a template reference {\"template\": name}");
        const std::string wanted = name->get<std::string>();
        if (context.templateNames != nullptr) context.templateNames->push_back(wanted);
        return [wanted](const Template*& out, const BuildContext&) { out = detail::FindTemplate(wanted); };
    }
};

// An object of the same template by path: {"path": "Model/Hit"} ("" is the root); null for none.
template <>
struct FieldKind<GameObject*> {
    static FieldApply<GameObject*> Read(const nlohmann::json& value, const FieldContext& context) {
        if (value.is_null()) return detail::Assign<GameObject*>(nullptr);
        const std::string path = detail::ReadPath(value, context);
        return [path](GameObject*& out, const BuildContext& build) { out = detail::ObjectAt(build, path); };
    }
};

template <>
struct FieldKind<Transform*> {
    static FieldApply<Transform*> Read(const nlohmann::json& value, const FieldContext& context);
};

// A component on an object of the same template, by path: the first of its type there.
template <class T>
struct FieldKind<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static FieldApply<T*> Read(const nlohmann::json& value, const FieldContext& context) {
        if (value.is_null()) return detail::Assign<T*>(nullptr);
        const std::string path = detail::ReadPath(value, context);
        return [path](T*& out, const BuildContext& build) {
            GameObject* object = detail::ObjectAt(build, path);
            out = object != nullptr ? object->template GetComponent<T>() : nullptr;
        };
    }
};

template <class T>
struct FieldKind<Ref<T>> {
    static FieldApply<Ref<T>> Read(const nlohmann::json& value, const FieldContext& context) {
        auto pointer = FieldKind<T*>::Read(value, context);
        return [pointer](Ref<T>& out, const BuildContext& build) {
            T* found = nullptr;
            pointer(found, build);
            out = Ref<T>(found);
        };
    }
};

// {"target": path, "method": name, "argument": text or number}; null for no binding.
template <>
struct FieldKind<EventBinding> {
    static FieldApply<EventBinding> Read(const nlohmann::json& value, const FieldContext& context);
};

// A list; a null entry is a default-made value (an empty slot).
template <class T>
struct FieldKind<T, std::enable_if_t<detail::IsVector<T>::value>> {
    using Item = typename T::value_type;
    static FieldApply<T> Read(const nlohmann::json& value, const FieldContext& context) {
        if (value.is_null()) return detail::Assign(T());
        if (!value.is_array()) context.Fail("is not a list");
        std::vector<FieldApply<Item>> items;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value[i].is_null()) {
                items.emplace_back();
            } else {
                items.push_back(FieldKind<Item>::Read(value[i], context.Entry(i)));
            }
        }
        return [items = std::move(items)](T& out, const BuildContext& build) {
            out.clear();
            out.resize(items.size());
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i]) items[i](out[i], build);
        };
    }
};

// A nested record: a class declared with ComponentTypes::Record.
template <class T>
struct FieldKind<T, std::enable_if_t<std::is_class_v<T> && !detail::IsVector<T>::value && !detail::IsRef<T>::value &&
                                     !std::is_same_v<T, std::string> && !std::is_same_v<T, Color> &&
                                     !std::is_same_v<T, Vector2> && !std::is_same_v<T, Vector3> &&
                                     !std::is_same_v<T, EventBinding>>> {
    static FieldApply<T> Read(const nlohmann::json& value, const FieldContext& context) {
        if (value.is_null()) return detail::Assign(T());
        auto apply = detail::ReadRecord(context.types, typeid(T), value, context);
        return [apply = std::move(apply)](T& out, const BuildContext& build) {
            out = T();
            apply(&out, build);
        };
    }
};

// A layer mask: a list of layer numbers 0 to 31, set as bits of a whole number.
template <class T>
FieldApply<T> ReadLayerMask(const nlohmann::json& value, const FieldContext& context) {
    static_assert(std::is_integral_v<T>, "a layer mask is a whole number");
    if (!value.is_array()) context.Fail("is not a list of layer numbers");
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number_integer() || value[i].get<long long>() < 0 || value[i].get<long long>() > 31)
            context.Entry(i).Fail("is not a layer number 0 to 31");
        bits |= 1u << value[i].get<int>();
    }
    return detail::Assign(static_cast<T>(bits));
}

// An asset name (a sprite, a clip, a shader): a text that is not empty, or null for none.
inline FieldApply<std::string> ReadAssetName(const nlohmann::json& value, const FieldContext& context) {
    if (value.is_null()) return detail::Assign(std::string());
    if (!value.is_string() || value.get<std::string>().empty()) context.Fail("is not an asset name");
    return detail::Assign(value.get<std::string>());
}

// A sorting layer by name: one of SortingLayers::Names(); an unknown name is the template's error.
FieldApply<std::string> ReadSortingLayerName(const nlohmann::json& value, const FieldContext& context);

}  // namespace host
