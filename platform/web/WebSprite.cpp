/*
 * Turns a PNG file into RGBA pixels through stb_image, and puts that work off until a sprite's
 * pixels are first asked for. A sprite built from the feed's list can exist before its file does:
 * pixels() then asks the feed for the file and returns null until the entry is marked as arrived.
 * Once the decode has run, its outcome goes to Decoded, and later calls go by the state kept
 * there.
 */
#include "platform/web/WebSprite.h"

#include <stb_image.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

namespace engine::web {

namespace {

// stb_image allocated the buffer, so its own release function has to free it, on every way out of
// DecodePng.
struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

std::optional<RgbaPixels> DecodePng(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Tested after the read: a file that never opened just yields no bytes. An empty file passes
    // here and is left for the decoder to refuse.
    if (!in.is_open() || in.bad()) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = path + " is too large";
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    // Four channels asked for: RGB files get an opaque alpha, as the desktop's RGBA32 surfaces do.
    const std::unique_ptr<stbi_uc, StbFree> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4));
    if (!decoded) {
        error = "cannot decode " + path + " (" + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    RgbaPixels pixels;
    pixels.width = width;
    pixels.height = height;
    // The cast comes first so that the product is worked out in size_t, not int: 640 by 100 gives
    // 256000 bytes.
    pixels.rgba.assign(decoded.get(), decoded.get() + static_cast<std::size_t>(width) * height * 4);
    return pixels;
}

WebSprite::WebSprite(std::string key, std::string path, PngSize size, AssetFeed* feed, const AssetFeed::Entry* entry)
    : FileSprite(std::move(key), std::move(path), size), feed_(feed), entry_(entry) {}

SpritePtr WebSprite::Load(AssetFeed& feed, std::string_view key, std::string& error) {
    const AssetFeed::Entry* entry = feed.Find("sprites", key);
    // A picture's shape is exactly two numbers, width then height.
    if (!entry || entry->shape.size() != 2) {
        error = "the asset list has no picture sprites/" + std::string(key);
        return nullptr;
    }
    const PngSize size{static_cast<int>(entry->shape[0]), static_cast<int>(entry->shape[1])};
    // The sprite keeps bare pointers to the feed and the entry, so both must outlive it.
    return std::make_shared<WebSprite>(std::string(key), feed.assetDir() + "/" + entry->path, size, &feed, entry);
}

const RgbaPixels* WebSprite::pixels() const {
    // Nothing is marked as decoded here, so the next call tries again. A sprite given a feed must
    // be given an entry too.
    if (isDecodeDue() && feed_ && !entry_->arrived) {
        feed_->Want(*entry_, AssetFeed::Urgency::Now);
        return nullptr;
    }
    if (isDecodeDue()) {
        std::string error;
        // Stays empty when the decode fails, and Decoded is told either way.
        std::optional<PixelTraits> traits;
        if (auto decoded = DecodePng(path(), error)) {
            pixels_ = std::move(*decoded);
            traits = InspectRgba(pixels_.rgba.data(), pixels_.width, pixels_.height, pixels_.width * 4);
        }
        Decoded(traits, error);
    }
    return isDecoded() ? &pixels_ : nullptr;
}

}  // namespace engine::web
