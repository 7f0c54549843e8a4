/*
 * Owns the scenes and their objects and drives each component through its lifecycle. New or
 * changed components go through SyncComponents, which compares what the object and the enabled
 * flag ask for with the steps already run, and calls Awake, Enable or Disable to close the gap.
 * Destruction has two halves: MarkDestroyed and Destroy only flag and queue, then FlushDestroyed
 * runs the last steps and RemoveFreed releases memory. The component lists hold raw pointers into
 * objects owned by the scenes, so they must drop an entry before its owner frees it.
 */
#include "host/object/internal/World.h"

#include <algorithm>

#include "host/log/GuardedCall.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/object/internal/ObserverList.h"
#include "host/scene/Scene.h"

namespace host {

// The first scene is made in the body because CreateScene appends to m_Scenes; m_ActiveScene must
// point at a scene from the start, as activeScene() dereferences it unchecked.
World::World()
    : m_Observers(std::make_shared<ObserverList>()), m_Persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    m_ActiveScene = &CreateScene("Untitled");
}

// Objects go first, while the observers are still subscribed and can be told of each destruction.
World::~World() {
    DestroyEverything();
    m_Observers->Clear();
}

ObserverHandle World::AddObserver(LifecycleObserver& observer) { return m_Observers->Add(observer); }

// Components take the object's new number instead of counting on their own, so one respawn leaves
// them all equal: an object going from 3 to 4 sets 4 on each component that has an m_Life. The
// numbers change before observers are told.
void World::Respawn(GameObject& object) {
    ++object.m_Life->generation;
    for (const auto& component : object.m_Components) {
        if (component->m_Life) component->m_Life->generation = object.m_Life->generation;
    }
    m_Observers->Notify("OnObjectRespawned", [&](LifecycleObserver& o) { o.OnObjectRespawned(object); });
}

// Runs one step of a component. A step that throws is logged and the frame goes on, as the
// steps of other components must not depend on one failing.
template <class Step>
void World::Call(Component& component, const char* stepName, Step&& step) {
    // A counter, not a flag, because steps nest: an Awake run from inside an Update makes it 2,
    // and busy() stays true until the outer step returns. The decrement relies on GuardedCall
    // keeping a step's exception in.
    ++m_Depth;
    GuardedCall(step, [&] { return std::string(stepName) + " of \"" + component.name() + "\" failed"; });
    --m_Depth;
}

template <class Step>
void World::Pass(const std::vector<Component*>& list, bool startedOnly, const char* stepName, Step&& step) {
    // The length is fixed up front and elements are reached by index, as a step may append and
    // reallocate the list. With 3 entries at the start, one added during the pass sits at index 3
    // and is not visited.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *list[i];
        // Tests m_EnableCalled, the record of OnEnable having been reached, not the wish in
        // m_Enabled. A destroyed component stays listed until RemoveFreed, so it has to be skipped
        // here.
        if (!component.m_EnableCalled || component.m_ObjectDestroyed || (startedOnly && !component.m_Started)) continue;
        Call(component, stepName, [&] { step(component); });
    }
}

// Scenes are held by pointer, so the returned reference survives later growth of m_Scenes.
Scene& World::CreateScene(std::string name) {
    m_Scenes.push_back(std::make_unique<Scene>(std::move(name)));
    return *m_Scenes.back();
}

// The scene comes from the parent if there is one, else from the innermost open construction that
// names a target, else it is the active scene.
GameObject& World::CreateObject(std::string name, Transform* parent) {
    Scene* scene = m_ActiveScene;
    if (parent != nullptr) {
        scene = &parent->gameObject().scene();
    } else {
        // Walks from the innermost construction outwards: with targets A then null on the stack,
        // the null one is passed over and A is used.
        for (auto it = m_Constructions.rbegin(); it != m_Constructions.rend(); ++it) {
            if (it->target != nullptr) {
                scene = it->target;
                break;
            }
        }
    }
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, *scene, std::move(name)));
    // Taken before the pointer is moved into the scene, which leaves the local one empty.
    GameObject& created = *object;
    scene->m_Objects.push_back(std::move(object));
    if (!m_Constructions.empty()) {
        created.m_InConstruction = true;
        m_Constructions.back().objects.push_back(&created);
    }
    if (parent != nullptr) {
        created.m_Transform.m_Parent = parent;
        parent->m_Children.push_back(&created.m_Transform);
        created.m_ActiveInHierarchy = parent->gameObject().m_ActiveInHierarchy;
        // Made under an object on its way out: it goes with it rather than outlive its parent.
        if (parent->gameObject().m_Destroyed) MarkDestroyed(created);
    }
    return created;
}

