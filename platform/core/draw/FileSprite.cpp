/*
 * Tracks a sprite's decode as one state: a background decode claims it or hands it back, and a
 * result settles it.
 */
#include "platform/core/draw/FileSprite.h"

namespace engine {

FileSprite::FileSprite(std::string key, std::string path, PngSize size)
    : Sprite(std::move(key), size.width, size.height), path_(std::move(path)) {}

bool FileSprite::StartBackgroundDecode() const {
    if (state_ != State::Undecoded) return false;
    state_ = State::DecodingInBackground;
    return true;
}

void FileSprite::CancelBackgroundDecode() const {
    // A cancel that comes after the result leaves that result in place.
    if (state_ == State::DecodingInBackground) state_ = State::Undecoded;
}

void FileSprite::Decoded(const std::optional<PixelTraits>& traits, const std::string& error) const {
    // Undecodable keeps isDecodeDue false, so a bad file is not due again.
    state_ = traits ? State::Decoded : State::Undecodable;
    if (traits) traits_ = *traits;
    else LogError("cannot draw the sprite '" + name() + "': " + error);
}

}  // namespace engine
