/*
 * Runs an icon's flight as two coroutines side by side. OneSide keeps the time, returns the icon
 * to its pool and calls back, while MoveToTarget does the steering. The time limit ends the
 * flight, so the callback does not depend on the icon having arrived.
 */
#include "battle/flow/Flyer.h"

#include <utility>

#include "core/SimplePool.h"
#include "host/object/Transform.h"
#include "host/time/Time.h"
#include "host/tween/SmoothDamp.h"

namespace quintet {

host::Transform& Flyer::Transform() {
    if (m_Transform == nullptr) m_Transform = &transform();
    return *m_Transform;
}

void Flyer::FlyToTargetOneSide(host::Transform& target, FlyerCallback callback, bool, int, float) {
    StartCoroutine(OneSide(host::Ref<host::GameObject>(target.gameObject()), target.position(), std::move(callback)));
}

void Flyer::FlyToTargetOneSide(host::Vector3 target, FlyerCallback callback, bool, int, float) {
    StartCoroutine(OneSide(nullptr, target, std::move(callback)));
}

host::Coroutine Flyer::OneSide(host::Ref<host::GameObject> target, host::Vector3 point, FlyerCallback callback) {
    StartCoroutine(MoveToTarget(target, point));
    // The wait matches no arrival check: an icon that gets there early rests at the target until
    // the second is over.
    co_await host::WaitForSeconds{kFlightSeconds};
    SimplePool::Despawn(gameObject());
    if (callback) callback();
    co_await host::WaitForEndOfFrame{};
}

host::Coroutine Flyer::MoveToTarget(host::Ref<host::GameObject> target, host::Vector3 point) {
    smoothTime = kSmoothTime;
    // Icons are reused, so speed left from an earlier flight must be cleared or the new one would
    // start with a drift.
    velocity = {};
    // Fixed once at the start, so an icon whose target disappears on the way still keeps to its
    // starting plane while it glides.
    const bool follows = target.IsAlive();
    const float startZ = Transform().position().z;
    for (;;) {
        // A target that went away leaves the icon heading for its last place.
        if (host::GameObject* object = target.Get()) point = object->transform().position();
        host::Vector3 goal = point;
        if (follows) goal.z = startZ;
        if ((goal - Transform().position()).Magnitude() <= kArrivalDistance) break;
        Transform().SetPosition(
            host::SmoothDamp(Transform().position(), goal, velocity, smoothTime, host::Time::deltaTime()));
        co_await host::WaitForEndOfFrame{};
    }
    Transform().SetPosition(point);
}

}  // namespace quintet