void World::OnComponentAdded(Component& component) {
    m_Components.push_back(&component);
    if (component.m_HasUpdate) m_Updaters.push_back(&component);
    if (component.m_HasLateUpdate) m_LateUpdaters.push_back(&component);
    // Flagged at once, so passes skip it and RemoveFreed takes it off the lists just filled.
    if (component.m_GameObject->m_Destroyed) component.m_ObjectDestroyed = true;
    // Under an open construction the creation steps wait: the component is recorded with the
    // innermost one, and EndConstruction syncs it with the rest.
    if (!m_Constructions.empty()) {
        component.m_Constructing = true;
        m_Constructions.back().components.push_back(&component);
        return;
    }
    Component* const one[] = {&component};
    SyncComponents(one);
}

void World::OnEnabledChanged(Component& component) {
    Component* const one[] = {&component};
    SyncComponents(one);
}

// Updates a parent before its children, since each child reads its parent's fresh value. Only
// objects whose value flipped are reported, parents first: a self-active child under a root just
// switched off goes from true to false and is added. Destroyed objects are updated but not
// reported.
void World::RefreshActiveInHierarchy(GameObject& root, std::vector<GameObject*>& changed) {
    const Transform* parent = root.m_Transform.parent();
    const bool was = root.m_ActiveInHierarchy;
    root.m_ActiveInHierarchy = root.m_ActiveSelf && (parent == nullptr || parent->gameObject().m_ActiveInHierarchy);
    if (root.m_ActiveInHierarchy != was && !root.m_Destroyed) changed.push_back(&root);
    for (Transform* child : root.m_Transform.m_Children) RefreshActiveInHierarchy(child->gameObject(), changed);
}

void World::CollectTree(GameObject& root, std::vector<Component*>& components) {
    for (const auto& component : root.m_Components) components.push_back(component.get());
    for (Transform* child : root.m_Transform.m_Children) CollectTree(child->gameObject(), components);
}

// Works in three stages: all flags in the tree are settled, then observers hear of each flipped
// object, then components run their steps. Any step therefore already sees the final state of the
// whole tree. The components of the whole tree are collected, and SyncComponents passes over those
// that already match.
void World::OnActivationChanged(GameObject& root) {
    // Scratch lists reused by nesting depth (a step run here may change another activation), so
    // that a pool spawn or despawn in a steady frame allocates nothing.
    const std::size_t depth = m_ActivationDepth++;
    // Gives the depth back on every way out, including an exception; otherwise later calls would
    // keep using ever deeper lists.
    struct DepthGuard {
        std::size_t& depth;
        ~DepthGuard() { --depth; }
    } guard{m_ActivationDepth};
    // One new entry is enough because depth grows by one at a time: reaching depth 2 means entries
    // 0 and 1 exist.
    if (m_ActivationScratch.size() <= depth) m_ActivationScratch.emplace_back();
    ActivationScratch& scratch = m_ActivationScratch[depth];
    std::vector<GameObject*>& changed = scratch.changed;
    std::vector<Component*>& components = scratch.components;
    changed.clear();
    components.clear();
    RefreshActiveInHierarchy(root, changed);
    for (GameObject* object : changed) {
        if (object->m_ActiveInHierarchy) {
            m_Observers->Notify("OnObjectActivated", [&](LifecycleObserver& o) { o.OnObjectActivated(*object); });
        } else {
            m_Observers->Notify("OnObjectDeactivated", [&](LifecycleObserver& o) { o.OnObjectDeactivated(*object); });
        }
    }
    CollectTree(root, components);
    SyncComponents(components);
}

void World::Awake(Component& component) {
    // Set before the call, so a sync triggered from inside Awake does not run it again, and an
    // Awake that throws is not retried.
    component.m_Awoken = true;
    Call(component, "Awake", [&] { component.Awake(); });
}

void World::Enable(Component& component) {
    component.m_EnableCalled = true;
    // The flag keeps a component in the queue once: enabled, disabled and enabled again before
    // RunStarts, it still has a single entry.
    if (!component.m_Started && !component.m_PendingStart) {
        component.m_PendingStart = true;
        m_PendingStart.push_back(&component);
    }
    Call(component, "OnEnable", [&] { component.OnEnable(); });
    m_Observers->Notify("OnComponentEnabled", [&](LifecycleObserver& o) { o.OnComponentEnabled(component); });
}

