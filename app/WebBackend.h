// The platform contract (platform/core/Backend.h) filled for the browser's page.
#pragma once

#include <string>

#include "app/WebAssetPlan.h"
#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/web/BrowserGamepads.h"
#include "platform/web/BrowserInput.h"
#include "platform/web/PageAssetFeed.h"
#include "platform/web/PageCanvas.h"
#include "platform/web/WebAudioMixer.h"

namespace revstand::app {

// What the page is made of, kept alive by the browser's program while the engine runs.
struct PageParts {
    std::string assetDir;
    engine::web::BrowserInput* input = nullptr;
    engine::web::BrowserGamepads* gamepads = nullptr;
    engine::web::PageCanvas* canvas = nullptr;
    engine::web::WebAudioMixer* mixer = nullptr;   // null: no Web Audio, the game plays silent
    engine::web::PageAssetFeed* assets = nullptr;  // null: every file came in the pack
    WebAssetPlan* plan = nullptr;                  // with the feed
};

// Pictures decoded in the page as their files arrive, the sound on Web Audio, the page's touches,
// mouse, keys and gamepads taken in before each frame's input, frames painted on the canvas,
// outside pages in a new tab, and the mute kept in the browser for the next visit.
engine::Backend WebBackend(engine::Engine& engine, const PageParts& page);

}  // namespace revstand::app
