// What a picture's pixels allow a painter to skip, found once when they are decoded: blending when
// none is translucent, the picture itself when every pixel is the same (a flat fill of that colour
// draws it).
#pragma once

#include <cstdint>

namespace engine {

struct PixelTraits {
    bool opaque = false;
    bool solid = false;
    std::uint8_t colour[4] = {0, 0, 0, 0};  // RGBA, the one colour of a solid picture
};

// Looks at every pixel of RGBA bytes whose rows start `pitch` bytes apart, from the top. It reads the
// pixels alone, so a decoder's thread may call it.
PixelTraits InspectRgba(const std::uint8_t* pixels, int width, int height, int pitch);

}  // namespace engine
