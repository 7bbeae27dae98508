#include "platform/web/WebSpriteLoader.h"

namespace engine::web {

WebSpriteLoader::WebSpriteLoader(std::string assetDir) : assetDir_(std::move(assetDir)) {}

SpritePtr WebSpriteLoader::Load(std::string_view key, std::string& error) {
    error = "not yet";
    (void)key;
    return nullptr;
}

}  // namespace engine::web
