// The cost of the pointer router's input step over a canvas of 500 widgets: a tap (down and up)
// on the topmost button, a tap where no widget is (every widget is looked at), and a frame with
// nothing queued. Target: a tap within 50 us, printed beside each figure as target_us.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameDriver.h"
#include "bench/BenchFolder.h"
#include "platform/ui.h"

namespace {

using namespace engine;

constexpr double kTapTargetMicroseconds = 50;

// 50 groups of a holder and nine buttons with pictures, all over the middle of the screen; the
// last one created is on top.
void BuildWidgets() {
    GameObject* canvas = CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (int group = 0; group < 50; ++group) {
        GameObject* holder = CreateWidget("group", &canvas->transform(), {0, 0}, {500, 800});
        for (int i = 0; i < 9; ++i) {
            GameObject* widget = CreateWidget("w", &holder->transform(), {0, 0}, {400, 600});
            widget->AddComponent<Image>();
            widget->AddComponent<Button>();
        }
    }
}

std::unique_ptr<revstand::app::GameDriver> Boot() {
    revstand::app::DriverOptions o;
    o.scene = "Bench";
    o.dataDir = benchsupport::RunFolder().Sub("data").string();
    o.assetDir = benchsupport::RunFolder().Sub("assets").string();
    o.settingsPath = std::string(REVSTAND_ASSET_DIR) + "/settings.ini";
    o.screenWidth = 540;
    o.screenHeight = 960;
    o.registerScenes = [] { RegisterScene("Bench", BuildWidgets); };
    return std::make_unique<revstand::app::GameDriver>(std::move(o));
}

void Tap(benchmark::State& state, Vec2 where) {
    auto driver = Boot();
    PointerRouter& pointer = driver->pointer();
    for (auto _ : state) {
        pointer.QueueDown(where);
        pointer.QueueUp(where);
        pointer.Route();
    }
    state.counters["target_us"] = kTapTargetMicroseconds;
}

void BM_TapOnTopmostOf500Widgets(benchmark::State& state) { Tap(state, {270, 480}); }
BENCHMARK(BM_TapOnTopmostOf500Widgets)->Unit(benchmark::kMicrosecond);

// Near the top of the screen, above every widget: the whole tree is hit-tested twice.
void BM_TapBesideAll500Widgets(benchmark::State& state) { Tap(state, {270, 950}); }
BENCHMARK(BM_TapBesideAll500Widgets)->Unit(benchmark::kMicrosecond);

void BM_InputStepWithNothingQueued500Widgets(benchmark::State& state) {
    auto driver = Boot();
    PointerRouter& pointer = driver->pointer();
    for (auto _ : state) pointer.Route();
    state.counters["target_us"] = kTapTargetMicroseconds;
}
BENCHMARK(BM_InputStepWithNothingQueued500Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
