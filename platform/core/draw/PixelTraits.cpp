/*
 * Scans a picture's RGBA bytes and reports whether it is fully opaque and whether it is one flat
 * colour.
 */
#include "platform/core/draw/PixelTraits.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine {

PixelTraits InspectRgba(const std::uint8_t* pixels, int width, int height, int pitch) {
    PixelTraits traits;
    if (!pixels || width <= 0 || height <= 0) return traits;
    bool opaque = true, solid = true;
    // Neither answer can turn true again, so the scan stops after the row in which both have
    // failed.
    for (int y = 0; y < height && (opaque || solid); ++y) {
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row + x * 4;
            opaque = opaque && p[3] == 255;
            solid = solid && std::memcmp(p, pixels, 4) == 0;
        }
    }
    traits.opaque = opaque;
    traits.solid = solid;
    std::copy(pixels, pixels + 4, traits.colour);
    return traits;
}

}  // namespace engine
