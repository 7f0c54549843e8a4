#pragma once

#include <functional>

#include "host/coroutine/Coroutine.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"

namespace host {
class Transform;
}

namespace quintet {

// The motion of one pooled reward icon ("FlyingReward"): it glides to a target, goes back to its
// pool and calls back whoever launched it. The flight runs on the icon itself, so an icon taken
// back by its pool stops wherever it is.
class Flyer : public host::Component {
public:
    using FlyerCallback = std::function<void()>;

    host::Transform& Transform();

    // The burst flights: the icon follows the target for one second, then returns to its pool
    // and the callback (when there is one) runs, whether or not it arrived. rotate, side and
    // scaleTo are the launcher's wishes for a curved flight; this flight does not use them.
    void FlyToTargetOneSide(host::Transform& target, FlyerCallback callback, bool rotate, int side, float scaleTo);
    void FlyToTargetOneSide(host::Vector3 target, FlyerCallback callback, bool rotate, int side, float scaleTo);

    host::Vector3 velocity{};
    float smoothTime = 1.0f;

    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kSmoothTime = 0.35f;
    static constexpr float kArrivalDistance = 0.02f;

private:
    host::Coroutine OneSide(host::Ref<host::GameObject> target, host::Vector3 point, FlyerCallback callback);
    // A spring toward the target; a moving target is read again every frame and keeps its own
    // z only in the fixed-point form (the icon stays in its plane when following an object).
    host::Coroutine MoveToTarget(host::Ref<host::GameObject> target, host::Vector3 point);

    host::Transform* m_Transform = nullptr;
};

}  // namespace quintet
