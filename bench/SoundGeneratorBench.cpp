// The sound generator's time for all 40 bikes and the effects, as the build runs it.
// Target: under 20 s on 2 cores.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BikeClips.h"
#include "EngineTable.h"
#include "SoundGenerator.h"
#include "bench/BenchFolder.h"

namespace {

void BM_GenerateAllSounds(benchmark::State& state) {
    const auto dir = benchsupport::RunFolder().path() / "sounds";
    for (auto _ : state) enginesynth::GenerateSounds({dir, static_cast<int>(state.range(0)), {}, true});
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_GenerateAllSounds)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_RenderOneBike(benchmark::State& state) {
    const auto& engine = enginesynth::EngineOfBike(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(enginesynth::RenderBikeClips(engine));
}
BENCHMARK(BM_RenderOneBike)->Arg(1)->Arg(22)->Arg(31)->Unit(benchmark::kMillisecond);

}  // namespace
