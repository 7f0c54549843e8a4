/*
 * Implements the object's ownership of its components and passes work on the wider scene to the
 * World. The static and free functions find that World through the current Engine, while members
 * use the one given at construction.
 */
#include "host/object/GameObject.h"

#include "host/engine/Engine.h"
#include "host/object/internal/World.h"

namespace host {

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : m_Transform(*this), m_World(&world), m_Scene(&scene), m_Name(std::move(name)), m_Life(std::make_shared<ObjectLife>()) {
    m_Life->object = this;
}

GameObject::~GameObject() {
    // Components go first, while the object they may look at is still whole.
    m_Components.clear();
    // Handles sharing the block see null from here on.
    m_Life->object = nullptr;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().world().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().world().Find(name); }

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->m_GameObject = this;
    // Taken before the move below, which leaves the pointer empty.
    Component& added = *component;
    m_Components.push_back(std::move(component));
    ComponentsChanged();
    // Comes last, so the World sees a component that already has its owner and its place in the
    // list.
    m_World->OnComponentAdded(added);
}

void GameObject::RememberLookup(ComponentTypeId type, void* found) const {
    // The first kInlineLookups results fill the fixed array; later ones spill into the vector.
    if (m_LookupCount < kInlineLookups) {
        m_Lookups[m_LookupCount++] = {type, found};
    } else {
        m_MoreLookups.push_back({type, found});
    }
}

void GameObject::NewGeneration() { m_World->Respawn(*this); }

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    m_World->OnActivationChanged(*this);
}

void Destroy(GameObject& object) { Engine::Current().world().Destroy(object); }

void Destroy(Component& component) { Engine::Current().world().Destroy(component); }

void DontDestroyOnLoad(GameObject& object) {
    World& world = Engine::Current().world();
    // Moves the root of the hierarchy, so passing a child moves its topmost ancestor.
    world.MoveToScene(object.transform().root().gameObject(), world.persistentScene());
}

}  // namespace host
