// The Throttle stand as the player sees it: the game's logic on the fixed step (the mixer's share
// of the frame included), and the frames drawn in the software renderer while the game goes on
// between them, so that every growing, fading and moving item is drawn as it is in a window. Each
// moment of a rev is its own figure: revving up, held at the cut-off, hot (pops, flames, smoke and
// floating bonus texts) and after the blow-up, at a phone's sizes. Targets: logic under 0.17 ms, a
// hundredth of a 60 Hz frame; a drawn frame within budget_ms (BudgetMs); textures_made, the
// textures made a frame (pictures scaled, tinted or laid out anew), 0 once a moment is steady.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Assets/Scripts/Bike.h"
#include "app/GameDriver.h"
#include "bench/BenchFolder.h"
#include "platform/core/draw/DrawList.h"
#include "platform/sdl/OffscreenFrame.h"

namespace {

using revstand::app::DriverOptions;
using revstand::app::GameDriver;

// Seconds after the throttle is first held at which each moment's frames start.
constexpr double kRevving = 0.3, kCutOff = 4, kHot = 16, kBlownUp = 21;
// Two seconds of each moment: one figure never runs into the next moment.
constexpr int kFrames = 120;

std::unique_ptr<GameDriver> StandRevving(int width, int height, double seconds) {
    const auto data = benchsupport::RunFolder().Sub("stand");
    DriverOptions o;
    o.scene = "Throttle";
    o.dataDir = data.string();
    o.assetDir = REVSTAND_ASSET_DIR;
    o.seed = 5;
    o.screenWidth = width;
    o.screenHeight = height;
    auto driver = std::make_unique<GameDriver>(o);
    driver->KeyDown(engine::Key::W);
    driver->Wait(seconds);
    return driver;
}

void BM_ThrottleFrameAtFullRevs(benchmark::State& state) {
    auto driver = StandRevving(540, 960, 18.5);
    auto* bike = engine::FindObjectOfType<revstand::Bike>();
    for (auto _ : state) {
        bike->temperature = 96;  // hot enough to pop on every test, never hot enough to blow
        driver->engine().RunFrame();
    }
}
BENCHMARK(BM_ThrottleFrameAtFullRevs)->Unit(benchmark::kMicrosecond);

// The drawing's share of a 60 Hz frame in a window, which also clears, presents and mixes: at
// 540x960 the whole frame within 2 ms of processor, at 1080x1920 within half a core (8.3 ms), at
// 1440x2560 within one core (16.7 ms).
double BudgetMs(int pixels) {
    if (pixels <= 540 * 960) return 1.5;
    if (pixels <= 1080 * 1920) return 7;
    return 15;
}

// range(0): tenths of a second after the throttle is held; range(1) x range(2): the screen.
void BM_StandFrameDrawn(benchmark::State& state) {
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    auto driver = StandRevving(width, height, static_cast<double>(state.range(0)) / 10);
    engine::sdl::OffscreenFrame frame(width, height);
    // The first frame makes the moment's textures; the figures are of the frames after it.
    frame.Paint(engine::DrawList::Build(width, height));
    const std::uint64_t madeBefore = frame.painter().texturesMade();
    for (auto _ : state) {
        state.PauseTiming();
        driver->engine().RunFrame();
        state.ResumeTiming();
        frame.Paint(engine::DrawList::Build(width, height));
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["textures_made"] = static_cast<double>(frame.painter().texturesMade() - madeBefore) / frames;
    state.counters["budget_ms"] = BudgetMs(width * height);
}

void StandMoments(benchmark::internal::Benchmark* b) {
    b->ArgNames({"ds_after_hold", "w", "h"});
    for (const double moment : {kRevving, kCutOff, kHot, kBlownUp})
        for (const auto& size : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{1440, 2560}})
            b->Args({static_cast<long>(moment * 10), size.first, size.second});
}
BENCHMARK(BM_StandFrameDrawn)->Apply(StandMoments)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
