#include "app/WebGame.h"

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scripts/SceneNames.h"
#include "Assets/Scripts/Settings.h"
#include "app/GameBoot.h"
#include "app/ProgramKeys.h"
#include "app/StateDocument.h"
#include "app/WebBackend.h"
#include "platform/core/draw/DrawList.h"
#include "platform/core/ui/UiTree.h"
#include "platform/web/PageScript.h"

namespace revstand::app {

namespace {

// The game in the page's file system, on the page's clock: each frame's measured time, capped by
// the engine, so that a tab woken after a long sleep does not jump the game ahead.
DriverOptions PageOptions() {
    DriverOptions options;
    options.assetDir = WebGame::kAssetDir;
    options.dataDir = WebGame::kDataDir;
    options.seed = static_cast<std::uint64_t>(engine::web::PageNow() * 1000);
    options.step = 0;
    return options;
}

}  // namespace

WebGame::WebGame() : canvas_(std::make_unique<engine::web::PageCanvas>(kCanvas, kAssetDir)) {
    assets_ = engine::web::PageAssetFeed::Open(kAssetDir);
    if (assets_) plan_ = std::make_unique<WebAssetPlan>(*assets_);
    mixer_ = engine::web::WebAudioMixer::Open(kAssetDir, assets_.get());
    engine_ = StartEngine(PageOptions(), false, [this](engine::Engine& engine) {
        input_ = std::make_unique<engine::web::BrowserInput>(engine, kCanvas);
        return WebBackend(engine, {.assetDir = kAssetDir,
                                   .input = input_.get(),
                                   .gamepads = &gamepads_,
                                   .canvas = canvas_.get(),
                                   .mixer = mixer_.get(),
                                   .assets = assets_.get(),
                                   .plan = plan_.get()});
    });
    // The browser keeps the player's mute for the next visit, as the desktop keeps it for the next run.
    if (engine::web::StoredMute()) StartMuted(*engine_, "at the last visit");
    canvas_->FollowLoss([this](bool lost) { FollowContextLoss(lost); });
}

void WebGame::FollowContextLoss(bool lost) {
    engine_->log().Write(lost ? "the page's WebGL was lost: the game waits, paused, until it comes back"
                              : "the page's WebGL came back: the pictures are sent to it again");
    FollowCover();
}

void WebGame::SetSideways(bool sideways) {
    sideways_ = sideways;
    FollowCover();
}

// The game under a card of the page's is not seen: it waits as in a hidden tab.
void WebGame::FollowCover() { input_->SetCovered(canvas_->lost() || sideways_); }

// The page's cards speak the game's language; on the title screen, where the player has yet to
// choose one, both.
void WebGame::TellLanguage() {
    const std::string_view language = CardLanguage();
    if (language == toldLanguage_) return;
    toldLanguage_ = language;
    engine::web::TellLanguage(toldLanguage_);
}

std::string_view WebGame::CardLanguage() const {
    const Settings* settings = Settings::instance.get();
    if (!settings || engine_->activeScene() == scenes::kIntro) return "";
    return settings->lang == 0 ? "en" : "pt";
}

WebGame::~WebGame() {
    CloseGame();
    engine_.reset();
}

// Once the player has left the title, the page's worker fetches every other file in the
// background, so that the next visit plays offline.
void WebGame::FollowAssets() {
    if (!assets_) return;
    assets_->Poll();
    const std::string& scene = engine_->activeScene();
    plan_->FetchAhead(scene);
    if (playingTold_ || scene.empty() || scene == FirstScene()) return;
    playingTold_ = true;
    engine::web::TellPlaying();
}

void WebGame::Frame(double now) {
    FollowAssets();
    const double seconds = lastFrame_ > 0 ? (now - lastFrame_) / 1000 : 0;
    lastFrame_ = now;
    engine_->RunFrame(seconds);
    AnswerProgramKeys(*engine_);
    TellLanguage();
    if (!firstFrameTold_) {
        firstFrameTold_ = true;
        engine::web::TellFirstFrame();
    }
}

std::string WebGame::StateJson() const { return BuildStateDocument(*engine_).Dump(); }

Json WebGame::CssBox(const engine::Rect& pixels) const {
    // The engine's pixels run up from the bottom; the page's CSS pixels down from the top.
    const double ratio = input_->pixelRatio();
    Json box = Json::Object();
    box.Append("x", pixels.x / ratio);
    box.Append("y", (input_->height() - pixels.y - pixels.height) / ratio);
    box.Append("width", pixels.width / ratio);
    box.Append("height", pixels.height / ratio);
    return box;
}

std::string WebGame::WidgetBoxJson(const std::string& name) const {
    engine::UiTree::LayOut();
    const engine::GameObject* object = engine_->FindObject(name);
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? CssBox(rect->screenRect()).Dump(0) : "null";
}

std::string WebGame::TextBoxesJson() const {
    Json boxes = Json::Array();
    for (const engine::DrawItem& item : engine::DrawList::Build(input_->width(), input_->height()).items) {
        if (item.kind != engine::DrawItem::Kind::Text || item.text.empty()) continue;
        const engine::Rect box{item.centre.x - item.size.x / 2, item.centre.y - item.size.y / 2, item.size.x,
                               item.size.y};
        boxes.Push(CssBox(box));
    }
    return boxes.Dump(0);
}

}  // namespace revstand::app
