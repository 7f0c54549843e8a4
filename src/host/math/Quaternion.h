#pragma once

#include "host/math/Vector.h"

namespace host {

// A 3D rotation as a unit quaternion. Euler angles are degrees applied z, then x, then y
// (about the world axes), so Euler(0, 180, 0) mirrors x and z.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    // A turn of `degrees` about the axis (any length; a zero axis gives the identity).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation whose forward axis (z) points along `forward` with its up axis as near
    // `up` as it can be; the identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Angle between two rotations, in degrees (0 to 180).
    static float Angle(Quaternion a, Quaternion b);

    // Degrees in [0, 360), float noise rounded away (180 reads as 180).
    Vector3 eulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    // Applies b first, then a.
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        // v + 2w(u x v) + 2u x (u x v), u the vector part.
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    friend constexpr bool operator==(Quaternion, Quaternion) = default;
};

}  // namespace host
