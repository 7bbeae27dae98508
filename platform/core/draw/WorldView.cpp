/*
 * Projects world points to screen pixels from camera values copied at construction, so a camera
 * that moves needs a new view.
 */
#include "platform/core/draw/WorldView.h"

#include <cmath>
#include <numbers>

namespace engine {

// Dividing by 360 halves the vertical angle and turns it into radians: 90 degrees at height 800
// gives 400 / tan(45 degrees) = 400.
WorldView::WorldView(const Camera& camera, int screenWidth, int screenHeight)
    : position_(camera.transform().position()),
      focal_(static_cast<float>(screenHeight) / 2 / std::tan(camera.fieldOfView * std::numbers::pi_v<float> / 360)),
      centre_{static_cast<float>(screenWidth) / 2, static_cast<float>(screenHeight) / 2},
      near_(camera.nearClipPlane),
      far_(camera.farClipPlane) {
    const Quat r = camera.transform().rotation();
    // The conjugate inverts a rotation only for a unit quaternion.
    inverseRotation_ = {-r.x, -r.y, -r.z, r.w};
}

std::optional<WorldView::Projection> WorldView::Project(Vec3 world) const {
    const Vec3 view = inverseRotation_ * (world - position_);
    if (view.z < near_ || view.z > far_) return std::nullopt;
    const float scale = focal_ / view.z;
    return Projection{{centre_.x + view.x * scale, centre_.y + view.y * scale}, view.z, scale};
}

Vec2 WorldView::ScreenDirection(Vec3 worldDirection) const {
    const Vec3 view = inverseRotation_ * worldDirection;
    return {view.x, view.y};
}

}  // namespace engine
