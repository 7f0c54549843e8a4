#pragma once

#include <string>
#include <vector>

#include "battle/units/Handle.h"
#include "battle/units/IngameEntityManager.h"
#include "battle/units/ShootPattern.h"
#include "host/coroutine/Coroutine.h"

namespace host {
class ParticleSystem;
}

namespace quintet {

// The patterns that drop their bullets onto targets chosen from the registry. Targets are held
// by handles: one that went back to its pool meanwhile is skipped, a dead one is kept.
class TargetedShotPattern : public ShootPattern {
public:
    using TargetList = std::vector<Handle<IngameObject>>;

    // How a bullet is dropped on its target.
    struct Drop {
        BulletPool pool = BulletPool::Bullet;
        const std::string* name = nullptr;
        host::Vector3 offset;  // from the target's position
        bool lock = true;
        bool faceTarget = false;  // turned to face the target (the meteor)
        int divisor = 1;          // each bullet deals its rolled damage / divisor
    };

protected:
    // Up to `amount` random living units of the other side.
    void PickRandomTargets(int amount, TargetList& out);
    // One bullet on each target, in order; the first failed spawn ends the loop. `OnDropped`
    // follows each bullet fired.
    void DropOnTargets(const TargetList& targets, const Drop& drop);
    virtual void OnDropped(IngameObject& /*target*/) {}
    // A pooled effect by name moved to the target's x (and its y when `takeY`), keeping the rest.
    void ShowEffectAt(const std::string& name, const IngameObject& target, bool takeY) const;
    // The effect object moved to the x of a random one of the targets and shown, or, with no
    // target or no object, the particle moved there when there is one, shown and played.
    void ShowOnRandomTarget(host::GameObject* effect, host::ParticleSystem* particle, const TargetList& targets) const;

private:
    IngameEntityManager::ObjectList m_Scratch;
};

}  // namespace quintet
