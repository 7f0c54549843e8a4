/*
 * Turns template files into registered builders that can make copies of an object tree. Load
 * checks the text, reads each template into a NodePlan tree, then reads the component fields
 * against the finished tree, and registers the plans only when the whole file has passed. Each
 * registered builder shares its plan and replays it on a new object through Build. LoadIndex runs
 * this for a list of files and logs failures instead of passing them on. Names of templates that
 * values refer to gather per engine, so MissingReferences can check them once everything is
 * loaded.
 */
#include "host/resources/TemplateLoader.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/Transform.h"
#include "host/physics/LayerMatrix.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/Resources.h"
#include "host/resources/Templates.h"
#include "host/text/JsonDepth.h"

namespace host {

namespace {

using nlohmann::json;

// Names every value of the loaded templates refers to, per engine.
struct TemplateReferences {
    // A set, so a template referred to by many values is reported once, in name order.
    std::set<std::string, std::less<>> names;
};

// One component to add. The fields pointer leads into the parsed document and is valid only while
// Load runs; the apply list is what remains for the copies.
struct ComponentPlan {
    const ComponentType* type = nullptr;
    const json* fields = nullptr;
    std::vector<detail::ErasedApply> apply;
};

// One object of the tree, as every copy will be made. An optional left empty means the file said
// nothing, and the copy keeps what the new object already has.
struct NodePlan {
    std::string name;
    std::string path;  // from the root; "" is the root
    bool active = true;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<Vector3> position;
    std::optional<Vector3> rotation;
    std::optional<Vector3> scale;
    std::vector<ComponentPlan> components;
    std::vector<NodePlan> children;
};

// Indexes a finished plan tree by path so field values can be checked at load time. It holds plain
// pointers to the nodes, so it must be built after ReadNode is done: adding children to a vector
// can move the nodes.
class Shape : public TemplateShape {
public:
    void Add(const NodePlan& node) {
        m_Nodes.emplace(node.path, &node);
        for (const NodePlan& child : node.children) Add(child);
    }
    bool HasObject(std::string_view path) const override { return Node(path) != nullptr; }
    // False for an unknown object, for a method name without an id, and when none of the object's
    // component types answers to it.
    bool HasMethod(std::string_view path, std::string_view method) const override {
        const NodePlan* node = Node(path);
        if (node == nullptr) return false;
        const NamedMethods& methods = NamedMethods::Current();
        const int id = methods.FindId(method);
        if (id < 0) return false;
        for (const ComponentPlan& component : node->components)
            if (methods.TypeAnswers(component.type->type, id)) return true;
        return false;
    }

private:
    const NodePlan* Node(std::string_view path) const {
        // Both "." and "" mean the root, which is stored under "".
        if (path == ".") path = "";
        const auto found = m_Nodes.find(path);
        return found == m_Nodes.end() ? nullptr : found->second;
    }
    std::map<std::string, const NodePlan*, std::less<>> m_Nodes;
};

// Checks and reads one file's templates in two passes. ReadNode lays out the whole tree first;
// ReadFields follows, because a value may refer to an object that stands later in the file. The
// first fault ends the read with a TemplateError.
class Reader {
public:
    explicit Reader(std::string file) : m_File(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& object, const std::string& field, const std::string& what) const {
        throw TemplateError(m_File, object, field, what);
    }

    // Two numbers are enough, with z taken as 0: [3, 4] reads as (3, 4, 0).
    Vector3 ReadVector(const json& value, const std::string& object, const char* field) const {
        if (!value.is_array() || value.size() < 2 || value.size() > 3) Fail(object, field, "is not numbers [x, y, z]");
        for (const auto& part : value)
            if (!part.is_number()) Fail(object, field, "is not numbers [x, y, z]");
        return Vector3{value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0.0f};
    }

