#include "app/WindowedGame.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "Assets/Scenes/SpriteKeys.h"
#include "app/GameBoot.h"
#include "platform/core/DrawList.h"
#include "platform/posix/UrlOpener.h"

namespace revstand::app {

namespace {

double Now() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DriverOptions SizedToWindow(DriverOptions options, const engine::sdl::GameWindow& window) {
    options.screenWidth = window.width();
    options.screenHeight = window.height();
    return options;
}

}  // namespace

WindowedGame::WindowedGame(DriverOptions options)
    : window_(options.screenWidth, options.screenHeight, "Rev Stand"),
      engine_(StartEngine(SizedToWindow(options, window_), false)) {
    // The window shows the loading picture at once, while the sound device opens and the first
    // scene is built and started; the engine draws no frame of it before that.
    window_.Show(
        engine::DrawList::Backdrop(engine::LoadSprite(sprites::kLoadingOverlay), window_.width(), window_.height()));
    audio_ = GameAudio::ForWindow(*engine_, options.assetDir);
    engine_->stages().routePointerEvents = [this] { pointer_.Route(); };
    // Outside pages open in the player's browser; the headless driver only records them.
    engine_->SetUrlOpener(
        [opener = engine::posix::UrlOpener()](const std::string& address) { return opener.Open(address); });
    engine_->stages().draw = [this] { window_.Show(engine::DrawList::Build(window_.width(), window_.height())); };
}

WindowedGame::~WindowedGame() {
    // The scene's sources go while their mixer is still there to fade them.
    engine_.reset();
}

void WindowedGame::Run() {
    double frameStart = Now();
    double lastFrameSeconds = 0;
    while (window_.HandleEvents(*engine_, pointer_)) {
        engine_->RunFrame(lastFrameSeconds);
        if (!window_.hasVsync()) WaitForFrameEnd(frameStart);
        const double now = Now();
        lastFrameSeconds = now - frameStart;
        frameStart = now;
    }
}

void WindowedGame::WaitForFrameEnd(double frameStartSeconds) const {
    const int rate = engine_->targetFrameRate > 0 ? engine_->targetFrameRate : 60;
    const double remaining = frameStartSeconds + 1.0 / rate - Now();
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

}  // namespace revstand::app
