// One frame of the Throttle stand at full revs, hot, with every effect running: the game's logic
// on the fixed step (the mixer's share of the frame included), and the same frame drawn in the
// software renderer. Targets: logic under 0.17 ms, a hundredth of a 60 Hz frame; the drawn frame
// within its budget, printed beside it as budget_ms: 8 ms at 540x960, 12 ms at 720x1280.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Assets/Scripts/Bike.h"
#include "app/GameDriver.h"
#include "bench/BenchFolder.h"
#include "platform/core/DrawList.h"
#include "platform/sdl/OffscreenFrame.h"

namespace {

using revstand::app::DriverOptions;
using revstand::app::GameDriver;

std::unique_ptr<GameDriver> HotStand(int width, int height) {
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
    driver->Wait(18.5);  // at the cut-off, hot: pops, flames, smoke and floating bonus texts
    return driver;
}

void BM_ThrottleFrameAtFullRevs(benchmark::State& state) {
    auto driver = HotStand(540, 960);
    auto* bike = engine::FindObjectOfType<revstand::Bike>();
    for (auto _ : state) {
        bike->temperature = 96;  // hot enough to pop on every test, never hot enough to blow
        driver->engine().RunFrame();
    }
}
BENCHMARK(BM_ThrottleFrameAtFullRevs)->Unit(benchmark::kMicrosecond);

void BM_ThrottleFrameDrawn(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    auto driver = HotStand(width, height);
    engine::sdl::OffscreenFrame frame(width, height);
    for (auto _ : state) frame.Paint(engine::DrawList::Build(width, height));
    state.counters["budget_ms"] = width * height > 540 * 960 ? 12 : 8;
}
BENCHMARK(BM_ThrottleFrameDrawn)->Args({540, 960})->Args({720, 1280})->Unit(benchmark::kMillisecond);

}  // namespace
