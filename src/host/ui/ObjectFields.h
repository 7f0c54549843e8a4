#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/object/Component.h"
#include "host/object/Ref.h"

namespace host {

// One named reference of a screen template: {"name": "m_ButtonClaim", "object": {"path": "Claim"}}.
struct ObjectField {
    std::string name;
    Ref<GameObject> object;
};

// The objects a screen's fields reference, by field name ("m_ButtonGemFight"), so a path can
// name an object after the field that holds it. A template lists them in
// `fields` (a path the template does not hold is a load error naming file, object and field).
class ObjectFields : public Component {
public:
    // The references a template sets; Bind adds the ones code makes.
    std::vector<ObjectField> fields;

    // A field that names no object is a load error naming the template and the field.
    void Bind(const std::string& templateName, const std::string& field, GameObject* object) {
        if (object == nullptr) {
            throw std::runtime_error("Template \"" + templateName + "\": field \"" + field + "\" names no object");
        }
        m_Fields.emplace_back(field, Ref<GameObject>(object));
    }
    GameObject* Field(std::string_view field) const {
        for (const auto& [name, object] : m_Fields) {
            if (name == field) return object.Get();
        }
        for (const ObjectField& entry : fields) {
            if (entry.name == field) return entry.object.Get();
        }
        return nullptr;
    }

private:
    std::vector<std::pair<std::string, Ref<GameObject>>> m_Fields;
};

}  // namespace host
