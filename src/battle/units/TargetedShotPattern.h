#pragma once

#include <span>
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
    using Targets = std::span<const Handle<IngameObject>>;

    // How a bullet is dropped on its target.
    struct Drop {
        explicit Drop(const std::string& bullet, BulletPool from = BulletPool::Bullet) : pool(from), name(&bullet) {}
        BulletPool pool;
        const std::string* name;
        host::Vector3 offset;  // from the target's position
        bool lock = true;
        bool faceTarget = false;  // turned to face the target (the meteor)
        int divisor = 1;          // each bullet deals its rolled damage / divisor
    };

protected:
    // Up to `amount` random living units of the other side, in a list the pattern keeps: it holds
    // until the next pick, so a shot that waits before it fires copies what it needs.
    Targets PickRandomTargets(int amount);
    // Every living unit of the other side whose x lies in [from.x, to.x], in the same list.
    Targets PickInRange(host::Vector3 from, host::Vector3 to);
    // One bullet on each target, in order; the first failed spawn ends the loop. `OnDropped`
    // follows each bullet fired.
    void DropOnTargets(Targets targets, const Drop& drop);
    virtual void OnDropped(IngameObject& /*target*/) {}
    // The frame of a single drop: one bullet on each target, a frame's wait, done. The targets
    // are read before the first wait only.
    host::Coroutine DropShot(Targets targets, Drop drop);
    // A pooled effect by name moved to the target's x (and its y when `takeY`), keeping the rest.
    void ShowEffectAt(const std::string& name, const IngameObject& target, bool takeY) const;
    // The effect object moved to the x of a random one of the targets and shown, or, with no
    // target or no object, the particle moved there when there is one, shown and played.
    void ShowOnRandomTarget(host::GameObject* effect, host::ParticleSystem* particle, Targets targets) const;

private:
    // Kept across shots so that picking targets allocates nothing once grown.
    IngameEntityManager::ObjectList m_Scratch;
    TargetList m_Targets;
};

}  // namespace quintet
