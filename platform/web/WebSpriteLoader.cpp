/*
 * Picks the source of a sprite: the feed's list when there is a feed, otherwise a file under the
 * asset directory.
 */
#include "platform/web/WebSpriteLoader.h"

#include "platform/web/WebSprite.h"

namespace engine::web {

WebSpriteLoader::WebSpriteLoader(std::string assetDir, AssetFeed* feed) : assetDir_(std::move(assetDir)), feed_(feed) {}

SpritePtr WebSpriteLoader::Load(std::string_view key, std::string& error) {
    return feed_ ? WebSprite::Load(*feed_, key, error) : FileSprite::Load<WebSprite>(assetDir_, key, error);
}

}  // namespace engine::web
