// What a platform gives the engine: the one contract a new backend (a phone, the browser)
// implements. It is filled in one place for each program: app/Backends.cpp for the desktop (a
// window, the sound card, the browser) and for the headless program (no window, the sound rendered
// on the fixed clock, outside pages only recorded), app/WebBackend.cpp for the browser's page.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/draw/SpriteLibrary.h"

namespace engine {

class AudioMixer;
class Engine;

// What a platform plugs into the frame: its events (at the start of step 2), the mixing of the
// frame's sound (after step 7) and drawing (step 8). Any may be empty.
struct FrameStages {
    // Hands the engine what the window or the page heard since the last frame: keys to its input,
    // the mouse and each finger to its pointer router (a PointerId each, so that every finger is
    // a pointer of its own), the screen's size, the focus (Engine::SetFocused) and the player
    // closing the game (Engine::RequestQuit). The headless driver queues between frames instead.
    std::function<void()> pumpEvents;
    std::function<void()> mix;
    std::function<void()> draw;
};

// Starts the player's browser on an outside page; answers why it could not, or an empty text.
using UrlOpener = std::function<std::string(const std::string& address)>;

// How much of what a scene needs has arrived, 0 to 1, on a platform that fetches the game's files
// as they are needed (the browser): a scene switch waits for all of it.
using SceneAssetsArrived = std::function<float(std::string_view scene)>;

// What the program's own keys ask of the platform (app/ProgramKeys.h answers the keys). Empty: the
// key does nothing there.
struct ProgramServices {
    std::function<void()> toggleFullscreen;  // F11
    // F12: draws the frame into a picture file of its own; gives the file's name, throws
    // std::exception when it cannot.
    std::function<std::string()> saveScreenshot;
    // The master mute or the full screen changed: the platform keeps them for the next start.
    std::function<void()> keepPreferences;
};

// The parts a platform hands the engine before its first frame.
struct Backend {
    // Finds and decodes the pictures behind LoadSprite, on a thread of its own or not.
    std::unique_ptr<SpriteLibrary::Loader> sprites;
    // Plays the game's sounds (a mixer over the platform's sound library, whose master mute
    // silences the platform's whole output); the platform keeps it alive while the engine runs.
    // Null: the silent stand-in.
    AudioMixer* mixer = nullptr;
    FrameStages stages;
    // Empty: the engine records the pages the game opens and opens none.
    UrlOpener openUrl;
    // Empty: every file is there from the start.
    SceneAssetsArrived sceneAssetsArrived;
    // When the focus goes the engine lets go of every held key and pointer itself, since their
    // lifts will not be heard; this forgets what the platform keeps of them besides (the page's
    // mouse button). Empty: nothing.
    std::function<void()> forgetPresses;
    ProgramServices program;
};

// Besides these parts a platform links its own definitions of
// - platform/files.h: bounded reads, safe replacement, moving a file aside, and the word of a store
//   it keeps the data folder in besides (posix/; the browser tells posix/FolderStore.h that word);
// - platform/ads.h: the ad network's calls (ads/ answers them with the house network, which
//   app/GameBoot.cpp installs from the settings);
// and its program keeps one game per data folder (posix/DataFolderLock.h on the desktop), and
// answers its own keys after each frame (app/ProgramKeys.h).

// Installs every part: the loader into SpriteLibrary (forgetting what an earlier one loaded), the
// mixer as AudioMixer::Current(), the stages, the opener, the scenes' assets, the presses to
// forget and the program's services into the engine.
void InstallBackend(Engine& engine, Backend backend);

}  // namespace engine