    // The tree and its attributes; component fields are kept for the second pass.
    void ReadNode(const json& value, NodePlan& node, bool isRoot) const {
        // The caller sets the path before this call, since errors and the children's paths are
        // built from it.
        const std::string& at = node.path;
        if (!value.is_object()) Fail(at, "", "is not an object record");
        for (const auto& [key, part] : value.items()) {
            if (key == "name") {
                // A child's name is accepted here without being read, because ReadChildren has
                // already checked and stored it.
                if (isRoot) Fail(at, key, "the root takes its template's name");
            } else if (key == "active") {
                if (!part.is_boolean()) Fail(at, key, "is not a flag (true or false)");
                node.active = part.get<bool>();
            } else if (key == "tag") {
                if (!part.is_string()) Fail(at, key, "is not a text");
                node.tag = part.get<std::string>();
            } else if (key == "layer") {
                if (!part.is_number_integer() || part.get<long long>() < 0 || part.get<long long>() > 31)
                    Fail(at, key, "is not a layer number 0 to 31");
                node.layer = part.get<int>();
            } else if (key == "position") {
                if (isRoot) Fail(at, key, "a copy is placed where it is made; the root takes no position");
                node.position = ReadVector(part, at, "position");
            } else if (key == "rotation") {
                node.rotation = ReadVector(part, at, "rotation");
            } else if (key == "scale") {
                node.scale = ReadVector(part, at, "scale");
            } else if (key == "components") {
                ReadComponents(part, node);
            } else if (key == "children") {
                ReadChildren(part, node);
            } else {
                // Unknown keys are errors, so a misspelled attribute is reported and not silently
                // ignored.
                Fail(at, key, "is not an object attribute (name, active, tag, layer, position, rotation, scale, "
                              "components, children)");
            }
        }
    }

    // Resolves each entry to its declared type but leaves the field values unread, as they may
    // need the full tree.
    void ReadComponents(const json& list, NodePlan& node) const {
        if (!list.is_array()) Fail(node.path, "components", "is not a list");
        const ComponentTypes& types = ComponentTypes::Of();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& entry = list[i];
            const std::string where = "components[" + std::to_string(i) + "]";
            if (!entry.is_object()) Fail(node.path, where, "is not a component record {\"type\", \"fields\"}");
            const auto type = entry.find("type");
            if (type == entry.end() || !type->is_string()) Fail(node.path, where + ".type", "names no type");
            ComponentPlan plan;
            plan.type = types.Find(type->get<std::string>());
            if (plan.type == nullptr)
                Fail(node.path, where + ".type", "no component type \"" + type->get<std::string>() + "\" is declared");
            // A type can be declared without a maker. MakeNode calls add without testing it, so
            // such a type has to be stopped here.
            if (!plan.type->add) Fail(node.path, where + ".type", "the type cannot be made from a template");
            for (const auto& [key, unused] : entry.items())
                if (key != "type" && key != "fields") Fail(node.path, where + "." + key, "is not a component part");
            if (const auto fields = entry.find("fields"); fields != entry.end()) {
                if (!fields->is_object()) Fail(node.path, where + ".fields", "is not a record of fields");
                // Points into the document held by Load, which outlives the second pass.
                plan.fields = &*fields;
            }
            node.components.push_back(std::move(plan));
        }
    }

    // Reads the children depth first. Names must be present, free of "/" and unique among
    // siblings, because a path is the only way a value can refer to an object.
    void ReadChildren(const json& list, NodePlan& node) const {
        if (!list.is_array()) Fail(node.path, "children", "is not a list");
        std::set<std::string> names;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& entry = list[i];
            // An entry that is not a record gets the end iterator, so it fails the same test as a
            // record without a name.
            const auto name = entry.is_object() ? entry.find("name") : entry.end();
            if (name == entry.end() || !name->is_string() || name->get<std::string>().empty() ||
                name->get<std::string>().find('/') != std::string::npos)
                Fail(node.path, "children[" + std::to_string(i) + "].name", "is not an object name (no \"/\")");
            NodePlan child;
            child.name = name->get<std::string>();
            if (!names.insert(child.name).second)
                Fail(node.path, "children[" + std::to_string(i) + "].name",
                     "repeats \"" + child.name + "\"; paths would not tell them apart");
            // Children of the root get no leading slash: "Model" under the root, then "Model/Hit"
            // below it.
            child.path = node.path.empty() ? child.name : node.path + "/" + child.name;
            // The recursion goes as deep as the JSON nests, which Load has limited before parsing.
            ReadNode(entry, child, false);
            node.children.push_back(std::move(child));
        }
    }

