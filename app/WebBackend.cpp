#include "app/WebBackend.h"

#include <memory>

#include "platform/core/audio/AudioMixer.h"
#include "platform/core/draw/DrawList.h"
#include "platform/web/PageLinks.h"
#include "platform/web/PageScript.h"
#include "platform/web/WebSpriteLoader.h"

namespace revstand::app {

engine::Backend WebBackend(engine::Engine& engine, const PageParts& page) {
    engine::Backend backend;
    backend.sprites = std::make_unique<engine::web::WebSpriteLoader>(page.assetDir, page.assets);
    if (WebAssetPlan* plan = page.plan)
        backend.sceneAssetsArrived = [plan](std::string_view scene) { return plan->Arrived(scene); };
    backend.mixer = page.mixer;
    // The handlers queued the touches, the mouse and the keys as they came; the canvas's size, the
    // code field's text box and the gamepads are asked for here.
    backend.stages.pumpEvents = [&engine, input = page.input, gamepads = page.gamepads] {
        input->FollowCanvasSize();
        input->FollowTextFocus();
        gamepads->Poll(engine.input());
    };
    if (engine::web::WebAudioMixer* mixer = page.mixer)
        backend.stages.mix = [mixer, &engine] { mixer->Update(engine.deltaTime()); };
    backend.stages.draw = [canvas = page.canvas, input = page.input] {
        if (canvas->lost()) return;
        canvas->Paint(engine::DrawList::Build(input->width(), input->height()), input->width(), input->height());
    };
    backend.openUrl = engine::web::OpenInNewTab;
    backend.forgetPresses = [input = page.input] { input->ForgetPresses(); };
    backend.program.keepPreferences = [] { engine::web::StoreMute(engine::AudioMixer::Current().masterMuted()); };
    return backend;
}

}  // namespace revstand::app
