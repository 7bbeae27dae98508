/*
 * A sprite's pixels come either from the first surface() call or from a finished background
 * decode, and both ways end in TakePixels, which settles the state so that the file is not decoded
 * again.
 */
#include "platform/sdl/SdlSprite.h"

#include <memory>

namespace engine::sdl {

SdlSprite::SdlSprite(std::string key, std::string path, PngSize size)
    : Sprite(std::move(key), size.width, size.height), path_(std::move(path)) {}

SpritePtr SdlSprite::Load(const std::string& assetDir, std::string_view key, std::string& error) {
    std::string path = assetDir + "/sprites/" + std::string(key) + ".png";
    const auto size = ReadPngSize(path, error);
    if (!size) return nullptr;
    return std::make_shared<SdlSprite>(std::string(key), std::move(path), *size);
}

SDL_Surface* SdlSprite::surface() const {
    if (state_ == State::Undecoded) TakePixels(DecodePng(path_));
    return surface_.get();
}

bool SdlSprite::StartBackgroundDecode() const {
    if (state_ != State::Undecoded) return false;
    // Leaving Undecoded keeps surface() from decoding the same file meanwhile.
    state_ = State::DecodingInBackground;
    return true;
}

void SdlSprite::FinishBackgroundDecode(DecodedPng pixels) const {
    if (state_ == State::DecodingInBackground) TakePixels(std::move(pixels));
}

void SdlSprite::CancelBackgroundDecode() const {
    if (state_ == State::DecodingInBackground) state_ = State::Undecoded;
}

void SdlSprite::TakePixels(DecodedPng pixels) const {
    surface_ = std::move(pixels.surface);
    // When the decoder gave no traits the pixels are inspected here; a null surface yields the
    // defaults, neither opaque nor solid.
    traits_ = pixels.traits ? *pixels.traits : InspectPixels(surface_.get());
    // Undecodable is final: neither surface() nor StartBackgroundDecode() tries the file again.
    state_ = surface_ ? State::Decoded : State::Undecodable;
    if (!surface_) LogError("cannot draw the sprite '" + name() + "': " + pixels.error);
}

}  // namespace engine::sdl
