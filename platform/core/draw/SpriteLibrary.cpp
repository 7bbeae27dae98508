/*
 * Shares sprites by key through one installed loader. Load tries the living sprites, then the
 * failed keys, and last the loader, recording either outcome. The background calls pass decoding
 * and handing over on to that same loader.
 */
#include "platform/core/draw/SpriteLibrary.h"

namespace engine {

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

void SpriteLibrary::SetLoader(std::unique_ptr<Loader> loader) {
    SpriteLibrary& library = Instance();
    library.loaded_.clear();
    // Failed keys are dropped too, so the new loader gets its own try at them.
    library.failed_.clear();
    library.loader_ = std::move(loader);
}

SpritePtr SpriteLibrary::Load(std::string_view key) {
    SpriteLibrary& library = Instance();
    if (const auto found = library.loaded_.find(key); found != library.loaded_.end()) {
        // The map does not keep sprites alive: lock gives null for one that has gone, and the key
        // is loaded afresh.
        if (SpritePtr held = found->second.lock()) return held;
    }
    if (library.failed_.contains(key)) return nullptr;
    std::string error = "no picture loader is installed";
    SpritePtr sprite = library.loader_ ? library.loader_->Load(key, error) : nullptr;
    if (!sprite) {
        LogError("cannot load the sprite '" + std::string(key) + "': " + error);
        library.failed_.emplace(key);
        return nullptr;
    }
    library.loaded_.insert_or_assign(std::string(key), sprite);
    return sprite;
}

SpritePtr SpriteLibrary::LoadInBackground(std::string_view key) {
    SpritePtr sprite = Load(key);
    // loader_ is set here, since sprites come from it alone and SetLoader empties the map.
    if (sprite) Instance().loader_->DecodeInBackground(sprite);
    return sprite;
}

void SpriteLibrary::HandOverFinishedDecodes() {
    if (Loader* loader = Instance().loader_.get()) loader->HandOverDecodes(false);
}

void SpriteLibrary::FinishBackgroundDecodes() {
    if (Loader* loader = Instance().loader_.get()) loader->HandOverDecodes(true);
}

SpritePtr LoadSprite(std::string_view key) { return SpriteLibrary::Load(key); }

SpritePtr LoadSpriteInBackground(std::string_view key) { return SpriteLibrary::LoadInBackground(key); }

}  // namespace engine