    // The second pass: checks every field value and turns it into a setter. The shape must already
    // cover the whole template, and the template names found are added to references.
    void ReadFields(NodePlan& node, const Shape& shape, std::vector<std::string>& references) const {
        for (std::size_t i = 0; i < node.components.size(); ++i) {
            ComponentPlan& plan = node.components[i];
            if (plan.fields == nullptr) continue;
            // The JSON library keeps object keys sorted, so the setters run in order of field
            // name, not in the order written.
            for (const auto& [key, value] : plan.fields->items()) {
                FieldContext context{m_File, node.path, plan.type->name + "." + key, &ComponentTypes::Of(), &shape,
                                     &references};
                const auto field = plan.type->fields.find(key);
                if (field == plan.type->fields.end()) context.Fail(plan.type->name + " has no such field");
                // The value is checked now, at load time; the setter returned is run later on each
                // copy.
                plan.apply.push_back(field->second(value, context));
            }
            plan.fields = nullptr;  // the JSON goes away after the load
        }
        for (NodePlan& child : node.children) ReadFields(child, shape, references);
    }

private:
    std::string m_File;
};

// A component just added to a copy, with the plan whose setters it still awaits. Both pointers
// serve only within one Build.
struct Made {
    Component* component;
    const ComponentPlan* plan;
};

// Makes the objects and components of a subtree without setting any component field. An object's
// components are added before its children are made, so the made list runs parent first.
void MakeNode(const NodePlan& plan, GameObject& object, std::vector<Made>& made,
              std::vector<GameObject*>& inactive) {
    if (plan.tag) object.SetTag(*plan.tag);
    if (plan.layer) object.layer = *plan.layer;
    Transform& transform = object.transform();
    if (plan.position) transform.SetLocalPosition(*plan.position);
    if (plan.rotation) transform.SetLocalEulerAngles(*plan.rotation);
    if (plan.scale) transform.SetLocalScale(*plan.scale);
    for (const ComponentPlan& component : plan.components) made.push_back({&component.type->add(object), &component});
    for (const NodePlan& child : plan.children) MakeNode(child, GameObject::Create(child.name, &transform), made, inactive);
    // Noted after the recursion, so hidden children come before their hidden parent in the list.
    if (!plan.active) inactive.push_back(&object);
}

// Makes one copy in three steps: the whole tree, then the component values, then the inactive
// flags. The plan is only read, so it can serve any number of copies.
void Build(const NodePlan& root, GameObject& object) {
    std::vector<Made> made;
    std::vector<GameObject*> inactive;
    MakeNode(root, object, made, inactive);
    // Every object exists before any value is set, so references by path reach forward too.
    const BuildContext build{object};
    for (const Made& entry : made)
        for (const auto& apply : entry.plan->apply) apply(entry.component, build);
    // Objects are switched off last, once all components have been added and their values set.
    for (GameObject* hidden : inactive) hidden->SetActive(false);
}

}  // namespace

// Reads all of the file's templates before registering the first, so a TemplateError leaves the
// registry and the known references as they were. Returns the names in file order.
std::vector<std::string> TemplateLoader::Load(std::string_view file, std::string_view text) {
    const std::string fileName(file);
    const Reader reader(fileName);
    // Checked on the raw text, before the parse and the recursive reading that follows it.
    if (JsonNestsDeeper(text)) reader.Fail("", "", "is nested deeper than " + std::to_string(kJsonDepthLimit) + " levels");
    // Without exceptions a syntax error gives a discarded value, which is then reported as a
    // TemplateError like other faults.
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) reader.Fail("", "", "is not valid JSON");
    const auto list = document.is_object() ? document.find("templates") : document.end();
    if (list == document.end() || !list->is_array()) reader.Fail("", "templates", "is not a list of templates");

    std::vector<std::pair<std::string, std::shared_ptr<NodePlan>>> read;
    std::vector<std::string> references;
    // Catches a name repeated within this file only; names from other files are not compared here.
    std::set<std::string> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        const std::string where = "templates[" + std::to_string(i) + "]";
        const auto name = entry.is_object() ? entry.find("name") : entry.end();
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
            reader.Fail("", where + ".name", "names no template");
        const std::string templateName = name->get<std::string>();
        if (!names.insert(templateName).second) reader.Fail(templateName, "name", "is a template name used twice");
        for (const auto& [key, unused] : entry.items())
            if (key != "name" && key != "root") reader.Fail(templateName, key, "is not a template part (name, root)");
        // A template without "root" is valid: its plan stays empty, and the copy gets no
        // components or children from it.
        auto root = std::make_shared<NodePlan>();
        if (const auto node = entry.find("root"); node != entry.end()) {
            try {
                reader.ReadNode(*node, *root, true);
                Shape shape;
                // The order matters: the tree must be complete before it is indexed, and indexed
                // before the fields are read.
                shape.Add(*root);
                reader.ReadFields(*root, shape, references);
            } catch (const TemplateError& error) {
                // The object path is the template's name, then the path inside it.
                const std::string object =
                    error.object().empty() ? templateName : templateName + "/" + error.object();
                // For example, a fault at "Model/Hit" in the template "Bullet" is reported at
                // "Bullet/Model/Hit".
                throw TemplateError(error.file(), object, error.field(), error.reason());
            }
        }
        read.emplace_back(templateName, std::move(root));
    }

    std::vector<std::string> registered;
    for (auto& [name, root] : read) {
        std::shared_ptr<const NodePlan> plan = root;
        // The builder holds a share of the plan, which keeps it alive after Load returns.
        Templates::Register(name, [plan](GameObject& object) { Build(*plan, object); });
        registered.push_back(name);
    }
    // Reached only when the file was read in full, so a refused file adds no references.
    auto& known = Engine::Current().Local<TemplateReferences>().names;
    known.insert(references.begin(), references.end());
    return registered;
}

