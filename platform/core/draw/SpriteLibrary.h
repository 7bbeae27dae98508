// The sprites loaded so far, by key, and the backend's loader behind LoadSprite and
// LoadSpriteInBackground. Everything here runs on the main thread; a loader that decodes on a
// thread of its own hands the pixels over only when asked to, here.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace engine {

class SpriteLibrary {
public:
    // What a backend provides. A loader whose sprites are decoded as they load needs only Load.
    class Loader {
    public:
        virtual ~Loader() = default;
        // The sprite of `key` with its size known (its pixels may come later); null with the
        // reason in `error`.
        virtual SpritePtr Load(std::string_view key, std::string& error) = 0;
        // Starts decoding the pixels of a sprite this loader made, away from the main thread. A
        // sprite already decoded, or on its way, is left as it is.
        virtual void DecodeInBackground(const SpritePtr& /*sprite*/) {}
        // Gives their sprites the pixels of the background decodes that have finished; with
        // `waitForAll`, first waits for every one asked for so far.
        virtual void HandOverDecodes(bool /*waitForAll*/) {}
    };

    // Installs the backend's loader and forgets what the previous one loaded. The previous loader
    // is destroyed here, and with it any thread it runs.
    static void SetLoader(std::unique_ptr<Loader> loader);
    // The sprite of `key`, loaded on first use and shared after. A key that cannot be loaded logs
    // one error naming it and gives null, then and on every later call.
    static SpritePtr Load(std::string_view key);
    // Load, and the sprite's pixels start decoding in the background now.
    static SpritePtr LoadInBackground(std::string_view key);

    // Background decodes that have finished reach their sprites without waiting. The engine calls
    // it every frame before drawing, so a sprite is drawn from the first frame after its decode
    // finished, and a decode whose sprite has gone is dropped.
    static void HandOverFinishedDecodes();
    // Waits for every background decode asked for so far and hands them all over. The headless
    // program calls it before a screenshot, so that the picture never depends on a thread's speed.
    static void FinishBackgroundDecodes();

private:
    static SpriteLibrary& Instance();
    // The loader outlives the sprites it made in this map (members go in reverse order).
    std::unique_ptr<Loader> loader_;
    // While anything holds a sprite, the same key gives the same sprite; once nothing does, its
    // pixels go, and a later load reads the file again. Keys that failed stay failed.
    std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> loaded_;
    std::set<std::string, std::less<>> failed_;
};

}  // namespace engine