void World::Disable(Component& component) {
    // An entry waiting in m_PendingStart is left there; RunStarts drops it on seeing this flag
    // false.
    component.m_EnableCalled = false;
    Call(component, "OnDisable", [&] { component.OnDisable(); });
    m_Observers->Notify("OnComponentDisabled", [&](LifecycleObserver& o) { o.OnComponentDisabled(component); });
}

// Brings each component to the state its object and flag ask for: every first Awake before
// any OnEnable, then OnEnable or OnDisable. Each is read when reached, so a step that changes
// activation is honoured by the components after it.
void World::SyncComponents(std::span<Component* const> components) {
    for (Component* component : components) {
        const GameObject& object = *component->m_GameObject;
        if (component->m_Constructing || object.m_Destroyed) continue;
        // Awake needs only an active object; a component with m_Enabled false is woken too and
        // merely gets no OnEnable below.
        if (object.m_ActiveInHierarchy && !component->m_Awoken) Awake(*component);
    }
    for (Component* component : components) {
        const GameObject& object = *component->m_GameObject;
        // A component not yet woken is left alone even if its object has become active since the
        // first loop, so OnEnable cannot come before Awake.
        if (component->m_Constructing || object.m_Destroyed || !component->m_Awoken) continue;
        const bool wanted = component->m_Enabled && object.m_ActiveInHierarchy;
        if (wanted && !component->m_EnableCalled) {
            Enable(*component);
        } else if (!wanted && component->m_EnableCalled) {
            Disable(*component);
        }
    }
}

bool World::busy() const { return m_Depth > 0 || !m_Constructions.empty(); }

// Constructions form a stack, so each begin must be matched by one EndConstruction or
// AbortConstruction, innermost first.
void World::BeginConstruction(Scene* target) { m_Constructions.push_back({target, {}, {}}); }

// Before any creation step: handles made from Awake on are no longer the builder's wiring.
void World::EndObjectsConstruction(Construction& construction) {
    for (GameObject* object : construction.objects) object->m_InConstruction = false;
}

void World::EndConstruction() {
    EndObjectsConstruction(m_Constructions.back());
    // Moved out and popped before the sync, so that objects made by these creation steps do not
    // join the construction that is ending.
    const std::vector<Component*> components = std::move(m_Constructions.back().components);
    m_Constructions.pop_back();
    for (Component* component : components) component->m_Constructing = false;
    SyncComponents(components);
}

// Clears the flags without a sync. Components that were never woken or enabled get no OnDisable or
// OnDestroy from FlushDestroyed either, as it tests those same flags.
void World::AbortConstruction() {
    EndObjectsConstruction(m_Constructions.back());
    for (Component* component : m_Constructions.back().components) component->m_Constructing = false;
    m_Constructions.pop_back();
}

// Nothing is freed here. Clearing the object pointer in m_Life cuts the link at once, while the
// memory stays valid until RemoveFreed. The object is queued before its children, so a parent's
// last steps run before theirs.
void World::MarkDestroyed(GameObject& object) {
    // Makes repeated calls harmless and keeps an object from being queued twice, which would run
    // its last steps twice.
    if (object.m_Destroyed) return;
    object.m_Destroyed = true;
    object.m_Life->object = nullptr;
    for (const auto& component : object.m_Components) {
        component->m_ObjectDestroyed = true;
        if (component->m_Life) component->m_Life->object = nullptr;
    }
    m_DestroyQueue.push_back(&object);
    m_Observers->Notify("OnObjectDestroyed", [&](LifecycleObserver& o) { o.OnObjectDestroyed(object); });
    for (Transform* child : object.m_Transform.m_Children) MarkDestroyed(child->gameObject());
}

void World::Destroy(GameObject& object) { MarkDestroyed(object); }

void World::Destroy(Component& component) {
    if (component.m_Destroyed || component.m_ObjectDestroyed) return;
    component.m_Destroyed = true;
    // Set although the object lives on, because this is the flag that passes, RunStarts and the
    // list compaction test; m_Destroyed marks the component's own removal.
    component.m_ObjectDestroyed = true;
    if (component.m_Life) component.m_Life->object = nullptr;
    component.m_GameObject->ComponentsChanged();
    component.StopAllCoroutines();
    m_ComponentDestroyQueue.push_back(&component);
}

