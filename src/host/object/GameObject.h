#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/object/ComponentTypeId.h"
#include "host/object/ObjectLife.h"
#include "host/object/Transform.h"

namespace host {

class Component;
class Scene;
class World;

// An object of a scene: a name, a tag, a layer, an active flag, a Transform and its
// components (which it owns). The scene owns the object; everything else holds references,
// raw non-owning pointers or Ref handles.
class GameObject {
public:
    // A new active object in the active scene (or under the parent, in the parent's scene).
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // The first active, not destroyed object of that name (or root-based path "a/b"), searching
    // the loaded scenes in load order and each in creation order, then the surviving objects.
    static GameObject* Find(std::string_view name);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Awake and OnEnable run before it returns when the object is active (inside an
    // Instantiate or a scene build they run when the whole tree is made).
    template <class T, class... A>
    T& AddComponent(A&&... args);
    // The first component (not destroyed) that is a T or derives from one. Answers come from a
    // small per-object table keyed by the requested type, filled on first ask and dropped when
    // a component is added or destroyed, so a repeated lookup is a few compares.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Every component, in order (one destroyed this frame included until the frame's end).
    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }
    // Changes whenever a component is added or destroyed (caches of components compare it).
    std::uint32_t componentsVersion() const { return m_ComponentsVersion; }

    // Runs OnEnable/OnDisable (and a first Awake) of the affected components before it returns.
    void SetActive(bool active);
    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int layer = 0;

    Transform& transform() { return m_Transform; }
    const Transform& transform() const { return m_Transform; }
    Scene& scene() const { return *m_Scene; }

    // True from the Destroy call on; the memory is freed at the end of the frame.
    bool IsDestroyed() const { return m_Destroyed; }
    std::uint32_t generation() const { return m_Life->generation; }
    // Older Refs to this object read it as gone (a pool spawn calls it).
    void NewGeneration();
    const std::shared_ptr<ObjectLife>& life() const { return m_Life; }
    // True while the Instantiate or scene build that makes it is still running its builder.
    bool inConstruction() const { return m_InConstruction; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    GameObject(World& world, Scene& scene, std::string name);
    void AttachComponent(std::unique_ptr<Component> component);
    void ComponentsChanged() {
        ++m_ComponentsVersion;
        m_LookupCount = 0;
        m_MoreLookups.clear();
    }
    template <class T>
    T* FindComponent() const;
    void RememberLookup(ComponentTypeId type, void* found) const;
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    struct Lookup {
        ComponentTypeId type;
        void* found;
    };
    static constexpr int kInlineLookups = 6;
    // What the per-frame walks read of every object comes first, in two or three cache lines: a
    // list of thousands of widgets is bound by touching its objects' memory. The flags, the
    // transform (its links and local values), then the first lookups, the interface pass's own
    // (its rect) among them.
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Destroyed = false;
    bool m_InConstruction = false;
    mutable int m_LookupCount = 0;
    std::uint32_t m_ComponentsVersion = 0;
    Transform m_Transform;
    // The first few answers live in the object itself (no pointer to follow), the rest beside.
    mutable Lookup m_Lookups[kInlineLookups] = {};
    World* m_World;
    Scene* m_Scene;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    std::vector<std::unique_ptr<Component>> m_Components;
    std::shared_ptr<ObjectLife> m_Life;
    mutable std::vector<Lookup> m_MoreLookups;
};

// Deferred to the end of the frame; the object and its children get no further steps at once.
void Destroy(GameObject& object);
inline void Destroy(GameObject* object) {
    if (object != nullptr) Destroy(*object);
}
// Destroyed at the first frame whose scaled time is `delaySeconds` past now (0 or less: now),
// whether it is active or not; a target already gone by then is skipped.
void Destroy(GameObject& object, float delaySeconds);
// The component leaves at the end of the frame (OnDisable if enabled, then OnDestroy if awoken,
// with their lifecycle events); from the call on, lookups skip it, handles read it as gone, its
// coroutines end and it gets no further step.
void Destroy(Component& component);
inline void Destroy(Component* component) {
    if (component != nullptr) Destroy(*component);
}
// Moves the object's whole tree to the scene that survives scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace host

#include "host/object/Component.h"

template <class T, class... A>
T& host::GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent adds a Component");
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    // A component with neither step costs nothing in the Update and LateUpdate passes.
    component->m_HasUpdate = detail::DeclaresUpdate<T>();
    component->m_HasLateUpdate = detail::DeclaresLateUpdate<T>();
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <class T>
T* host::GameObject::GetComponent() const {
    constexpr ComponentTypeId type = ComponentTypeIdOf<T>();
    for (int i = 0; i < m_LookupCount; ++i) {
        if (m_Lookups[i].type == type) return static_cast<T*>(m_Lookups[i].found);
    }
    for (const Lookup& lookup : m_MoreLookups) {
        if (lookup.type == type) return static_cast<T*>(lookup.found);
    }
    T* found = FindComponent<T>();
    RememberLookup(type, const_cast<void*>(static_cast<const void*>(found)));
    return found;
}

template <class T>
T* host::GameObject::FindComponent() const {
    for (const auto& component : m_Components) {
        if (component->IsDestroyed()) continue;
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> host::GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : m_Components) {
        if (component->IsDestroyed()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
}

template <class T>
void host::GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    if (m_Destroyed || (!includeInactive && !m_ActiveInHierarchy)) return;
    for (const auto& component : m_Components) {
        if (component->IsDestroyed()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            found.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (const Transform* child : m_Transform.children()) {
        child->gameObject().CollectInChildren(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) return;
    }
}

template <class T>
T* host::GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> host::GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* host::GameObject::GetComponentInParent() const {
    for (const Transform* at = &m_Transform; at != nullptr; at = at->parent()) {
        if (T* found = at->gameObject().template GetComponent<T>()) return found;
    }
    return nullptr;
}
