#pragma once

#include <string_view>
#include <vector>

#include "host/math/Vector.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenPath.h"
#include "host/tween/Tweenable.h"

namespace host {

class Component;
class GameObject;
class Transform;

// Tweens of the live engine. Each is linked to its target's object and ends, without its
// completion, when that object is deactivated, returned to or spawned again from a pool, or
// destroyed. A target that is inactive or destroyed gets no tween (the handle is empty).
class Tweens {
public:
    // World position; per axis.
    static Tween Move(Transform& target, Vector3 to, float duration);
    static Tween MoveX(Transform& target, float to, float duration);
    static Tween MoveY(Transform& target, float to, float duration);
    static Tween MoveZ(Transform& target, float to, float duration);
    // Local position; per axis.
    static Tween LocalMove(Transform& target, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& target, float to, float duration);
    static Tween LocalMoveY(Transform& target, float to, float duration);
    static Tween LocalMoveZ(Transform& target, float to, float duration);
    static Tween Scale(Transform& target, Vector3 to, float duration);
    static Tween Scale(Transform& target, float to, float duration) { return Scale(target, Vector3{to, to, to}, duration); }
    // Euler angles, local or world, turned through every degree on the way (360 is a full turn).
    static Tween LocalRotate(Transform& target, Vector3 to, float duration);
    static Tween Rotate(Transform& target, Vector3 to, float duration);
    // Through the points in order (world positions), at an even speed along the path.
    static Tween Path(Transform& target, const std::vector<Vector3>& points, float duration,
                      PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);
    // A named property of a tweenable component ("alpha", "color", "size", ...); an unknown name
    // gives no tween (logged).
    static Tween To(Tweenable& target, std::string_view property, TweenValue to, float duration);
    // "alpha" of the component.
    static Tween Fade(Tweenable& target, float alpha, float duration);

    // Ends every tween linked to the object (no completions); returns how many.
    static int Kill(GameObject& target, bool complete = false);
    static int ActiveCount();
    // Room for that many tweens kept ready; sequences are not built, their count is accepted.
    static void SetCapacity(int tweens, int sequences = 0);
};

}  // namespace host
