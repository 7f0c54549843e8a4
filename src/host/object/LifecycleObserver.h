#pragma once

namespace host {

class Component;
class GameObject;

// Told of the lifecycle changes of every object of the world (see World::AddObserver).
//  OnComponentEnabled / Disabled  right after the component's own OnEnable / OnDisable
//  OnObjectActivated / Deactivated  for each object of a subtree whose active-in-hierarchy
//                                   state changed, before its components' steps run
//  OnObjectDestroyed  at the Destroy call (parent before children): the object already reads
//                     as destroyed but can still be inspected; it is freed at the frame's end
//  OnObjectRespawned  when a pool hands the object out again (its new generation)
//  OnComponentDestroyed  a component destroyed on its own (Destroy(Component&)), at the frame's
//                        end after its OnDestroy, just before it is freed: drop any pointer to it
class LifecycleObserver {
public:
    virtual ~LifecycleObserver() = default;
    virtual void OnComponentEnabled(Component&) {}
    virtual void OnComponentDisabled(Component&) {}
    virtual void OnObjectActivated(GameObject&) {}
    virtual void OnObjectDeactivated(GameObject&) {}
    virtual void OnObjectDestroyed(GameObject&) {}
    virtual void OnObjectRespawned(GameObject&) {}
    virtual void OnComponentDestroyed(Component&) {}
};

}  // namespace host
