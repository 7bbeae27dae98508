// Pictures for the browser game: `<assetDir>/sprites/<key>.png` from the page's file system,
// decoded by stb_image into RGBA when first drawn (the page has one thread: a background decode
// is the same decode, on first need).
#pragma once

#include <string>

#include "platform/core/SpriteLibrary.h"

namespace engine::web {

class WebSpriteLoader final : public SpriteLibrary::Loader {
public:
    explicit WebSpriteLoader(std::string assetDir);
    SpritePtr Load(std::string_view key, std::string& error) override;

private:
    std::string assetDir_;
};

}  // namespace engine::web
