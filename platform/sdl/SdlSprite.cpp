/*
 * Gets a sprite's pixels on first request or from a background decode; both end in TakePixels,
 * which stores them and reports to FileSprite.
 */
#include "platform/sdl/SdlSprite.h"

namespace engine::sdl {

SdlSprite::SdlSprite(std::string key, std::string path, PngSize size)
    : FileSprite(std::move(key), std::move(path), size) {}

SDL_Surface* SdlSprite::surface() const {
    if (isDecodeDue()) TakePixels(DecodePng(path()));
    return surface_.get();
}

void SdlSprite::FinishBackgroundDecode(DecodedPng pixels) const {
    if (isDecodingInBackground()) TakePixels(std::move(pixels));
}

void SdlSprite::TakePixels(DecodedPng pixels) const {
    // Moved first: the checks below read surface_, as pixels.surface is now empty.
    surface_ = std::move(pixels.surface);
    if (surface_ && !pixels.traits) pixels.traits = InspectPixels(surface_.get());
    Decoded(surface_ ? pixels.traits : std::nullopt, pixels.error);
}

}  // namespace engine::sdl
