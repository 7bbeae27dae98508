// The cost of drawing a frame with the software renderer, and of routing a tap through many
// widgets.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameDriver.h"
#include "bench/BenchFolder.h"
#include "platform/core/draw/DrawList.h"
#include "platform/sdl/OffscreenFrame.h"
#include "platform/ui.h"
#include "tests/support/FixturePictures.h"

namespace {

using namespace engine;

// The static is filled on the first call alone, so the two pictures are written once and every
// later Boot reads the same folder.
const std::string& PictureDir() {
    static const std::string dir = [] {
        const auto path = benchsupport::RunFolder().path() / "pictures";
        // A checkerboard of 16-pixel squares: pixel (20, 5) gives 1 + 0, which is odd and takes
        // the first colour, while (20, 20) gives 1 + 1 and takes the second.
        testsupport::WritePicture(path / "sprites/bench/card.png", 256, 128,
                                  [](int x, int y) { return ((x / 16 + y / 16) % 2) ? 0xFF8A1FFFu : 0x232730FFu; });
        testsupport::WritePicture(path / "sprites/bench/spark.png", 16, 16, [](int x, int y) {
            // A disc about (8, 8) with a radius just under 7.5 pixels: (8, 1) gives 49 and is
            // filled, (8, 0) gives 64 and stays empty.
            const int dx = x - 8, dy = y - 8;
            return dx * dx + dy * dy < 56 ? 0xFFD23FFFu : 0x00000000u;
        });
        return path.string();
    }();
    return dir;
}

// Starts a driver in a scene made by build. The name registered must equal o.scene, and the
// settings are read from the real asset folder because PictureDir holds pictures alone.
std::unique_ptr<revstand::app::GameDriver> Boot(int width, int height, std::function<void()> build) {
    revstand::app::DriverOptions o;
    o.scene = "Bench";
    o.dataDir = benchsupport::RunFolder().Sub("data").string();
    o.assetDir = PictureDir();
    o.settingsPath = std::string(REVSTAND_ASSET_DIR) + "/settings.ini";
    o.screenWidth = width;
    o.screenHeight = height;
    o.registerScenes = [build = std::move(build)] { RegisterScene("Bench", build); };
    return std::make_unique<revstand::app::GameDriver>(std::move(o));
}

Transform* MakeCanvas() {
    GameObject* canvas = CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    return &canvas->transform();
}

Text* AddText(GameObject* parent, const std::string& text, Vec2 position, int size) {
    auto* t = CreateWidget("Text", &parent->transform(), position, {160, 40})->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    return t;
}

// Five pages of eight cards, as the garage lays them out: a picture, a label and a price each.
void BuildBusyCanvas() {
    Transform* canvas = MakeCanvas();
    const SpritePtr picture = LoadSprite("bench/card");
    for (int i = 0; i < 40; ++i) {
        // Five columns 144 apart and eight rows 150 apart, a little more than a card's 136 by 140,
        // so the cards do not touch. Card 7 is in column 2, row 1, at (0, 410).
        const auto column = static_cast<float>(i % 5), row = static_cast<float>(i / 5);
        GameObject* card = CreateWidget("card", canvas, {-288 + 144 * column, 560 - 150 * row}, {136, 140});
        card->AddComponent<Image>()->color = {0.14f, 0.15f, 0.19f, 1};
        CreateWidget("picture", &card->transform(), {0, 20}, {128, 64})->AddComponent<Image>()->sprite = picture;
        AddText(card, std::to_string(100 + 25 * i) + "cc", {0, -25}, 22);
        AddText(card, "$ " + std::to_string(1000 * (i + 1)), {0, -52}, 22)->bold = true;
    }
}

void BuildParticleWorld() {
    GameObject* camera = CreateObject("camera");
    camera->transform().localPosition = {0, 0, -10};
    camera->AddComponent<Camera>();
    auto* ps = CreateObject("smoke")->AddComponent<ParticleSystem>();
    ps->sprite = LoadSprite("bench/spark");
    // No particles come by themselves and the lifetime far outlasts the one-second wait in
    // DrawFrames, so the 300 emitted below are the number in the scene.
    ps->rateOverTime = 0;
    ps->startLifetime = 1000;
    ps->startSpeed = 3;
    ps->startSize = 0.6f;
    ps->spreadAngle = 180;
    ps->startColor = {1, 1, 1, 0.6f};
    ps->Emit(300);
}

// The boot, the wait and the making of the frame stay outside the timed loop. No game step runs
// inside it, so each pass builds and paints the same moment and the figure is of drawing alone.
void DrawFrames(benchmark::State& state, const std::function<void()>& build) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    auto driver = Boot(width, height, build);
    driver->Wait(1);  // the particles spread over the screen
    sdl::OffscreenFrame frame(width, height);
    for (auto _ : state) {
        frame.Paint(DrawList::Build(width, height));
        benchmark::DoNotOptimize(frame.PixelAt(0, 0));
    }
}

void BM_DrawBusyCanvas(benchmark::State& state) { DrawFrames(state, BuildBusyCanvas); }
BENCHMARK(BM_DrawBusyCanvas)->Args({540, 960})->Args({720, 1280})->Unit(benchmark::kMillisecond);

void BM_DrawWorldWith300Particles(benchmark::State& state) { DrawFrames(state, BuildParticleWorld); }
BENCHMARK(BM_DrawWorldWith300Particles)->Args({540, 960})->Args({720, 1280})->Unit(benchmark::kMillisecond);

// 500 widgets in nested groups of ten; the tap lands on the last, topmost button.
void BM_RouteTapThrough500Widgets(benchmark::State& state) {
    auto driver = Boot(540, 960, [] {
        Transform* canvas = MakeCanvas();
        // Each of the 50 groups is a holder and nine widgets, 500 in all. They share one centre,
        // so the tap falls within every one of them.
        for (int group = 0; group < 50; ++group) {
            GameObject* holder = CreateWidget("group", canvas, {0, 0}, {700, 1200});
            for (int i = 0; i < 9; ++i) {
                GameObject* widget = CreateWidget("w", &holder->transform(), {0, 0}, {600, 1000});
                widget->AddComponent<Image>();
                widget->AddComponent<Button>();
            }
        }
    });
    PointerRouter& pointer = driver->pointer();
    for (auto _ : state) {
        // The middle of the 540 x 960 screen. Press and release are both queued before Route, so a
        // pass measures one whole tap.
        pointer.QueueDown({270, 480});
        pointer.QueueUp({270, 480});
        pointer.Route();
    }
}
BENCHMARK(BM_RouteTapThrough500Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
