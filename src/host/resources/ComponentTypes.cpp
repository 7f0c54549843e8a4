/*
 * Looks up the types templates may name and turns their JSON into setters in two stages. At load a
 * reader checks the value and reports faults through the FieldContext; the closure it returns runs
 * later on each copy, with no JSON left to parse. Object references stay paths until that second
 * stage, because each copy has its own objects. Code after a Fail call relies on it not returning.
 */
#include "host/resources/ComponentTypes.h"

#include <algorithm>
#include <limits>

#include "host/engine/Engine.h"
#include "host/object/Transform.h"
#include "host/render/SortingLayers.h"
#include "host/resources/HostComponentTypes.h"
#include "host/resources/Templates.h"
#include "host/ui/UiComponentTypes.h"

namespace host {

ComponentTypes::ComponentTypes() {
    DeclareHostTypes(*this);
    DeclareUiTypes(*this);
}

FieldApply<std::string> ReadSortingLayerName(const nlohmann::json& value, const FieldContext& context) {
    if (!value.is_string()) context.Fail("is not a sorting layer name");
    const std::string name = value.get<std::string>();
    const auto& names = SortingLayers::Names();
    // Checked here because SortingLayers::IndexOf would quietly sort an unknown name as "Default".
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        std::string known;
        for (const std::string& layer : names) known += (known.empty() ? "" : ", ") + layer;
        context.Fail("names no sorting layer: \"" + name + "\" (" + known + ")");
    }
    return detail::Assign(name);
}

ComponentTypes& ComponentTypes::Of() { return Engine::Current().Local<ComponentTypes>(); }

const ComponentType* ComponentTypes::Find(std::string_view name) const {
    const auto found = m_Components.find(name);
    // Map nodes keep their address when other types are added, so the pointer outlasts later
    // declarations of different types.
    return found == m_Components.end() ? nullptr : &found->second;
}

const TypeFields* ComponentTypes::FindRecord(std::type_index type) const {
    const auto found = m_Records.find(type);
    return found == m_Records.end() ? nullptr : &found->second;
}

const TypeFields* ComponentTypes::FindFields(std::type_index type) const {
    // Components are stored by name, so a C++ type is first mapped to its name; types without one
    // are looked up as records.
    if (const auto named = m_ComponentNames.find(type); named != m_ComponentNames.end()) return Find(named->second);
    return FindRecord(type);
}

bool ComponentTypes::EnumValue(std::type_index type, std::string_view name, long long& out) const {
    const auto names = m_Enums.find(type);
    // An undeclared enum and an unknown name both give false and leave `out` untouched.
    if (names == m_Enums.end()) return false;
    const auto value = names->second.find(name);
    if (value == names->second.end()) return false;
    out = value->second;
    return true;
}

