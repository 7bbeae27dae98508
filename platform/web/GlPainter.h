// Paints a frame's draw list on the page's WebGL 1 canvas, keeping a texture per sprite and per
// text, so that the browser shows what the desktop's renderer shows: pictures scaled to the
// nearest pixel, tinted and blended the same way, texts laid out alike.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/core/DrawList.h"
#include "platform/web/TextRaster.h"

namespace engine::web {

class GlPainter {
public:
    // On the WebGL context current when made.
    explicit GlPainter(const std::string& assetDir);
    ~GlPainter();
    GlPainter(const GlPainter&) = delete;
    GlPainter& operator=(const GlPainter&) = delete;

    // Clears the drawing buffer to the screen's background and draws the items in order, on a
    // canvas of `width` × `height` pixels.
    void Paint(const DrawList& list, int width, int height);
};

}  // namespace engine::web