// A missing resource raises the same error type as a faulty file, so callers handle both in one
// place.
std::vector<std::string> TemplateLoader::LoadResource(std::string_view path) {
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) throw TemplateError(std::string(path), "", "", "no such resource");
    return Load(path, *text);
}

// Returns the number of templates loaded, not files. A missing or unusable index is logged and
// gives 0.
int TemplateLoader::LoadIndex(std::string_view indexPath) {
    const std::optional<std::string> text = Resources::LoadText(indexPath);
    if (!text) {
        Log::Error("Template index \"" + std::string(indexPath) + "\" is missing");
        return 0;
    }
    if (JsonNestsDeeper(*text)) {
        Log::Error("Template index \"" + std::string(indexPath) + "\" is nested deeper than " +
                   std::to_string(kJsonDepthLimit) + " levels");
        return 0;
    }
    const json index = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // Text that is not valid JSON is no object either, so it ends in the same message as a missing
    // list.
    const auto files = index.is_object() ? index.find("files") : index.end();
    if (files == index.end() || !files->is_array()) {
        Log::Error("Template index \"" + std::string(indexPath) + "\" holds no \"files\" list");
        return 0;
    }
    // The physics layers the templates' objects are put on, with the pairs that never touch.
    if (const auto matrix = index.find("layerMatrix"); matrix != index.end()) {
        try {
            // Thrown so that a wrong type takes the same path as a matrix refused by the loader:
            // it is logged, and the templates still load.
            if (!matrix->is_string()) throw std::invalid_argument("\"layerMatrix\" is not a resource path");
            LayerMatrix::LoadResource(matrix->get<std::string>());
        } catch (const std::invalid_argument& error) {
            Log::Error(std::string("Layer matrix not set: ") + error.what());
        }
    }
    int count = 0;
    for (const json& file : *files) {
        if (!file.is_string()) {
            Log::Error("Template index \"" + std::string(indexPath) + "\" lists a file that is not a text");
            continue;
        }
        try {
            // A file that fails adds nothing and the loop goes on: files with 3 and 2 templates
            // around a faulty one give 5.
            count += static_cast<int>(LoadResource(file.get<std::string>()).size());
        } catch (const TemplateError& error) {
            Log::Error(std::string("Templates not loaded: ") + error.what());
        }
    }
    return count;
}

// Meant to be called after all files are loaded, because a template may refer to one from a later
// file. The registry is asked at the time of the call.
std::vector<std::string> TemplateLoader::MissingReferences() {
    std::vector<std::string> missing;
    // No stored set means no file has been loaded for this engine, and the result is empty.
    if (const auto* references = Engine::Current().FindLocal<TemplateReferences>())
        for (const std::string& name : references->names)
            if (Templates::Find(name) == nullptr) missing.push_back(name);
    return missing;
}

}  // namespace host