GameObject* BuildContext::Resolve(std::string_view path) const {
    // An empty path and "." both mean the root of the copy; other paths are searched from its
    // transform, with null when nothing is found.
    if (path.empty() || path == ".") return &root;
    Transform* found = root.transform().Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

FieldApply<Transform*> FieldKind<Transform*>::Read(const nlohmann::json& value, const FieldContext& context) {
    // An explicit null clears the reference, while any other value must be a path object.
    if (value.is_null()) return detail::Assign<Transform*>(nullptr);
    const std::string path = detail::ReadPath(value, context);
    // Captures the path, not an object, so each copy points at its own child.
    return [path](Transform*& out, const BuildContext& build) {
        GameObject* object = detail::ObjectAt(build, path);
        out = object != nullptr ? &object->transform() : nullptr;
    };
}

FieldApply<EventBinding> FieldKind<EventBinding>::Read(const nlohmann::json& value, const FieldContext& context) {
    if (value.is_null()) return detail::Assign(EventBinding{});
    if (!value.is_object()) context.Fail("is not an event binding {\"target\", \"method\", \"argument\"}");
    std::string target;
    // The target may be left out: the path then stays empty and resolves to the root. The method
    // below is required.
    if (const auto at = value.find("target"); at != value.end()) {
        if (!at->is_string()) context.Member("target").Fail("is not an object path");
        target = at->get<std::string>();
    }
    const auto method = value.find("method");
    if (method == value.end() || !method->is_string() || method->get<std::string>().empty())
        context.Member("method").Fail("names no method");
    MethodArgument argument;
    if (const auto arg = value.find("argument"); arg != value.end() && !arg->is_null()) {
        // Integers are tested before numbers because is_number is true for both: 3 is kept as an
        // int, 3.5 as a float.
        if (arg->is_string()) {
            argument = arg->get<std::string>();
        } else if (arg->is_number_integer()) {
            // Compared as long long, since get<int> would narrow a value such as 3000000000
            // without an error.
            if (arg->get<long long>() < std::numeric_limits<int>::min() ||
                arg->get<long long>() > std::numeric_limits<int>::max())
                context.Member("argument").Fail("is out of range");
            argument = arg->get<int>();
        } else if (arg->is_number()) {
            argument = arg->get<float>();
        } else {
            context.Member("argument").Fail("is not a text or a number");
        }
    }
    // Unknown keys fail, so a misspelt "argument" is not silently dropped.
    for (const auto& [key, unused] : value.items())
        if (key != "target" && key != "method" && key != "argument") context.Member(key).Fail("is not a binding part");
    const std::string name = method->get<std::string>();
    // The shape lets a wrong target or method fail at load; without one these checks are skipped
    // and a target not found becomes null on the copy.
    if (context.shape != nullptr) {
        if (!context.shape->HasObject(target)) context.Member("target").Fail("no object \"" + target + "\" in the template");
        if (!context.shape->HasMethod(target, name))
            context.Member("method").Fail("no component of \"" + target + "\" has the method \"" + name + "\"");
    }
    // The id is looked up once here and captured, so building a copy needs no search by name.
    const int id = NamedMethods::Current().Id(name);
    return [target, name, id, argument](EventBinding& out, const BuildContext& build) {
        out.target = detail::ObjectAt(build, target);
        out.method = name;
        out.methodId = id;
        out.argument = argument;
    };
}

namespace detail {

const Template* FindTemplate(std::string_view name) { return Templates::Find(name); }

GameObject* ObjectAt(const BuildContext& build, const std::string& path) { return build.Resolve(path); }

std::string ReadPath(const nlohmann::json& value, const FieldContext& context) {
    // A value that is not an object yields end(), which the next test rejects before `path` is
    // dereferenced. The size test refuses extra keys beside "path".
    const auto path = value.is_object() ? value.find("path") : value.end();
    if (path == value.end() || !path->is_string() || value.size() != 1)
        context.Fail("is not an object reference {\"path\": \"a/b\"}");
    const std::string text = path->get<std::string>();
    if (context.shape != nullptr && !context.shape->HasObject(text))
        context.Fail("refers to \"" + text + "\", which the template does not hold");
    return text;
}

bool ReadColor(std::string_view text, Color& out) {
    // Accepts '#' with six or eight hex digits; the last pair of eight is alpha.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1, so a six-digit colour is opaque.
    float channels[4] = {0, 0, 0, 1};
    // With 7 characters i runs 0..2, with 9 it runs 0..3, one channel for each pair of digits.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int value = 0;
        for (char c : text.substr(1 + i * 2, 2)) {
            int digit = 0;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return false;
            }
            // "80" gives 8 * 16 + 0 = 128, and so a channel of about 0.502.
            value = value * 16 + digit;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    // Written only once every digit has parsed, so a failed read leaves `out` as it was.
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool EnumValue(const ComponentTypes* types, std::type_index type, std::string_view name, long long& out) {
    return types != nullptr && types->EnumValue(type, name, out);
}

ErasedApply ReadRecord(const ComponentTypes* types, std::type_index type, const nlohmann::json& value,
                       const FieldContext& context) {
    // Without a registry the record counts as undeclared and fails in the same way.
    const TypeFields* record = types != nullptr ? types->FindRecord(type) : nullptr;
    if (record == nullptr) context.Fail("is of a record type no module declared");
    if (!value.is_object()) context.Fail("is not a record of " + record->name);
    std::vector<ErasedApply> parts;
    for (const auto& [key, part] : value.items()) {
        const auto field = record->fields.find(key);
        if (field == record->fields.end()) context.Member(key).Fail(record->name + " has no such field");
        // Only fields present in the JSON get a setter; the others keep what the object already
        // holds.
        parts.push_back(field->second(part, context.Member(key)));
    }
    return [parts = std::move(parts)](void* object, const BuildContext& build) {
        // `object` must be of the record's declared type, since each part casts the bare pointer
        // back to it.
        for (const auto& part : parts) part(object, build);
    };
}

}  // namespace detail

}  // namespace host
