// Where things sit on each bike's picture, in the picture's own units (a hundred pixels, origin at
// the picture's centre, y up): the mufflers that throw flames, the engine that smokes, the point
// the camera creeps towards.
#pragma once

#include <string>

#include "platform/engine.h"

namespace revstand {

struct BikeGeometry {
    struct Muffler {
        engine::Vec3 position;
        float flameAngle = 0;  // degrees from +x, anticlockwise: where the flame points
    };
    std::string pictureKey;  // sprite key of the bike's picture
    float width = 0;         // of the picture
    int mufflerCount = 1;
    Muffler mufflers[2];
    engine::Vec3 engine;
    engine::Vec3 cameraTarget;
};

// Bike numbers 1 to 40.
BikeGeometry BikeGeometryOf(int bike);

}  // namespace revstand
