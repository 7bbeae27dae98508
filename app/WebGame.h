// The game in a browser page: the engine booted with the web backend (WebGL, Web Audio, the
// page's input), its frames run by the browser's animation clock. The save folder is the page's
// IndexedDB, mounted and read back by the page's script before the game is made.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/Json.h"
#include "app/WebAssetPlan.h"
#include "platform/core/Engine.h"
#include "platform/web/BrowserGamepads.h"
#include "platform/web/BrowserInput.h"
#include "platform/web/PageAssetFeed.h"
#include "platform/web/PageCanvas.h"
#include "platform/web/WebAudioMixer.h"

namespace revstand::app {

class WebGame {
public:
    // Folders inside the page's file system: the assets the page downloaded, the saved game.
    static constexpr const char* kAssetDir = "/assets";
    static constexpr const char* kDataDir = "/save";
    static constexpr const char* kCanvas = "#canvas";

    WebGame();
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One frame, `now` in milliseconds of the page's clock.
    void Frame(double now);
    // The game's state document (app/StateDocument.h) as JSON text, for the page and its tests.
    std::string StateJson() const;
    // Where the active widget `name` is on the page, {"x", "y", "width", "height"} in CSS pixels
    // from the canvas's top-left corner; "null" when there is none. The tests touch it there.
    std::string WidgetBoxJson(const std::string& name) const;
    // The boxes of the texts the frame shows, the same way: the parts of a screenshot that differ
    // between the desktop's font renderer and the page's.
    std::string TextBoxesJson() const;
    // The page shows its turn-your-phone card over the game, or takes it away.
    void SetSideways(bool sideways);

private:
    Json CssBox(const engine::Rect& pixels) const;
    // The WebGL context lost waits as a hidden tab does, until it is back.
    void FollowContextLoss(bool lost);
    void FollowCover();
    void TellLanguage();
    std::string_view CardLanguage() const;  // "en", "pt", or empty: both
    bool sideways_ = false;
    std::string_view toldLanguage_;  // the page's cards speak it

    // The files still to come over the network, fetched as the screens need them; null for a
    // build that packs them all.
    void FollowAssets();
    std::unique_ptr<engine::web::PageAssetFeed> assets_;
    std::unique_ptr<WebAssetPlan> plan_;
    bool playingTold_ = false;

    // Made first: a browser without WebGL downloads nothing of the game.
    std::unique_ptr<engine::web::PageCanvas> canvas_;
    std::unique_ptr<engine::web::WebAudioMixer> mixer_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::web::BrowserInput> input_;
    engine::web::BrowserGamepads gamepads_;
    double lastFrame_ = 0;  // ms; 0 before the first frame
    bool firstFrameTold_ = false;
};

}  // namespace revstand::app
