#include "platform/core/TextureCache.h"

#include <utility>

namespace engine {

TextureCache::TextureCache(PaintApi& api) : api_(api) {}

const TextureCache::Pixels* TextureCache::OfSprite(const SpritePtr& sprite) {
    SpriteEntry& entry = sprites_[sprite.get()];
    // The same address may belong to a newer sprite once the old one is gone.
    if (entry.pixels.texture && entry.owner.lock() == sprite) return &entry.pixels;
    entry = {};
    ++made_;
    PaintApi::SpriteTexture made = api_.MakeSpriteTexture(*sprite);
    if (!made.texture) return nullptr;
    entry.owner = sprite;
    entry.pixels = {std::move(made.texture), nextId_++, made.traits};
    return &entry.pixels;
}

const TextureCache::Pixels* TextureCache::OfText(const std::string& text, int pixels, bool bold, int wrapWidth,
                                                 int horizontalAlign) {
    auto [found, added] = texts_.try_emplace(TextKey{text, pixels, bold, wrapWidth, horizontalAlign});
    TextEntry& entry = found->second;
    entry.lastFrame = frame_;
    if (added) {
        ++made_;
        entry.pixels = {api_.MakeTextTexture(text, pixels, bold, wrapWidth, horizontalAlign), nextId_++, {}};
    }
    return entry.pixels.texture ? &entry.pixels : nullptr;
}

const TextureCache::Texture* TextureCache::ScaledCopy(const Pixels& pixels, const PaintApi::Box& part, int width,
                                                      int height, PaintApi::Rgba tint) {
    UseCount& count = uses_[pixels.id];
    if (count.frame != frame_) count = {frame_, 0};
    CopyEntry& copy = copies_[CopyKey{pixels.id, count.uses++}];
    copy.lastFrame = frame_;
    const std::uint32_t packed =
        std::uint32_t{tint.r} << 24 | std::uint32_t{tint.g} << 16 | std::uint32_t{tint.b} << 8 | tint.a;
    const bool same = copy.part.x == part.x && copy.part.y == part.y && copy.part.width == part.width &&
                      copy.part.height == part.height && copy.width == width && copy.height == height &&
                      copy.tint == packed;
    if (copy.texture && same) return copy.texture.get();
    if (!copy.texture || !api_.RedoScaledCopy(*copy.texture, *pixels.texture, part, width, height, tint)) {
        ++made_;
        copy.texture = api_.MakeScaledCopy(*pixels.texture, part, width, height, tint);
    }
    copy.part = part;
    copy.width = width;
    copy.height = height;
    copy.tint = packed;
    return copy.texture.get();
}

void TextureCache::ForgetUnused() {
    // Texts that change every frame (money, timers) would otherwise pile up, and so would the
    // sizes a growing picture leaves behind, or those of a window before it was resized.
    std::erase_if(texts_, [&](const auto& entry) { return entry.second.lastFrame != frame_; });
    std::erase_if(copies_, [&](const auto& entry) { return entry.second.lastFrame != frame_; });
    std::erase_if(uses_, [&](const auto& entry) { return entry.second.frame != frame_; });
    // A picture nothing holds any more (the scene that showed it has gone) takes its texture along.
    std::erase_if(sprites_, [](const auto& entry) { return entry.second.owner.expired(); });
}

}  // namespace engine
