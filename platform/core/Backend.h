// What a platform gives the engine: the one contract a new backend (a phone, the browser)
// implements. app/Backends.cpp fills it twice: for the desktop (a window, the sound card, the
// browser) and, beside it, for the headless program (no window, the sound rendered on the fixed
// clock, outside pages only recorded).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/SpriteLibrary.h"

namespace engine {

class AudioMixer;
class Engine;

// What a platform plugs into the frame: the user interface's event routing (step 2), the mixing of
// the frame's sound (after step 7) and drawing (step 8). Any may be empty.
struct FrameStages {
    std::function<void()> routePointerEvents;
    std::function<void()> mix;
    std::function<void()> draw;
};

// Starts the player's browser on an outside page; answers why it could not, or an empty text.
using UrlOpener = std::function<std::string(const std::string& address)>;

// How much of what a scene needs has arrived, 0 to 1, on a platform that fetches the game's files
// as they are needed (the browser): a scene switch waits for all of it.
using SceneAssetsArrived = std::function<float(std::string_view scene)>;

// The parts a platform hands the engine before its first frame.
struct Backend {
    // Finds and decodes the pictures behind LoadSprite, on a thread of its own or not.
    std::unique_ptr<SpriteLibrary::Loader> sprites;
    // Plays the game's sounds (a mixer over the platform's sound library); the platform keeps it
    // alive while the engine runs. Null: the silent stand-in.
    AudioMixer* mixer = nullptr;
    FrameStages stages;
    // Empty: the engine records the pages the game opens and opens none.
    UrlOpener openUrl;
    // Empty: every file is there from the start.
    SceneAssetsArrived sceneAssetsArrived;
};

// Besides these parts a platform links its own definitions of
// - platform/files.h: bounded reads, safe replacement, moving a file aside, and the word of a store
//   it keeps the data folder in besides (posix/; the browser tells posix/FolderStore.h that word);
// - platform/ads.h: the ad network's calls (ads/ answers them with the house network, which
//   app/GameBoot.cpp installs from the settings);
// and its program keeps one game per data folder (posix/DataFolderLock.h on the desktop).

// Installs every part: the loader into SpriteLibrary (forgetting what an earlier one loaded), the
// mixer as AudioMixer::Current(), the stages, the opener and the scenes' assets into the engine.
void InstallBackend(Engine& engine, Backend backend);

}  // namespace engine