void World::FlushDestroyed() {
    if (m_DestroyQueue.empty() && m_ComponentDestroyQueue.empty()) return;
    // Last steps; an OnDestroy may destroy more, which join the queue.
    for (std::size_t i = 0; i < m_DestroyQueue.size(); ++i) {
        GameObject& object = *m_DestroyQueue[i];
        // Two loops, so that all components of the object have had OnDisable before the first
        // OnDestroy. Indexes are used because a step may add components to the object.
        for (std::size_t c = 0; c < object.m_Components.size(); ++c) {
            Component& component = *object.m_Components[c];
            if (component.m_EnableCalled) Disable(component);
        }
        for (std::size_t c = 0; c < object.m_Components.size(); ++c) {
            Component& component = *object.m_Components[c];
            // A component that never got Awake, such as one on an object that was never active,
            // gets no OnDestroy.
            if (component.m_Awoken) Call(component, "OnDestroy", [&] { component.OnDestroy(); });
        }
    }
    // Components destroyed on their own (those of a destroyed object went with it above).
    for (std::size_t i = 0; i < m_ComponentDestroyQueue.size(); ++i) {
        Component& component = *m_ComponentDestroyQueue[i];
        if (component.m_GameObject->m_Destroyed) continue;
        if (component.m_EnableCalled) Disable(component);
        if (component.m_Awoken) Call(component, "OnDestroy", [&] { component.OnDestroy(); });
        // Told after the last steps but before RemoveFreed, so observers can still read the
        // component.
        m_Observers->Notify("OnComponentDestroyed", [&](LifecycleObserver& o) { o.OnComponentDestroyed(component); });
    }
    RemoveFreed();
}

// The order matters: survivors and lists first let go of what is dying, then single components are
// freed, then whole objects. The lists are filtered by a flag read from each component, so this
// must come before any of them is freed.
void World::RemoveFreed() {
    for (GameObject* object : m_DestroyQueue) {
        Transform* parent = object->m_Transform.m_Parent;
        // Only a surviving parent needs its child list corrected; a destroyed one is freed in the
        // same sweep.
        if (parent != nullptr && !parent->gameObject().m_Destroyed) parent->DetachChild(object->m_Transform);
    }
    auto compact = [](std::vector<Component*>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const Component* c) { return c->m_ObjectDestroyed; }),
                   list.end());
    };
    compact(m_Components);
    compact(m_Updaters);
    compact(m_LateUpdaters);
    compact(m_PendingStart);
    m_DestroyQueue.clear();
    for (Component* component : m_ComponentDestroyQueue) {
        GameObject& object = *component->m_GameObject;
        // Components of a destroyed object are freed along with it in the sweep below.
        if (object.m_Destroyed) continue;
        auto& owned = object.m_Components;
        const auto at = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == component; });
        if (at == owned.end()) continue;
        // Held locally until the object no longer lists it and ComponentsChanged has run, so its
        // destructor runs against an object that has already let it go.
        std::unique_ptr<Component> freed = std::move(*at);
        owned.erase(at);
        object.ComponentsChanged();
        freed.reset();
    }
    m_ComponentDestroyQueue.clear();

    // Move the dead out before freeing them, so that their destructors never see a scene
    // half compacted.
    std::vector<std::unique_ptr<GameObject>> graveyard;
    auto sweep = [&](Scene& scene) {
        auto& objects = scene.m_Objects;
        // A partition keeps the dead pointers intact at the tail, where remove_if would leave
        // unspecified ones. Being stable, it also keeps the survivors in order: A, dead B, C
        // becomes A, C, then B.
        auto alive = std::stable_partition(objects.begin(), objects.end(), [](const auto& o) { return !o->m_Destroyed; });
        std::move(alive, objects.end(), std::back_inserter(graveyard));
        objects.erase(alive, objects.end());
    };
    for (auto& scene : m_Scenes) sweep(*scene);
    sweep(*m_Persistent);
    graveyard.clear();
}

// The limit of four rounds keeps an OnDestroy that makes a new object each time from looping for
// ever; a round that finds nothing alive ends it sooner.
void World::DestroyEverything() {
    // A few rounds, as a last step may make new objects.
    for (int round = 0; round < 4; ++round) {
        bool any = false;
        auto markAll = [&](Scene& scene) {
            for (std::size_t i = 0; i < scene.m_Objects.size(); ++i) {
                GameObject& object = *scene.m_Objects[i];
                // Marking roots is enough, as MarkDestroyed goes down to the children.
                if (object.m_Transform.m_Parent == nullptr && !object.m_Destroyed) {
                    MarkDestroyed(object);
                    any = true;
                }
            }
        };
        for (auto& scene : m_Scenes) markAll(*scene);
        markAll(*m_Persistent);
        if (!any) break;
        FlushDestroyed();
    }
    // Objects a last step kept making are freed without steps; observers hear of them first,
    // while the components they name still exist.
    auto markRest = [&](Scene& scene) {
        for (std::size_t i = 0; i < scene.m_Objects.size(); ++i) MarkDestroyed(*scene.m_Objects[i]);
    };
    for (auto& scene : m_Scenes) markRest(*scene);
    markRest(*m_Persistent);
    // The raw pointers are dropped before the scenes that own what they point at.
    m_DestroyQueue.clear();
    m_ComponentDestroyQueue.clear();
    m_Components.clear();
    m_Updaters.clear();
    m_LateUpdaters.clear();
    m_PendingStart.clear();
    m_Scenes.clear();
    m_Persistent->m_Objects.clear();
}

