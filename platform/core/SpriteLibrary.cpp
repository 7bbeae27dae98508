/*
 * Keeps one process-wide map of sprites by key, filled on demand through a loader that can be
 * replaced.
 */
#include "platform/core/SpriteLibrary.h"

namespace engine {

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

void SpriteLibrary::SetLoader(Loader loader) {
    Instance().loader_ = std::move(loader);
    Instance().loaded_.clear();
}

SpritePtr SpriteLibrary::Load(std::string_view key) {
    SpriteLibrary& library = Instance();
    if (const auto found = library.loaded_.find(key); found != library.loaded_.end()) return found->second;
    std::string error = "no picture loader is installed";
    SpritePtr sprite = library.loader_ ? library.loader_(key, error) : nullptr;
    if (!sprite) LogError("cannot load the sprite '" + std::string(key) + "': " + error);
    // A null sprite is stored too, so the lookup above finds a failed key and neither loads nor
    // logs it again until SetLoader clears the map.
    library.loaded_.emplace(std::string(key), sprite);
    return sprite;
}

SpritePtr LoadSprite(std::string_view key) { return SpriteLibrary::Load(key); }

}  // namespace engine
