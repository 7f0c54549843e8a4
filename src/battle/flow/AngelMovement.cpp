/*
 * Patrols by steering toward one of two fixed end points, both at the start's height and depth.
 * Start must run first, since it computes those ends; Update then sets the bob, lets the bounds
 * decide the direction and writes the position once per frame.
 */
#include "battle/flow/AngelMovement.h"

#include <cmath>

#include "host/media/Camera.h"
#include "host/object/Transform.h"
#include "host/time/Time.h"

namespace quintet {
namespace {

// Within one step of the target it returns the target itself, so x can equal a bound exactly and
// trip the turn tests in Update.
host::Vector3 MoveTowards(host::Vector3 from, host::Vector3 to, float maxStep) {
    const host::Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
    const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (dist <= maxStep || dist == 0.0f) return to;
    const float k = maxStep / dist;
    return {from.x + d.x * k, from.y + d.y * k, from.z + d.z * k};
}

}  // namespace

void AngelMovement::Start() {
    startPos = transform().position();
    mostLeft = mostRight = startPos.x;
    // Without a camera the bounds close on the start, so it only bobs.
    if (const host::Camera* camera = host::Camera::main()) {
        mostLeft = camera->ViewportToWorldPoint({0.05f, 0.0f, 0.0f}).x;
        mostRight = camera->ViewportToWorldPoint({0.95f, 0.0f, 0.0f}).x;
    }
    mostV3Left = {mostLeft, startPos.y, startPos.z};
    mostV3Right = {mostRight, startPos.y, startPos.z};
}

void AngelMovement::Update() {
    host::Transform& t = transform();
    host::Vector3 at = t.position();
    // Computed from startPos, not added to the current height, so the bob cannot drift.
    at.y = startPos.y + kBobHeight * std::sin(host::Time::timeSinceLevelLoad());
    if (at.x <= mostLeft) {
        isLeft = false;
        t.SetLocalScale({1.0f, 1.0f, 1.0f});
    } else if (at.x >= mostRight) {
        isLeft = true;
        t.SetLocalScale({-1.0f, 1.0f, 1.0f});
    }
    t.SetPosition(MoveTowards(at, isLeft ? mostV3Left : mostV3Right, kSpeed * host::Time::deltaTime()));
}

}  // namespace quintet
