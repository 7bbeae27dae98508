// A frame's quads for WebGL, in drawing order, kept until the frame is drawn, then laid out in runs
// of one texture, one clip and one blending, each a draw call. What the screen will not show is not
// drawn: whatever an opaque quad covering the whole canvas hides (the clear too), and a translucent
// black over the whole canvas goes into the colours of the quads under it. A stack of copies of one
// quad at small offsets (a text's outline) may be drawn as one picture of them all. A software
// WebGL (SwiftShader, a browser without a GPU) pays for every pixel of every quad, blended most.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/draw/PaintApi.h"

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
    // How a quad's pixels go onto what is there.
    enum class Blending {
        None,           // they replace it
        Alpha,          // colour by the source's alpha, alpha over what is there
        Premultiplied,  // colour already times its alpha, over what is there
    };
    // Its corners clockwise from the top-left.
    struct Quad {
        unsigned int texture;
        std::optional<Scissor> clip;
        Blending blending;
        Vertex corners[4];
    };
    // Consecutive vertices with one texture, one clip (none: the whole canvas) and one blending.
    struct Run {
        unsigned int texture;
        std::optional<Scissor> scissor;
        Blending blending;
        int first, count;
    };
    // The quads of a stack that Build offers to draw as one: fewer would not pay for a picture.
    static constexpr std::size_t kStackedQuads = 4;
    // A quad to draw in place of a stack, or none to draw the stack as it is.
    using Flatten = std::function<std::optional<Quad>(std::span<const Quad>)>;

    // A new frame on a canvas of `width` x `height` pixels, cleared to `background`.
    void Start(int width, int height, Rgba background);
    void Add(const Quad& quad);
    // Black at `alpha` over the whole canvas, laid on what is there so far, as blending would lay it.
    void Darken(std::uint8_t alpha);
    // Whether the quad covers the whole canvas.
    bool Covers(const Vertex (&corners)[4]) const;
    // Lays the frame's quads out in vertices and runs; each stack of at least kStackedQuads blended
    // copies of one quad (one texture, clip and tint, shifted) goes to `flatten` first.
    void Build(const Flatten& flatten);

    // The colour to clear the canvas to first; none when the quads hide it all.
    std::optional<Rgba> clear() const { return clear_; }
    // Built: six a quad.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Run>& runs() const { return runs_; }

private:
    void Lay(const Quad& quad);

    int width_ = 0, height_ = 0;
    std::optional<Rgba> clear_;
    std::vector<Quad> quads_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace engine::web
