#include "app/Backends.h"

#include <memory>

#include "platform/core/DrawList.h"
#include "platform/posix/UrlOpener.h"
#include "platform/sdl/SdlSpriteLoader.h"

namespace revstand::app {

namespace {
// What both programs share: the pictures, the mixer, and the pointer's events routed to the
// widgets in the frame's step 2.
engine::Backend CommonBackend(const std::string& assetDir, GameAudio& audio, engine::PointerRouter& pointer) {
    engine::Backend backend;
    backend.sprites = std::make_unique<engine::sdl::SdlSpriteLoader>(assetDir);
    backend.mixer = &audio.mixer();
    backend.stages.routePointerEvents = [&pointer] { pointer.Route(); };
    return backend;
}
}  // namespace

engine::Backend DesktopBackend(const engine::Engine& engine, const std::string& assetDir, GameAudio& audio,
                               engine::PointerRouter& pointer, engine::sdl::GameWindow& window) {
    engine::Backend backend = CommonBackend(assetDir, audio, pointer);
    backend.stages.mix = audio.WindowMixStage(engine);
    backend.stages.draw = [&window] { window.Show(engine::DrawList::Build(window.width(), window.height())); };
    backend.openUrl = [opener = engine::posix::UrlOpener()](const std::string& address) {
        return opener.Open(address);
    };
    return backend;
}

engine::Backend HeadlessBackend(const std::string& assetDir, GameAudio& audio, double step,
                                engine::PointerRouter& pointer) {
    engine::Backend backend = CommonBackend(assetDir, audio, pointer);
    backend.stages.mix = audio.FixedStepMixStage(step);
    // No draw stage and no opener: screenshots draw on demand, and opened pages stay in the record.
    return backend;
}

}  // namespace revstand::app
