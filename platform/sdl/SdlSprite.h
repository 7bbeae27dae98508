// A sprite as SDL holds it. Loading reads only the size from the file's header; the pixels are
// decoded the first time they are needed, on the main thread, unless a background decode brings
// them first (SdlSpriteLoader).
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/sdl/PngFile.h"

namespace engine::sdl {

class SdlSprite final : public Sprite {
public:
    SdlSprite(std::string key, std::string path, PngSize size);

    // Reads the size of `<assetDir>/sprites/<key>.png`; null with the reason in `error` when the
    // file is missing or is not a PNG.
    static SpritePtr Load(const std::string& assetDir, std::string_view key, std::string& error);

    const std::string& path() const { return path_; }
    bool isDecoded() const override { return state_ == State::Decoded; }
    bool isDecodingInBackground() const { return state_ == State::DecodingInBackground; }
    // The pixels, decoded now if nothing has brought them yet. Null while a background decode runs,
    // and for a file that cannot be decoded (logged once, the first time).
    SDL_Surface* surface() const;
    // What its pixels are like; meaningful once surface() has given pixels.
    const PixelTraits& traits() const { return traits_; }

    // The background decode's side; main thread only.
    // False, and nothing changes, unless the pixels are still to be decoded.
    bool StartBackgroundDecode() const;
    void FinishBackgroundDecode(DecodedPng pixels) const;
    // Its decode will not come (the loader has gone): the pixels are decoded on first need again.
    void CancelBackgroundDecode() const;

private:
    enum class State { Undecoded, DecodingInBackground, Decoded, Undecodable };
    void TakePixels(DecodedPng pixels) const;

    std::string path_;
    // Sprites are shared as const; their pixels arriving later does not change what they show.
    mutable State state_ = State::Undecoded;
    mutable SurfacePtr surface_;
    mutable PixelTraits traits_;
};

}  // namespace engine::sdl
