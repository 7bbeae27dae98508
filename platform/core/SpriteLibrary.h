// The sprites loaded so far, by key, and the backend's loader behind LoadSprite.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace engine {

class SpriteLibrary {
public:
    // Gives the sprite of `key`, or null with the reason in `error`.
    using Loader = std::function<SpritePtr(std::string_view key, std::string& error)>;

    // Installs the backend's loader and forgets what the previous one loaded.
    static void SetLoader(Loader loader);
    // The sprite of `key`, loaded on first use and shared after. A key that cannot be loaded logs
    // one error naming it and gives null, then and on every later call.
    static SpritePtr Load(std::string_view key);

private:
    static SpriteLibrary& Instance();
    Loader loader_;
    std::map<std::string, SpritePtr, std::less<>> loaded_;
};

}  // namespace engine
