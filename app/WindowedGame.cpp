#include "app/WindowedGame.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scenes/SpriteKeys.h"
#include "app/Backends.h"
#include "app/GameBoot.h"
#include "platform/core/DrawList.h"

namespace revstand::app {

namespace {

double Now() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// REVSTAND_EXIT_AFTER_FRAMES=N: the game says on standard error when its first frame is on the
// screen and closes after N frames, so that a benchmark can time the start and the frame rate.
int FramesBeforeExit() {
    const char* text = std::getenv("REVSTAND_EXIT_AFTER_FRAMES");
    if (!text) return 0;
    const std::string_view digits(text);
    int frames = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), frames);
    return error == std::errc() && end == digits.data() + digits.size() ? frames : 0;
}

DriverOptions SizedToWindow(DriverOptions options, const engine::sdl::GameWindow& window) {
    options.screenWidth = window.width();
    options.screenHeight = window.height();
    return options;
}

}  // namespace

WindowedGame::WindowedGame(DriverOptions options)
    : folderLock_(LockDataFolder(options.dataDir)), window_(options.screenWidth, options.screenHeight, "Rev Stand") {
    engine_ = StartEngine(SizedToWindow(options, window_), false, [this, &options](engine::Engine& engine) {
        audio_ = GameAudio::Open(options.assetDir);
        return DesktopBackend(engine, options.assetDir, *audio_, pointer_, window_);
    });
    // The window shows the loading picture at once, while the sound device opens and the first
    // scene is built and started; the engine draws no frame of it before that.
    window_.Show(
        engine::DrawList::Backdrop(engine::LoadSprite(sprites::kLoadingOverlay), window_.width(), window_.height()));
    audio_->OpenOutput(*engine_);
}

WindowedGame::~WindowedGame() {
    CloseGame();
    // The scene's sources go while their mixer is still there to fade them.
    engine_.reset();
}

void WindowedGame::Run() {
    double frameStart = Now();
    double deadline = frameStart;
    double lastFrameSeconds = 0;
    const int exitAfter = FramesBeforeExit();
    for (int frames = 1; window_.HandleEvents(*engine_, pointer_); ++frames) {
        engine_->RunFrame(lastFrameSeconds);
        if (exitAfter > 0 && frames == 1) std::fputs("revstand: first frame presented\n", stderr);
        if (frames == exitAfter) {
            std::fputs("revstand: last frame presented\n", stderr);
            return;
        }
        if (!window_.hasVsync()) deadline = WaitForFrameEnd(deadline);
        const double now = Now();
        lastFrameSeconds = now - frameStart;
        frameStart = now;
    }
}

// Frames are due one period apart from a running deadline, so the sleeps' overshoots do not add
// up into a slower rate; a frame that ran late starts the count again from now.
double WindowedGame::WaitForFrameEnd(double previousDeadline) const {
    const int rate = engine_->targetFrameRate > 0 ? engine_->targetFrameRate : 60;
    double deadline = previousDeadline + 1.0 / rate;
    const double now = Now();
    if (deadline < now) return now;
    std::this_thread::sleep_for(std::chrono::duration<double>(deadline - now));
    return deadline;
}

}  // namespace revstand::app
