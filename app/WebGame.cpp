#include "app/WebGame.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scripts/SceneNames.h"
#include "Assets/Scripts/Settings.h"
#include "app/GameBoot.h"
#include "app/StateDocument.h"
#include "platform/core/DrawList.h"
#include "platform/core/UiTree.h"
#include "platform/web/PageLinks.h"
#include "platform/web/WebSpriteLoader.h"

namespace revstand::app {

namespace {

// The game in the page's file system, on the page's clock: each frame's measured time, capped by
// the engine, so that a tab woken after a long sleep does not jump the game ahead.
DriverOptions PageOptions() {
    DriverOptions options;
    options.assetDir = WebGame::kAssetDir;
    options.dataDir = WebGame::kDataDir;
    options.seed = static_cast<std::uint64_t>(emscripten_get_now() * 1000);
    options.step = 0;
    return options;
}

void MakeWebGlContextCurrent() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    // Kept, so that the page's tests can read back the frame shown.
    attributes.preserveDrawingBuffer = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(WebGame::kCanvas, &attributes);
    if (context <= 0) throw std::runtime_error("this browser gives the page no WebGL");
    emscripten_webgl_make_context_current(context);
}

}  // namespace

WebGame::WebGame() {
    MakeWebGlContextCurrent();
    assets_ = engine::web::PageAssetFeed::Open(kAssetDir);
    if (assets_) plan_ = std::make_unique<WebAssetPlan>(*assets_);
    mixer_ = engine::web::WebAudioMixer::Open(kAssetDir, assets_.get());
    engine_ = StartEngine(PageOptions(), false, [this](engine::Engine& engine) {
        input_ = std::make_unique<engine::web::BrowserInput>(engine, pointer_, kCanvas);
        painter_ = std::make_unique<engine::web::GlPainter>(kAssetDir);
        engine::Backend backend;
        backend.sprites = std::make_unique<engine::web::WebSpriteLoader>(kAssetDir, assets_.get());
        if (plan_) backend.sceneAssetsArrived = [this](std::string_view scene) { return plan_->Arrived(scene); };
        backend.mixer = mixer_.get();  // null: the silent stand-in
        backend.stages.routePointerEvents = [this] { pointer_.Route(); };
        if (mixer_) backend.stages.mix = [this, &engine] { mixer_->Update(engine.deltaTime()); };
        backend.stages.draw = [this] {
            if (contextLost_) return;
            painter_->Paint(engine::DrawList::Build(input_->width(), input_->height()), input_->width(),
                            input_->height());
        };
        backend.openUrl = engine::web::OpenInNewTab;
        return backend;
    });
    RestoreMute();
    FollowContextLoss();
}

void WebGame::FollowContextLoss() {
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE, [](int, const void*, void* data) -> EM_BOOL {
        auto& game = *static_cast<WebGame*>(data);
        game.contextLost_ = true;
        game.painter_.reset();  // its textures went with the context
        game.engine_->log().Write("the page's WebGL was lost: the game waits, paused, until it comes back");
        game.FollowCover();
        EM_ASM(if (Module.onContextLost) Module.onContextLost(););
        return EM_TRUE;  // the browser gives a context back only to a page that asks for it so
    });
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE, [](int, const void*, void* data) -> EM_BOOL {
        auto& game = *static_cast<WebGame*>(data);
        game.painter_ = std::make_unique<engine::web::GlPainter>(kAssetDir);
        game.contextLost_ = false;
        game.engine_->log().Write("the page's WebGL came back: the pictures are sent to it again");
        game.FollowCover();
        EM_ASM(if (Module.onContextRestored) Module.onContextRestored(););
        return EM_TRUE;
    });
}

void WebGame::SetSideways(bool sideways) {
    sideways_ = sideways;
    FollowCover();
}

// The game under a card of the page's is not seen: it waits as in a hidden tab.
void WebGame::FollowCover() { input_->SetCovered(contextLost_ || sideways_); }

// The page's cards speak the game's language; on the title screen, where the player has yet to
// choose one, both.
void WebGame::TellLanguage() {
    const std::string_view language = CardLanguage();
    if (language == toldLanguage_) return;
    toldLanguage_ = language;
    // clang-format off
    EM_ASM({ if (Module.onLanguage) Module.onLanguage(UTF8ToString($0)); }, toldLanguage_.data());
    // clang-format on
}

std::string_view WebGame::CardLanguage() const {
    const Settings* settings = Settings::instance.get();
    if (!settings || engine_->activeScene() == scenes::kIntro) return "";
    return settings->lang == 0 ? "en" : "pt";
}

// The browser keeps the player's mute for the next visit, as the desktop keeps it for the next run.
void WebGame::RestoreMute() {
    // clang-format off
    const bool muted = EM_ASM_INT({
        try { return localStorage.getItem("revstand.muted") == "1" ? 1 : 0; } catch (e) { return 0; }
    });
    // clang-format on
    if (!mixer_ || !muted) return;
    mixer_->SetMasterMuted(true);
    engine_->log().Write("the sound is muted, as it was at the last visit (M unmutes)");
}

// The keys the page answers itself, as the desktop program does: M mutes and unmutes the whole
// sound, unless a text field has the keys (an M typed into a code is a letter of the code).
void WebGame::AnswerProgramKeys() {
    if (!mixer_ || !engine_->input().wentDown(engine::Key::M) || engine::InputField::focused()) return;
    const bool muted = !mixer_->masterMuted();
    mixer_->SetMasterMuted(muted);
    engine_->log().Write(muted ? "sound muted (M unmutes)" : "sound unmuted");
    // clang-format off
    EM_ASM({ try { localStorage.setItem("revstand.muted", $0 ? "1" : "0"); } catch (e) {} }, muted);
    // clang-format on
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
    EM_ASM(if (Module.onPlaying) Module.onPlaying(););
}

void WebGame::Frame(double now) {
    FollowAssets();
    input_->FollowCanvasSize();
    input_->FollowTextFocus();
    gamepads_.Poll(engine_->input());
    const double seconds = lastFrame_ > 0 ? (now - lastFrame_) / 1000 : 0;
    lastFrame_ = now;
    engine_->RunFrame(seconds);
    AnswerProgramKeys();
    TellLanguage();
    if (!firstFrameTold_) {
        firstFrameTold_ = true;
        EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
    }
}

std::string WebGame::StateJson() const { return BuildStateDocument(*engine_).Dump(); }

engine::Json WebGame::CssBox(const engine::Rect& pixels) const {
    // The engine's pixels run up from the bottom; the page's CSS pixels down from the top.
    const double ratio = input_->pixelRatio();
    engine::Json box = engine::Json::Object();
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
    engine::Json boxes = engine::Json::Array();
    for (const engine::DrawItem& item : engine::DrawList::Build(input_->width(), input_->height()).items) {
        if (item.kind != engine::DrawItem::Kind::Text || item.text.empty()) continue;
        const engine::Rect box{item.centre.x - item.size.x / 2, item.centre.y - item.size.y / 2, item.size.x,
                               item.size.y};
        boxes.Push(CssBox(box));
    }
    return boxes.Dump(0);
}

}  // namespace revstand::app
