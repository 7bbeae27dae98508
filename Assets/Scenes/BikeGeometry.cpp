/*
 * Turns one bike's row of the art table, measured in picture pixels, into the centred, y-up units
 * the header promises.
 */
#include "Assets/Scenes/BikeGeometry.h"

#include <cmath>
#include <numbers>

#include "art/BikeArtLayout.h"

namespace revstand {

using engine::Vec3;

namespace {
constexpr float kPixelsPerUnit = 100;

// From picture pixels (top-left origin, y down) to the picture's own units (centre origin, y up).
Vec3 FromPicture(const art::BikeArt& a, art::ArtPoint p) {
    return {(p.x - static_cast<float>(a.width) / 2) / kPixelsPerUnit,
            (static_cast<float>(a.height) / 2 - p.y) / kPixelsPerUnit, 0};
}
}  // namespace

BikeGeometry BikeGeometryOf(int bike) {
    // Bike 1 is row 0, so the number must lie within the table's rows counted from 1.
    const art::BikeArt& a = art::kBikeArt[bike - 1];
    BikeGeometry g;
    g.pictureKey = std::string("bikes/") + a.pictureKey;
    g.width = static_cast<float>(a.width) / kPixelsPerUnit;
    g.mufflerCount = a.mufflerCount;
    for (int i = 0; i < a.mufflerCount; ++i) {
        const art::MufflerOutlet& outlet = a.outlets[i];
        g.mufflers[i].position = FromPicture(a, outlet.position);
        // Only y flips between the two systems: a direction of (-1, 1), left and down in the
        // picture, becomes atan2(-1, -1), which is -135 degrees.
        g.mufflers[i].flameAngle =
            std::atan2(-outlet.direction.y, outlet.direction.x) * 180 / std::numbers::pi_v<float>;
    }
    g.engine = FromPicture(a, a.engineCentre);
    g.cameraTarget = FromPicture(a, a.cameraTarget);
    return g;
}

}  // namespace revstand
