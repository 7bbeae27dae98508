// The textures a painter keeps from frame to frame, made by its API when first drawn: a sprite's
// while the sprite lives, a text's and a scaled copy's while they are drawn in every frame.
// A scaled copy belongs to one of the frame's draws of a picture (its first, second...), so that
// a picture that grows or fades (a camera's zoom, a fading text, a puff of smoke) keeps its copy
// and has it made again in place.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/core/draw/PaintApi.h"
#include "platform/core/draw/PixelTraits.h"
#include "platform/engine.h"

namespace engine {

class TextureCache {
public:
    using Texture = PaintApi::Texture;
    // Pixels to draw from, and the id that stands for them in their scaled copies' keys.
    struct Pixels {
        std::unique_ptr<Texture> texture;
        std::uint64_t id = 0;
        PixelTraits traits;  // a sprite's; a text's are taken as translucent and varied
    };

    explicit TextureCache(PaintApi& api);

    // Each frame starts here: what a frame does not draw, ForgetUnused forgets at its end.
    void StartFrame() { ++frame_; }
    // The pixels of `sprite`, made the first time it is drawn; null while they are not there.
    const Pixels* OfSprite(const SpritePtr& sprite);
    // The pixels of a text laid out so (PaintApi::MakeTextTexture); null for a text that has none.
    const Pixels* OfText(const std::string& text, int pixels, bool bold, int wrapWidth, int horizontalAlign);
    // `pixels` scaled so and tinted, the shown pixels in the copy's top-left corner
    // (PaintApi::MakeScaledCopy); null when the API cannot make it.
    const Texture* ScaledCopy(const Pixels& pixels, const PaintApi::Scaling& scaling, PaintApi::Rgba tint);
    void ForgetUnused();
    // How many textures the API has been asked to make so far (a copy made again in place is not
    // one): a steady frame makes none.
    std::uint64_t made() const { return made_; }

private:
    struct SpriteEntry {
        std::weak_ptr<const Sprite> owner;
        Pixels pixels;
    };
    struct TextEntry {
        Pixels pixels;
        std::uint64_t lastFrame = 0;
    };
    struct CopyEntry {
        std::unique_ptr<Texture> texture;
        std::uint64_t lastFrame = 0;
        // What the copy holds now.
        PaintApi::Scaling scaling{};
        PaintApi::Rgba tint{};
    };
    // How many times a picture has been drawn so far in this frame.
    struct UseCount {
        std::uint64_t frame = 0;
        int uses = 0;
    };
    using TextKey = std::tuple<std::string, int, bool, int, int>;
    using CopyKey = std::pair<std::uint64_t, int>;  // the picture's id, and which of its draws

    PaintApi& api_;
    std::map<const Sprite*, SpriteEntry> sprites_;
    std::map<TextKey, TextEntry> texts_;
    std::map<CopyKey, CopyEntry> copies_;
    std::map<std::uint64_t, UseCount> uses_;
    std::uint64_t nextId_ = 1;
    std::uint64_t frame_ = 0;
    std::uint64_t made_ = 0;
};

}  // namespace engine
