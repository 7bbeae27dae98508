#include "platform/sdl/SdlSpriteLoader.h"

#include <chrono>
#include <exception>
#include <string>
#include <system_error>

namespace engine::sdl {

SdlSpriteLoader::SdlSpriteLoader(std::string assetDir, Decoder decode)
    : assetDir_(std::move(assetDir)), decode_(std::move(decode)) {}

SdlSpriteLoader::~SdlSpriteLoader() {
    for (PendingDecode& pending : pending_) {
        if (const auto sprite = pending.sprite.lock()) sprite->CancelBackgroundDecode();
    }
}

SpritePtr SdlSpriteLoader::Load(std::string_view key, std::string& error) {
    return FileSprite::Load<SdlSprite>(assetDir_, key, error);
}

void SdlSpriteLoader::DecodeInBackground(const SpritePtr& sprite) {
    const auto sdlSprite = std::dynamic_pointer_cast<const SdlSprite>(sprite);
    if (!sdlSprite || !sdlSprite->StartBackgroundDecode()) return;
    // The job gets copies of what it needs, never the sprite. What goes wrong in it reaches the
    // sprite as a failed decode; an exception out of the hand-over would stop the draw step.
    auto job = std::make_shared<std::packaged_task<DecodedPng()>>([decode = decode_, path = sdlSprite->path()] {
        try {
            return decode(path);
        } catch (const std::exception& e) {
            return DecodedPng{nullptr, e.what()};
        }
    });
    std::future<DecodedPng> pixels = job->get_future();
    try {
        worker_.Post([job] { (*job)(); });
    } catch (const std::system_error& e) {
        // Without a thread the pixels are decoded when first drawn, as LoadSprite's are.
        sdlSprite->CancelBackgroundDecode();
        LogError("cannot decode pictures in the background: " + std::string(e.what()));
        return;
    }
    pending_.push_back({sdlSprite, std::move(pixels)});
}

void SdlSpriteLoader::HandOverDecodes(bool waitForAll) {
    // In the order they were asked for, so that the log reads the same on every run.
    std::vector<PendingDecode> running;
    for (PendingDecode& pending : pending_) {
        if (waitForAll) pending.pixels.wait();
        if (pending.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            running.push_back(std::move(pending));
            continue;
        }
        DecodedPng pixels = pending.pixels.get();
        if (const auto sprite = pending.sprite.lock()) sprite->FinishBackgroundDecode(std::move(pixels));
    }
    pending_ = std::move(running);
}

}  // namespace engine::sdl
