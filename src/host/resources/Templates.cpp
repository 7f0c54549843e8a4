/*
 * Stores named templates for the live engine and turns them into object trees. Registration puts a
 * builder under its name; both Instantiate overloads go through Construct, which creates the root,
 * places it and runs the builder inside one construction bracket of the World.
 */
#include "host/resources/Templates.h"

#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/object/internal/World.h"

namespace host {

void TemplateRegistry::Register(std::string name, Template::Builder builder) {
    if (!builder) {
        Log::Error("Template \"" + name + "\" has no builder; not registered");
        return;
    }
    // The assignment replaces the whole template, including data set on the old one; RegisterData
    // therefore attaches its data after this call.
    if (const auto found = m_Templates.find(name); found != m_Templates.end()) {
        Log::Warning("Template \"" + name + "\" registered again; the new builder replaces the old");
        // Same object, so pointers handed out before stay valid.
        *found->second = Template(name, std::move(builder));
        return;
    }
    // The template copies the name in its own statement, before the name is moved into the key.
    auto stored = std::make_unique<Template>(name, std::move(builder));
    m_Templates.emplace(std::move(name), std::move(stored));
}

Template* TemplateRegistry::FindMutable(std::string_view name) {
    const auto found = m_Templates.find(name);
    return found != m_Templates.end() ? found->second.get() : nullptr;
}

const Template* TemplateRegistry::Find(std::string_view name) const {
    const auto found = m_Templates.find(name);
    return found != m_Templates.end() ? found->second.get() : nullptr;
}

void Templates::Register(std::string name, Template::Builder builder) {
    Engine::Current().templates().Register(std::move(name), std::move(builder));
}

TemplateRegistry& Templates::Registry() { return Engine::Current().templates(); }

const Template* Templates::Find(std::string_view name) { return Engine::Current().templates().Find(name); }

namespace {

// Placing comes before building, so the builder already finds the root at its final position.
GameObject& Construct(const Template& original, Transform* parent, const std::function<void(Transform&)>& place) {
    World& world = Engine::Current().world();
    world.BeginConstruction();
    GameObject* root = nullptr;
    try {
        root = &GameObject::Create(original.name(), parent);
        place(root->transform());
        original.Build(*root);
    } catch (...) {
        // The bracket is closed before the half-built tree is destroyed; root is still null if
        // Create itself threw.
        world.AbortConstruction();
        if (root != nullptr) Destroy(*root);
        throw;
    }
    world.EndConstruction();
    return *root;
}

}  // namespace

GameObject& Instantiate(const Template& original, Transform* parent, Vector3 position) {
    return Construct(original, parent, [&](Transform& t) { t.SetLocalPosition(position); });
}

GameObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
    return Construct(original, parent, [&](Transform& t) {
        // World values are set once the root has its parent, so they hold whatever the parent's
        // own position and rotation are.
        t.SetPosition(position);
        t.SetRotation(rotation);
    });
}

}  // namespace host