void World::UnloadScene(Scene& scene) {
    for (std::size_t i = 0; i < scene.m_Objects.size(); ++i) MarkDestroyed(*scene.m_Objects[i]);
    // Flushes the whole queue, so objects already destroyed in other scenes are freed now too.
    FlushDestroyed();
    scene.m_Loaded = false;
    auto it = std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    // A scene not in m_Scenes, such as the persistent one, is emptied but not closed.
    if (it == m_Scenes.end()) return;
    // Keeps the scene alive to the end of the function, since objects left in it are still to be
    // moved out.
    std::unique_ptr<Scene> closed = std::move(*it);
    m_Scenes.erase(it);
    // A replacement is chosen before the leftovers move, and one is created if no scene remains,
    // so the active pointer does not outlast the closed scene.
    if (m_ActiveScene == closed.get()) m_ActiveScene = m_Scenes.empty() ? &CreateScene("Untitled") : m_Scenes.front().get();
    // Objects a last step made in the closing scene move to the active one rather than vanish.
    for (auto& object : closed->m_Objects) {
        object->m_Scene = m_ActiveScene;
        m_ActiveScene->m_Objects.push_back(std::move(object));
    }
}

// Moves ownership between the scenes' lists, then does the same for each child. An object already
// in the target scene returns at once, without looking at its children.
void World::MoveToScene(GameObject& object, Scene& scene) {
    if (object.m_Scene == &scene) return;
    auto& from = object.m_Scene->m_Objects;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& o) { return o.get() == &object; });
    if (it != from.end()) {
        scene.m_Objects.push_back(std::move(*it));
        from.erase(it);
    }
    object.m_Scene = &scene;
    for (Transform* child : object.m_Transform.m_Children) MoveToScene(child->gameObject(), scene);
}

// A plain name matches an active object at any depth; a path must begin at a root. Boss/Arm/Hand
// looks for a root called Boss, then asks its transform for Arm/Hand. If that fails, the search
// goes on to the next root of that name. Scenes are tried in list order, the persistent one last.
GameObject* World::Find(std::string_view name) const {
    const std::size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    auto search = [&](const Scene& scene) -> GameObject* {
        for (const auto& object : scene.m_Objects) {
            if (object->m_Destroyed || !object->m_ActiveInHierarchy || object->m_Name != first) continue;
            if (slash == std::string_view::npos) return object.get();
            if (object->m_Transform.m_Parent != nullptr) continue;
            Transform* found = object->m_Transform.Find(name.substr(slash + 1));
            if (found != nullptr && found->gameObject().m_ActiveInHierarchy) return &found->gameObject();
        }
        return nullptr;
    };
    for (const auto& scene : m_Scenes) {
        if (GameObject* found = search(*scene)) return found;
    }
    return search(*m_Persistent);
}

void World::RunStarts() {
    // Starts made by a Start (components enabled during this pass) run in the same pass.
    for (std::size_t i = 0; i < m_PendingStart.size(); ++i) {
        Component& component = *m_PendingStart[i];
        // Cleared before the tests, so a component skipped for being disabled can be queued again
        // by its next Enable.
        component.m_PendingStart = false;
        if (component.m_Started || !component.m_EnableCalled || component.m_ObjectDestroyed) continue;
        // Set before the call, so a Start that throws is not run a second time.
        component.m_Started = true;
        Call(component, "Start", [&] { component.Start(); });
    }
    m_PendingStart.clear();
}

void World::RunUpdates() {
    // Requires a completed RunStarts visit: a component enabled but not yet started gets no
    // Update.
    Pass(m_Updaters, true, "Update", [](Component& component) { component.Update(); });
}

void World::RunLateUpdates() {
    Pass(m_LateUpdaters, true, "LateUpdate", [](Component& component) { component.LateUpdate(); });
}

void World::BroadcastPause(bool paused) {
    // Goes over all components, not just those with an Update, and includes enabled ones still
    // waiting for Start.
    Pass(m_Components, false, "OnApplicationPause", [=](Component& component) { component.OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
    Pass(m_Components, false, "OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace host
