// The SDL backend's sprite loader: sizes from the PNG header at load, pixels on first draw or on
// its worker thread. The worker only decodes files into pixels of its own; the sprites themselves
// are touched on the main thread alone, when the decodes are handed over.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/draw/SpriteLibrary.h"
#include "platform/sdl/BackgroundWorker.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlSprite.h"

namespace engine::sdl {

class SdlSpriteLoader final : public SpriteLibrary::Loader {
public:
    // Runs on the worker thread; tests put one in that waits for their signal.
    using Decoder = std::function<DecodedPng(const std::string& path)>;

    explicit SdlSpriteLoader(std::string assetDir, Decoder decode = DecodePng);
    // Drops the decodes that have not started and waits for the one running; sprites that were
    // waiting for theirs go back to being decoded on first draw.
    ~SdlSpriteLoader() override;

    SpritePtr Load(std::string_view key, std::string& error) override;
    void DecodeInBackground(const SpritePtr& sprite) override;
    void HandOverDecodes(bool waitForAll) override;

private:
    struct PendingDecode {
        std::weak_ptr<const SdlSprite> sprite;  // a sprite released meanwhile just loses its pixels
        std::future<DecodedPng> pixels;
    };

    std::string assetDir_;
    Decoder decode_;
    std::vector<PendingDecode> pending_;  // in the order they were asked for
    BackgroundWorker worker_;             // last, so that it stops before the rest goes
};

}  // namespace engine::sdl
