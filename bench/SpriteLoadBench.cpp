// What the garage's forty card pictures cost the main thread: loading them reads only their
// sizes, against decoding their pixels, which the first draw or the worker thread does. The
// garage build pays for the first and for asking the worker; a headless screenshot waits for the
// worker's part.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/BikesManager.h"
#include "platform/core/draw/SpriteLibrary.h"
#include "platform/sdl/SdlSprite.h"
#include "platform/sdl/SdlSpriteLoader.h"

namespace {

constexpr int kCards = 40;

// "cards/<key>" for every bike of the catalogue; empty, and the benchmark skipped, when the build
// has not drawn them.
std::vector<std::string> CardKeys(benchmark::State& state) {
    std::vector<std::string> keys;
    for (int bike = 1; bike <= kCards; ++bike) {
        keys.push_back("cards/" + revstand::BikesManager::GetBikePictureKey(bike));
        if (!std::filesystem::exists(std::string(REVSTAND_ASSET_DIR) + "/sprites/" + keys.back() + ".png")) {
            state.SkipWithError(("the build has no picture " + keys.back()).c_str());
            return {};
        }
    }
    return keys;
}

// A loader that has loaded nothing yet, so that every key is read from its file again.
void StartAfresh() {
    engine::SpriteLibrary::SetLoader(std::make_unique<engine::sdl::SdlSpriteLoader>(REVSTAND_ASSET_DIR));
}

void BM_LoadCardSizes(benchmark::State& state) {
    const std::vector<std::string> keys = CardKeys(state);
    for (auto _ : state) {
        state.PauseTiming();
        StartAfresh();
        state.ResumeTiming();
        for (const std::string& key : keys) benchmark::DoNotOptimize(engine::LoadSprite(key));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_LoadCardSizes)->Unit(benchmark::kMicrosecond);

// What every card cost before pictures were decoded lazily, and what each still costs its first
// draw when loaded with LoadSprite.
void BM_DecodeCards(benchmark::State& state) {
    const std::vector<std::string> keys = CardKeys(state);
    std::vector<engine::SpritePtr> sprites;
    for (auto _ : state) {
        state.PauseTiming();
        StartAfresh();
        sprites.clear();
        for (const std::string& key : keys) sprites.push_back(engine::LoadSprite(key));
        state.ResumeTiming();
        for (const engine::SpritePtr& sprite : sprites)
            benchmark::DoNotOptimize(static_cast<const engine::sdl::SdlSprite&>(*sprite).surface());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_DecodeCards)->Unit(benchmark::kMicrosecond);

// The main thread's part of the garage's cards: sizes read and decodes handed to the worker.
void BM_LoadCardsInBackground(benchmark::State& state) {
    const std::vector<std::string> keys = CardKeys(state);
    for (auto _ : state) {
        state.PauseTiming();
        StartAfresh();
        state.ResumeTiming();
        for (const std::string& key : keys) benchmark::DoNotOptimize(engine::LoadSpriteInBackground(key));
        state.PauseTiming();
        engine::SpriteLibrary::FinishBackgroundDecodes();  // the worker idle again before the next round
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
// Bounded: the timed part is microseconds, the untimed decodes between rounds tens of milliseconds,
// and Google Benchmark would otherwise repeat the round until the timed part alone fills its time.
BENCHMARK(BM_LoadCardsInBackground)->Unit(benchmark::kMicrosecond)->Iterations(30);

// The same, waited for: what a headless screenshot right after the garage opens pays.
void BM_LoadCardsInBackgroundAndWait(benchmark::State& state) {
    const std::vector<std::string> keys = CardKeys(state);
    for (auto _ : state) {
        state.PauseTiming();
        StartAfresh();
        state.ResumeTiming();
        for (const std::string& key : keys) benchmark::DoNotOptimize(engine::LoadSpriteInBackground(key));
        engine::SpriteLibrary::FinishBackgroundDecodes();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_LoadCardsInBackgroundAndWait)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
