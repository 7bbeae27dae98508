// A sprite as the browser's backend holds it. Loading reads only the size from the file's header,
// or from the asset list for a file still to come; the pixels are decoded (stb_image, RGBA) the
// first time they are drawn, once the file is there. The page has one thread, so a background
// decode is the same decode, on first need.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/PngHeader.h"
#include "platform/engine.h"
#include "platform/web/AssetFeed.h"

namespace engine::web {

// What a picture's pixels allow the painter to skip: the picture itself when every pixel is the
// same (a flat fill of that colour draws it).
struct PixelTraits {
    bool solid = false;
    std::uint8_t colour[4] = {0, 0, 0, 0};  // RGBA, the one colour of a solid picture
};

// RGBA pixels, rows from the top.
struct RgbaPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The file's pixels as RGBA whatever it holds; nullopt with the reason in `error`.
std::optional<RgbaPixels> DecodePng(const std::string& path, std::string& error);
// Looks at every pixel.
PixelTraits InspectPixels(const RgbaPixels& pixels);

class WebSprite final : public Sprite {
public:
    // `feed` (may be null) brings the file when it is not there yet: `entry` is its line.
    WebSprite(std::string key, std::string path, PngSize size, AssetFeed* feed = nullptr,
              const AssetFeed::Entry* entry = nullptr);

    // Reads the size of `<assetDir>/sprites/<key>.png`; null with the reason in `error` when the
    // file is missing or is not a PNG.
    static SpritePtr Load(const std::string& assetDir, std::string_view key, std::string& error);
    // The sprite of `key` on the feed's list, with the list's size, its file there or not; null
    // with the reason in `error` when the list has no such picture.
    static SpritePtr Load(AssetFeed& feed, std::string_view key, std::string& error);

    const std::string& path() const { return path_; }
    bool isDecoded() const override { return state_ == State::Decoded; }
    // The pixels, decoded now if they have not been yet; null for a file that cannot be decoded
    // (logged once, the first time), and for one still to come, which is asked for now.
    const RgbaPixels* pixels() const;
    // What its pixels are like; meaningful once pixels() has given some.
    const PixelTraits& traits() const { return traits_; }

private:
    enum class State { Undecoded, Decoded, Undecodable };

    std::string path_;
    AssetFeed* feed_;
    const AssetFeed::Entry* entry_;
    // Sprites are shared as const; their pixels arriving later does not change what they show.
    mutable State state_ = State::Undecoded;
    mutable RgbaPixels pixels_;
    mutable PixelTraits traits_;
};

}  // namespace engine::web
