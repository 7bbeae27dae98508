/*
 * Vector stepping and quaternion rotation, with angles taken in degrees. Euler composes its result
 * from AngleAxis and the quaternion product.
 */
#include <cmath>
#include <numbers>

#include "platform/engine.h"

namespace engine {

Vec3 Vec3::MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const Vec3 d = to - from;
    const float distance = d.Magnitude();
    // A negative maxDistance gets past the first test, so the second one keeps a zero distance out
    // of the division.
    if (distance <= maxDistance || distance == 0.0f) return to;
    return from + d / distance * maxDistance;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const float length = axis.Magnitude();
    if (length == 0.0f) return Identity();
    // A quaternion holds half the angle: 90 degrees gives pi / 4. Dividing the sine by the length
    // spares callers from normalizing the axis.
    const float half = degrees * std::numbers::pi_v<float> / 360.0f;
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor acts first: a vector turns about z, then x, then y.
    return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v), for the unit quaternion q = (x, y, z, w)
    const Vec3 q{x, y, z};
    const auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const Vec3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
}

}  // namespace engine
