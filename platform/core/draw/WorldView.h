// What the main camera sees: world points projected to screen pixels.
#pragma once

#include <optional>

#include "platform/engine.h"

namespace engine {

class WorldView {
public:
    WorldView(const Camera& camera, int screenWidth, int screenHeight);

    struct Projection {
        Vec2 screen;          // pixels, origin bottom-left
        float depth;          // distance along the view direction
        float pixelsPerUnit;  // how many pixels a world unit at that depth covers
    };
    // Nothing for a point nearer than the near plane or beyond the far one.
    std::optional<Projection> Project(Vec3 world) const;
    // A direction in the world as seen on screen (x right, y up), not normalised.
    Vec2 ScreenDirection(Vec3 worldDirection) const;

private:
    Vec3 position_;
    Quat inverseRotation_;
    float focal_;  // pixels per unit at depth 1
    Vec2 centre_;
    float near_;
    float far_;
};

}  // namespace engine
