/*
 * Holds a frame's quads back as plain values, so that a later call can still recolour or drop
 * earlier ones before anything is laid out. Start comes first, since its size is what Covers
 * measures against; Add and Darken then act on the queue in call order. Build leaves the queue as
 * it is and refills the vertices and runs from it.
 */
#include "platform/web/FrameQuads.h"

namespace engine::web {

namespace {

using Rgba = PaintApi::Rgba;

// A channel under black at `alpha`, rounded, as the blending's own byte would be.
std::uint8_t Under(std::uint8_t channel, std::uint8_t alpha) {
    // Adding 127 rounds to nearest: channel 200 under alpha 128 gives (200 * 127 + 127) / 255 =
    // 100.
    return static_cast<std::uint8_t>((channel * (255 - alpha) + 127) / 255);
}

// Alpha stays as it is, so the quad still hides as much of what lies under it.
void Darken(Rgba& colour, std::uint8_t alpha) {
    colour.r = Under(colour.r, alpha);
    colour.g = Under(colour.g, alpha);
    colour.b = Under(colour.b, alpha);
}

bool Same(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Whether `b` is `a` shifted: the same texture, clip, texels and tint, corner for corner.
bool Shifted(const FrameQuads::Quad& a, const FrameQuads::Quad& b) {
    if (a.texture != b.texture || a.clip != b.clip || a.blending != b.blending) return false;
    // The first corner sets the shift and the others must match it exactly; a turned or resized
    // copy fails.
    const float dx = b.corners[0].x - a.corners[0].x, dy = b.corners[0].y - a.corners[0].y;
    for (int i = 0; i < 4; ++i) {
        const FrameQuads::Vertex &p = a.corners[i], &q = b.corners[i];
        if (q.x - p.x != dx || q.y - p.y != dy || q.u != p.u || q.v != p.v || !Same(p.colour, q.colour)) return false;
    }
    return true;
}

}  // namespace

void FrameQuads::Start(int width, int height, Rgba background) {
    width_ = width;
    height_ = height;
    clear_ = background;
    quads_.clear();
    vertices_.clear();
    runs_.clear();
}

void FrameQuads::Add(const Quad& quad) {
    // Without blending even a transparent texel replaces what is under it, so nothing queued
    // earlier can show.
    if (quad.blending == Blending::None && !quad.clip && Covers(quad.corners)) {
        clear_.reset();
        quads_.clear();
    }
    quads_.push_back(quad);
}

// Blending is linear in the colours laid, the clear's among them: black at alpha a over all of
// them is each of them times 1 - a.
void FrameQuads::Darken(std::uint8_t alpha) {
    if (clear_) web::Darken(*clear_, alpha);
    for (Quad& quad : quads_)
        for (Vertex& corner : quad.corners) web::Darken(corner.colour, alpha);
}

bool FrameQuads::Covers(const Vertex (&corners)[4]) const {
    const Vertex &topLeft = corners[0], &topRight = corners[1], &bottomRight = corners[2], &bottomLeft = corners[3];
    // A turned or mirrored quad fails here and is simply queued like the others.
    const bool upright = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
                         topRight.x == bottomRight.x;
    return upright && topLeft.x <= 0 && topLeft.y <= 0 && bottomRight.x >= static_cast<float>(width_) &&
           bottomRight.y >= static_cast<float>(height_);
}

void FrameQuads::Build(const Flatten& flatten) {
    vertices_.clear();
    runs_.clear();
    for (std::size_t first = 0; first < quads_.size();) {
        std::size_t end = first + 1;
        while (end < quads_.size() && Shifted(quads_[first], quads_[end])) ++end;
        const std::span<const Quad> stack(quads_.data() + first, end - first);
        // Unblended copies replace one another, so they are laid one by one.
        const bool flat = stack.size() >= kStackedQuads && stack.front().blending != Blending::None;
        if (const auto one = flat ? flatten(stack) : std::nullopt) {
            Lay(*one);
        } else {
            for (const Quad& quad : stack) Lay(quad);
        }
        first = end;
    }
}

void FrameQuads::Lay(const Quad& quad) {
    // Only the last run may grow: joining an earlier one would change the drawing order.
    if (runs_.empty() || runs_.back().texture != quad.texture || runs_.back().scissor != quad.clip ||
        runs_.back().blending != quad.blending)
        runs_.push_back({quad.texture, quad.clip, quad.blending, static_cast<int>(vertices_.size()), 0});
    // Two triangles sharing the diagonal from top-left to bottom-right.
    for (const int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(quad.corners[i]);
    runs_.back().count += 6;
}

}  // namespace engine::web
