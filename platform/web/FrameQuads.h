// A frame's quads for WebGL, in drawing order, kept until the frame is drawn: in runs of one
// texture, one clip and one blending, each a draw call. What the screen will not show is not drawn:
// whatever an opaque quad covering the whole canvas hides (the clear too), and a translucent black
// over the whole canvas goes into the colours of the quads under it. A software WebGL (SwiftShader,
// a phone's browser without a GPU) pays for every pixel of every quad, and for blending most.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/PaintApi.h"

namespace engine::web {

class FrameQuads {
public:
    using Rgba = PaintApi::Rgba;
    // A corner on the canvas in pixels from its top-left, its texel and its tint.
    struct Vertex {
        float x, y, u, v;
        Rgba colour;
    };
    // A clip in the drawing buffer's whole pixels, from its bottom-left corner.
    struct Scissor {
        int x, y, width, height;
        bool operator==(const Scissor&) const = default;
    };
    // Consecutive vertices with one texture, one clip (none: the whole canvas) and one blending.
    struct Run {
        unsigned int texture;
        std::optional<Scissor> scissor;
        bool blend;
        int first, count;
    };

    // A new frame on a canvas of `width` x `height` pixels, cleared to `background`.
    void Start(int width, int height, Rgba background);
    // A quad of `texture`, its corners clockwise from the top-left; without `blend` its pixels
    // replace what is there.
    void Add(unsigned int texture, const std::optional<Scissor>& clip, bool blend, const Vertex (&corners)[4]);
    // Black at `alpha` over the whole canvas, laid on what is there so far, as blending would lay it.
    void Darken(std::uint8_t alpha);
    // Whether the quad covers the whole canvas.
    bool Covers(const Vertex (&corners)[4]) const;

    // The colour to clear the canvas to first; none when the quads hide it all.
    std::optional<Rgba> clear() const { return clear_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Run>& runs() const { return runs_; }

private:
    int width_ = 0, height_ = 0;
    std::optional<Rgba> clear_;
    std::vector<Vertex> vertices_;  // six a quad
    std::vector<Run> runs_;
};

}  // namespace engine::web
