/*
 * Hands each request to WebSprite::Load with the stored asset directory; nothing is cached or
 * decoded here.
 */
#include "platform/web/WebSpriteLoader.h"

#include "platform/web/WebSprite.h"

namespace engine::web {

WebSpriteLoader::WebSpriteLoader(std::string assetDir) : assetDir_(std::move(assetDir)) {}

SpritePtr WebSpriteLoader::Load(std::string_view key, std::string& error) {
    return WebSprite::Load(assetDir_, key, error);
}

}  // namespace engine::web
