// The garage's cost to the frame: the scene with its forty cards built and set up, the switch
// from the stand to the garage once its pictures are known, and the first opening in a run.
// Targets: the garage built in under 8 ms; the switch, warm, within one 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GameDriver.h"
#include "bench/BenchFolder.h"
#include "platform/core/Engine.h"

namespace {

using revstand::app::DriverOptions;
using revstand::app::GameDriver;

std::unique_ptr<GameDriver> Boot(const char* scene) {
    const auto data = benchsupport::RunFolder().Sub("garage");
    DriverOptions o;
    o.scene = scene;
    o.dataDir = data.string();
    o.assetDir = REVSTAND_ASSET_DIR;
    o.seed = 5;
    return std::make_unique<GameDriver>(o);
}

// The frame that replaces the scene builds it and runs its first frame, in which the garage makes
// its cards; the next frame is the cards' first, which gives each its bike, price and picture.
void OpenScene(GameDriver& driver, const char* scene) {
    driver.engine().LoadSceneAsync(scene);
    driver.engine().RunFrame();
    driver.engine().RunFrame();
}

void BM_GarageSceneBuilt(benchmark::State& state) {
    auto driver = Boot("Bikes");
    for (auto _ : state) OpenScene(*driver, "Bikes");
}
BENCHMARK(BM_GarageSceneBuilt)->Unit(benchmark::kMillisecond);

void BM_StandToGarageWarm(benchmark::State& state) {
    auto driver = Boot("Bikes");
    for (auto _ : state) {
        state.PauseTiming();
        OpenScene(*driver, "Throttle");
        driver->Frames(2);
        state.ResumeTiming();
        OpenScene(*driver, "Bikes");
    }
}
BENCHMARK(BM_StandToGarageWarm)->Unit(benchmark::kMillisecond);

// A new run each time: no picture of the garage has been looked at yet.
void BM_FirstGarageOpeningInARun(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto driver = Boot("Throttle");
        driver->Frames(2);
        state.ResumeTiming();
        OpenScene(*driver, "Bikes");
        state.PauseTiming();
        driver.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstGarageOpeningInARun)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
