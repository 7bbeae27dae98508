#include "platform/core/draw/TextureCache.h"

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

const TextureCache::Texture* TextureCache::ScaledCopy(const Pixels& pixels, const PaintApi::Scaling& scaling,
                                                      PaintApi::Rgba tint) {
    UseCount& count = uses_[pixels.id];
    if (count.frame != frame_) count = {frame_, 0};
    CopyEntry& copy = copies_[CopyKey{pixels.id, count.uses++}];
    copy.lastFrame = frame_;
    if (copy.texture && copy.scaling == scaling && copy.tint == tint) return copy.texture.get();
    if (!copy.texture || !api_.RedoScaledCopy(*copy.texture, *pixels.texture, scaling, tint)) {
        ++made_;
        copy.texture = api_.MakeScaledCopy(*pixels.texture, scaling, tint);
    }
    copy.scaling = scaling;
    copy.tint = tint;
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
