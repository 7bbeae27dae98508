#include "platform/web/WebSprite.h"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

namespace engine::web {

namespace {

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

std::optional<RgbaPixels> DecodePng(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        error = "cannot read " + path;
        return std::nullopt;
    }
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
    pixels.rgba.assign(decoded.get(), decoded.get() + static_cast<std::size_t>(width) * height * 4);
    return pixels;
}

PixelTraits InspectPixels(const RgbaPixels& pixels) {
    PixelTraits traits;
    if (pixels.rgba.empty()) return traits;
    const std::uint8_t* first = pixels.rgba.data();
    traits.solid = true;
    for (std::size_t i = 4; i < pixels.rgba.size() && traits.solid; i += 4)
        traits.solid = std::memcmp(first + i, first, 4) == 0;
    std::copy(first, first + 4, traits.colour);
    return traits;
}

WebSprite::WebSprite(std::string key, std::string path, PngSize size, AssetFeed* feed, const AssetFeed::Entry* entry)
    : Sprite(std::move(key), size.width, size.height), path_(std::move(path)), feed_(feed), entry_(entry) {}

SpritePtr WebSprite::Load(const std::string& assetDir, std::string_view key, std::string& error) {
    std::string path = assetDir + "/sprites/" + std::string(key) + ".png";
    const auto size = ReadPngSize(path, error);
    if (!size) return nullptr;
    return std::make_shared<WebSprite>(std::string(key), std::move(path), *size);
}

SpritePtr WebSprite::Load(AssetFeed& feed, std::string_view key, std::string& error) {
    const AssetFeed::Entry* entry = feed.Find("sprites", key);
    if (!entry || entry->shape.size() != 2) {
        error = "the asset list has no picture sprites/" + std::string(key);
        return nullptr;
    }
    const PngSize size{static_cast<int>(entry->shape[0]), static_cast<int>(entry->shape[1])};
    return std::make_shared<WebSprite>(std::string(key), feed.assetDir() + "/" + entry->path, size, &feed, entry);
}

const RgbaPixels* WebSprite::pixels() const {
    if (state_ == State::Undecoded && feed_ && !entry_->arrived) {
        feed_->Want(*entry_, AssetFeed::Urgency::Now);
        return nullptr;
    }
    if (state_ == State::Undecoded) {
        std::string error;
        if (auto decoded = DecodePng(path_, error)) {
            pixels_ = std::move(*decoded);
            traits_ = InspectPixels(pixels_);
            state_ = State::Decoded;
        } else {
            state_ = State::Undecodable;
            LogError("cannot draw the sprite '" + name() + "': " + error);
        }
    }
    return state_ == State::Decoded ? &pixels_ : nullptr;
}

}  // namespace engine::web
