#include "platform/web/FrameQuads.h"

namespace engine::web {

namespace {

// A channel under black at `alpha`, rounded, as the blending's own byte would be.
std::uint8_t Under(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((channel * (255 - alpha) + 127) / 255);
}

void Darken(PaintApi::Rgba& colour, std::uint8_t alpha) {
    colour.r = Under(colour.r, alpha);
    colour.g = Under(colour.g, alpha);
    colour.b = Under(colour.b, alpha);
}

}  // namespace

void FrameQuads::Start(int width, int height, Rgba background) {
    width_ = width;
    height_ = height;
    clear_ = background;
    vertices_.clear();
    runs_.clear();
}

void FrameQuads::Add(unsigned int texture, const std::optional<Scissor>& clip, bool blend, const Vertex (&corners)[4]) {
    if (!blend && !clip && Covers(corners)) {
        clear_.reset();
        vertices_.clear();
        runs_.clear();
    }
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().scissor != clip || runs_.back().blend != blend)
        runs_.push_back({texture, clip, blend, static_cast<int>(vertices_.size()), 0});
    for (const int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[i]);
    runs_.back().count += 6;
}

// Blending is linear in the colours laid, the clear's among them: black at alpha a over all of
// them is each of them times 1 - a.
void FrameQuads::Darken(std::uint8_t alpha) {
    if (clear_) web::Darken(*clear_, alpha);
    for (Vertex& vertex : vertices_) web::Darken(vertex.colour, alpha);
}

bool FrameQuads::Covers(const Vertex (&corners)[4]) const {
    const Vertex &topLeft = corners[0], &topRight = corners[1], &bottomRight = corners[2], &bottomLeft = corners[3];
    const bool upright = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
                         topRight.x == bottomRight.x;
    return upright && topLeft.x <= 0 && topLeft.y <= 0 && bottomRight.x >= static_cast<float>(width_) &&
           bottomRight.y >= static_cast<float>(height_);
}

}  // namespace engine::web
