// The engine core's own cost per frame: the frame steps over a scene of 500 objects carrying
// 1,000 components, with no drawing and no sound. Target: under 0.1 ms a frame.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/engine.h"

namespace {

using namespace engine;

class Spinner : public Component<Spinner> {
public:
    void Update() override { transform().Rotate(0, 0, -300 * Time::deltaTime()); }
};

class Pulse : public Component<Pulse> {
public:
    float value = 0;
    void Start() override { InvokeRepeating(&Pulse::Tick, 0, 0.1f); }
    void Update() override { value += Time::deltaTime(); }
    void Tick() { value = 0; }
};

void BM_EngineFrame500Objects1000Components(benchmark::State& state) {
    EngineOptions options;
    options.fixedStep = 1.0 / 60.0;
    options.echoLog = false;
    Engine engine(std::move(options));
    RegisterScene("bench", [] {
        GameObject* root = CreateObject("root");
        for (int i = 0; i < 500; ++i) {
            // Ten small trees of fifty, as a scene of panels and cards would be.
            GameObject* o = CreateObject(std::to_string(i), i % 50 ? &root->transform() : nullptr);
            o->AddComponent<Spinner>();
            o->AddComponent<Pulse>();
        }
    });
    engine.Boot("bench");
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    state.counters["objects"] = 500;
    state.counters["components"] = 1000;
}
BENCHMARK(BM_EngineFrame500Objects1000Components)->Unit(benchmark::kMicrosecond);

}  // namespace
