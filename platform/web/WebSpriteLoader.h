// Pictures for the browser game: `<assetDir>/sprites/<key>.png` from the page's file system, the
// size read from the header at load, the pixels decoded by stb_image when first drawn. The page
// has one thread, so a background decode is left to the first draw: the sprite draws from its
// first frame on, as a finished background decode would. With a feed, the pictures are those of
// its list, drawn once their files have come.
#pragma once

#include <string>

#include "platform/core/draw/SpriteLibrary.h"
#include "platform/web/AssetFeed.h"

namespace engine::web {

class WebSpriteLoader final : public SpriteLibrary::Loader {
public:
    explicit WebSpriteLoader(std::string assetDir, AssetFeed* feed = nullptr);
    SpritePtr Load(std::string_view key, std::string& error) override;

private:
    std::string assetDir_;
    AssetFeed* feed_;
};

}  // namespace engine::web
