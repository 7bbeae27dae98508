/*
 * Assembles the set of callbacks and loaders through which the engine reaches the outside world.
 * Both programs start from the same common part; the window then adds events, drawing, a browser
 * and its own keys, while the headless one adds only sound on a fixed step. The callbacks refer to
 * the engine, audio, window and input without owning them, so those must live as long as the
 * backend is used.
 */
#include "app/Backends.h"

#include <memory>

#include "app/Screenshots.h"
#include "platform/core/draw/DrawList.h"
#include "platform/posix/UrlOpener.h"
#include "platform/sdl/SdlSpriteLoader.h"

namespace revstand::app {

namespace {
// What both programs share: the pictures, the mixer, and F12's screenshot.
engine::Backend CommonBackend(const engine::Engine& engine, const std::string& assetDir, GameAudio& audio) {
    engine::Backend backend;
    backend.sprites = std::make_unique<engine::sdl::SdlSpriteLoader>(assetDir);
    backend.mixer = &audio.mixer();
    backend.program.saveScreenshot = [&engine] { return SaveScreenshotInPictures(engine); };
    return backend;
}
}  // namespace

engine::Backend DesktopBackend(engine::Engine& engine, const std::string& assetDir, GameAudio& audio,
                               engine::sdl::GameWindow& window, engine::sdl::WindowInput& input,
                               std::function<void()> keepPreferences) {
    engine::Backend backend = CommonBackend(engine, assetDir, audio);
    // A false result from the input is what turns into a request to quit.
    backend.stages.pumpEvents = [&engine, &input] {
        if (!input.HandleEvents(engine)) engine.RequestQuit();
    };
    backend.stages.mix = audio.WindowMixStage(engine);
    // The size is read anew for each frame, so the drawing follows a resized or full-screen
    // window.
    backend.stages.draw = [&window] { window.Show(engine::DrawList::Build(window.width(), window.height())); };
    // The opener is moved into the callback and lives as long as it does.
    backend.openUrl = [opener = engine::posix::UrlOpener()](const std::string& address) {
        return opener.Open(address);
    };
    backend.program.toggleFullscreen = [&window] { window.ToggleFullscreen(); };
    backend.program.keepPreferences = std::move(keepPreferences);
    return backend;
}

engine::Backend HeadlessBackend(const engine::Engine& engine, const std::string& assetDir, GameAudio& audio,
                                double step) {
    engine::Backend backend = CommonBackend(engine, assetDir, audio);
    backend.stages.mix = audio.FixedStepMixStage(step);
    // No draw stage and no opener: screenshots draw on demand, and opened pages stay in the record.
    return backend;
}

}  // namespace revstand::app
