/*
 * Creates tweens by taking a record from the engine's TweenManager and filling in the target, end
 * value and duration. No motion happens here: the manager reads the start value when the tween
 * begins to play, then writes to the target on later frames. Each factory hands back the manager's
 * handle, which is empty when no record was given. Kill and ActiveCount only look for an existing
 * manager, so they do nothing and answer 0 without one.
 */
#include "host/tween/Tweens.h"

#include <string>

#include "host/log/Log.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/tween/internal/TweenManager.h"

namespace host {
namespace {

using Kind = TweenManager::Kind;

// The record pointer refers into the manager's vector and may dangle after another Create, so
// everything is filled in at once and only the handle leaves.
Tween MakeTransformTween(Kind kind, Transform& target, Vector3 to, float duration, unsigned axes) {
    TweenManager::Record* r = nullptr;
    const Tween tween = TweenManager::Current().Create(kind, target.gameObject(), r);
    // Create gives no record for a destroyed or inactive object, and the handle returned is then
    // empty.
    if (r == nullptr) return tween;
    r->transform = &target;
    r->end = TweenValue::Of(to.x, to.y, to.z);
    r->duration = duration;
    r->axes = axes;
    return tween;
}

// Axes are bits: 1 for x, 2 for y, 4 for z. Axis(2u, 5) gives (0, 5, 0); the zeros never reach the
// target because the same bit is passed on as the mask.
Vector3 Axis(unsigned axis, float value) {
    return {axis == 1u ? value : 0.0f, axis == 2u ? value : 0.0f, axis == 4u ? value : 0.0f};
}

}  // namespace

Tween Tweens::Move(Transform& t, Vector3 to, float d) { return MakeTransformTween(Kind::Position, t, to, d, 7u); }
Tween Tweens::MoveX(Transform& t, float to, float d) { return MakeTransformTween(Kind::Position, t, Axis(1u, to), d, 1u); }
Tween Tweens::MoveY(Transform& t, float to, float d) { return MakeTransformTween(Kind::Position, t, Axis(2u, to), d, 2u); }
Tween Tweens::MoveZ(Transform& t, float to, float d) { return MakeTransformTween(Kind::Position, t, Axis(4u, to), d, 4u); }
Tween Tweens::LocalMove(Transform& t, Vector3 to, float d) {
    return MakeTransformTween(Kind::LocalPosition, t, to, d, 7u);
}
Tween Tweens::LocalMoveX(Transform& t, float to, float d) {
    return MakeTransformTween(Kind::LocalPosition, t, Axis(1u, to), d, 1u);
}
Tween Tweens::LocalMoveY(Transform& t, float to, float d) {
    return MakeTransformTween(Kind::LocalPosition, t, Axis(2u, to), d, 2u);
}
Tween Tweens::LocalMoveZ(Transform& t, float to, float d) {
    return MakeTransformTween(Kind::LocalPosition, t, Axis(4u, to), d, 4u);
}
Tween Tweens::Scale(Transform& t, Vector3 to, float d) { return MakeTransformTween(Kind::Scale, t, to, d, 7u); }
Tween Tweens::LocalRotate(Transform& t, Vector3 to, float d) {
    return MakeTransformTween(Kind::LocalRotation, t, to, d, 7u);
}
Tween Tweens::Rotate(Transform& t, Vector3 to, float d) { return MakeTransformTween(Kind::Rotation, t, to, d, 7u); }

Tween Tweens::Path(Transform& target, const std::vector<Vector3>& points, float duration, PathType type,
                   PathMode mode, int resolution) {
    TweenManager::Record* r = nullptr;
    const Tween tween = TweenManager::Current().Create(Kind::Path, target.gameObject(), r);
    if (r == nullptr) return tween;
    r->transform = &target;
    r->duration = duration;
    r->pathMode = mode;
    // The points are sampled now, so the caller's vector is not needed afterwards. No end value is
    // set, since the manager runs a path from fraction 0 to 1.
    r->path.Build(points, type, resolution);
    return tween;
}

Tween Tweens::To(Tweenable& target, std::string_view property, TweenValue to, float duration) {
    // Tweenable does not derive from Component, so the object to link to is found by a cross-cast,
    // which gives null for an implementer that is not a component.
    auto* component = dynamic_cast<Component*>(&target);
    const int index = target.FindTweenProperty(property);
    if (component == nullptr || index < 0) {
        Log::Warning("Tween: no tweenable property \"" + std::string(property) + "\"" +
                     (component ? " on \"" + component->gameObject().name() + "\"" : std::string()));
        return {};
    }
    TweenManager::Record* r = nullptr;
    const Tween tween = TweenManager::Current().Create(Kind::Property, component->gameObject(), r);
    if (r == nullptr) return tween;
    r->tweenable = &target;
    r->property = index;
    r->end = to;
    r->duration = duration;
    return tween;
}

// The alpha travels in channel 0; a target without an "alpha" property gets the warning and the
// empty handle from To.
Tween Tweens::Fade(Tweenable& target, float alpha, float duration) {
    return To(target, "alpha", TweenValue::Of(alpha), duration);
}

// With complete set, each tween first takes its end value and runs its completion.
int Tweens::Kill(GameObject& target, bool complete) {
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->KillLinked(target, complete) : 0;
}

int Tweens::ActiveCount() {
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->activeCount() : 0;
}

void Tweens::SetCapacity(int tweens, int /*sequences*/) {
    // The sign is checked before the cast, as a negative count would turn into a huge size.
    if (tweens > 0) TweenManager::Current().Reserve(static_cast<std::size_t>(tweens));
}

}  // namespace host
