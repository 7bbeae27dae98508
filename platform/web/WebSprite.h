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

#include "platform/core/draw/FileSprite.h"
#include "platform/web/AssetFeed.h"

namespace engine::web {

// RGBA pixels, rows from the top.
struct RgbaPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The file's pixels as RGBA whatever it holds; nullopt with the reason in `error`.
std::optional<RgbaPixels> DecodePng(const std::string& path, std::string& error);

class WebSprite final : public FileSprite {
public:
    // `feed` (may be null) brings the file when it is not there yet: `entry` is its line.
    WebSprite(std::string key, std::string path, PngSize size, AssetFeed* feed = nullptr,
              const AssetFeed::Entry* entry = nullptr);

    // The sprite of `key` on the feed's list, with the list's size, its file there or not; null
    // with the reason in `error` when the list has no such picture.
    static SpritePtr Load(AssetFeed& feed, std::string_view key, std::string& error);

    // The pixels, decoded now if they have not been yet; null for a file that cannot be decoded
    // (logged once, the first time), and for one still to come, which is asked for now.
    const RgbaPixels* pixels() const;

private:
    AssetFeed* feed_;
    const AssetFeed::Entry* entry_;
    mutable RgbaPixels pixels_;
};

}  // namespace engine::web
