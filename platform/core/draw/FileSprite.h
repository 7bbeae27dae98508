// A sprite drawn from a PNG file, as every backend keeps one: its size read from the file's header
// at load, its pixels decoded the first time they are needed, unless a background decode brings
// them first. The backend's sprite keeps the pixels themselves; this keeps what became of them.
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/draw/PixelTraits.h"
#include "platform/core/draw/PngHeader.h"
#include "platform/engine.h"

namespace engine {

class FileSprite : public Sprite {
public:
    // `<assetDir>/sprites/<key>.png` as a `BackendSprite`, made from the key, the path and the size
    // its header gives; null with the reason in `error` when the file is missing or is not a PNG.
    template <class BackendSprite>
    static SpritePtr Load(const std::string& assetDir, std::string_view key, std::string& error) {
        std::string path = assetDir + "/sprites/" + std::string(key) + ".png";
        const auto size = ReadPngSize(path, error);
        if (!size) return nullptr;
        return std::make_shared<BackendSprite>(std::string(key), std::move(path), *size);
    }

    const std::string& path() const { return path_; }
    bool isDecoded() const final { return state_ == State::Decoded; }
    bool isDecodingInBackground() const { return state_ == State::DecodingInBackground; }
    // What its pixels are like; meaningful once they are decoded.
    const PixelTraits& traits() const { return traits_; }

    // The background decode's side. False, and nothing changes, unless the pixels are still to be
    // decoded.
    bool StartBackgroundDecode() const;
    // Its decode will not come (the loader has gone): the pixels are decoded on first need again.
    void CancelBackgroundDecode() const;

protected:
    FileSprite(std::string key, std::string path, PngSize size);

    // Neither decoded nor on their way: the pixels are to be decoded now that they are needed.
    bool isDecodeDue() const { return state_ == State::Undecoded; }
    // What a decode gave: pixels like `traits`, or none for a file that cannot be decoded, logged
    // here with `error`, once.
    void Decoded(const std::optional<PixelTraits>& traits, const std::string& error) const;

private:
    enum class State { Undecoded, DecodingInBackground, Decoded, Undecodable };

    std::string path_;
    // Sprites are shared as const; their pixels arriving later does not change what they show.
    mutable State state_ = State::Undecoded;
    mutable PixelTraits traits_;
};

}  // namespace engine
