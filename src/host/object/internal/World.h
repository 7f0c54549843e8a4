#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/object/ObserverHandle.h"

namespace host {

class Component;
class GameObject;
class LifecycleObserver;
class ObserverList;
class Scene;
class Transform;

// Every scene and object of the engine, and the lifecycle steps of their components.
// Component steps run in component creation order. Iterations tolerate objects being made,
// activated, deactivated or destroyed from inside any step: a component made during a pass
// gets its Start and first Update in the next frame's passes; a destroyed one gets no step.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject& CreateObject(std::string name, Transform* parent);
    void OnComponentAdded(Component& component);
    void OnActivationChanged(GameObject& root);
    void OnEnabledChanged(Component& component);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Frees what was destroyed: OnDisable (if enabled), then OnDestroy, then the memory.
    void FlushDestroyed();
    // Frees every object (engine teardown).
    void DestroyEverything();

    // Objects made while a construction is open wait for its end to run their creation steps.
    void BeginConstruction(Scene* target = nullptr);
    void EndConstruction();
    // The construction failed: its components get no creation steps (the caller destroys them).
    void AbortConstruction();
    // True while a component step or a construction runs (frees and immediate loads must wait).
    bool busy() const;

    // Subscribes to the lifecycle changes of every object (see LifecycleObserver for when each
    // is told); the subscription lasts as long as the handle.
    ObserverHandle AddObserver(LifecycleObserver& observer);
    // A pool hands the object out again: its handles from before read it as gone.
    void Respawn(GameObject& object);

    // Frame steps.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    Scene& activeScene() { return *m_ActiveScene; }
    void SetActiveScene(Scene& scene) { m_ActiveScene = &scene; }
    Scene& persistentScene() { return *m_Persistent; }
    Scene& CreateScene(std::string name);
    // Destroys the scene's objects at once and closes it.
    void UnloadScene(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return m_Scenes; }
    void MoveToScene(GameObject& object, Scene& scene);
    GameObject* Find(std::string_view name) const;
    std::size_t componentCount() const { return m_Components.size(); }

private:
    struct Construction {
        Scene* target;
        std::vector<Component*> components;
        std::vector<GameObject*> objects;
    };
    void EndObjectsConstruction(Construction& construction);

    void SyncComponents(std::span<Component* const> components);
    void SyncOne(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void Awake(Component& component);
    void CollectTree(GameObject& root, std::vector<Component*>& components);
    void RefreshActiveInHierarchy(GameObject& root, std::vector<GameObject*>& changed);
    void MarkDestroyed(GameObject& object);
    void RemoveFreed();
    template <class Step>
    void Call(Component& component, const char* stepName, Step&& step);
    // One step over a list, for the components of the pass's start that are enabled (and
    // started, if asked): those made during it wait for the next pass.
    template <class Step>
    void Pass(const std::vector<Component*>& list, bool startedOnly, const char* stepName, Step&& step);

    std::shared_ptr<ObserverList> m_Observers;
    std::vector<std::unique_ptr<Scene>> m_Scenes;
    std::unique_ptr<Scene> m_Persistent;
    Scene* m_ActiveScene = nullptr;
    std::vector<Component*> m_Components;  // creation order
    std::vector<Component*> m_Updaters;    // those with an Update, creation order
    std::vector<Component*> m_LateUpdaters;
    std::vector<Component*> m_PendingStart;
    std::vector<GameObject*> m_DestroyQueue;
    std::vector<Component*> m_ComponentDestroyQueue;  // components destroyed on their own
    std::vector<Construction> m_Constructions;
    struct ActivationScratch {
        std::vector<GameObject*> changed;
        std::vector<Component*> components;
    };
    // A deque keeps each depth's lists in place while a nested change adds a deeper one.
    std::deque<ActivationScratch> m_ActivationScratch;
    std::size_t m_ActivationDepth = 0;
    int m_Depth = 0;
};

}  // namespace host
