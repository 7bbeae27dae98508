// The cost of one frame's mix on the loopback device: 735 frames of 16 looping sources at
// different pitches, each sending to the echo, as the headless program renders it (the master
// limiter included); and the limiter on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "bench/BenchFolder.h"
#include "platform/openal/OpenAlMixer.h"
#include "platform/openal/OutputLimiter.h"
#include "platform/openal/WavWriter.h"

namespace {

using namespace engine;
using namespace engine::openal;

std::filesystem::path WriteTone() {
    const std::filesystem::path dir = benchsupport::RunFolder().Sub("audio");
    std::filesystem::create_directories(dir / "sounds");
    std::vector<float> samples(3 * 44100);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * 110.0 * static_cast<double>(i) / 44100));
    WavWriter((dir / "sounds" / "tone.wav").string(), 1, 44100, WavWriter::Format::Pcm16)
        .Write(samples.data(), static_cast<int>(samples.size()));
    return dir;
}

void MixOneFrame(benchmark::State& state) {
    const int sources = static_cast<int>(state.range(0));
    const bool withEcho = state.range(1) != 0;
    const std::filesystem::path dir = WriteTone();
    OpenAlMixer mixer(OpenAlDevice::OpenLoopback(), dir.string());
    const ClipPtr clip = mixer.LoadClip("tone");
    const int echo = withEcho ? mixer.CreateEcho({0.11f, 0.45f, 0.4f}) : -1;
    for (int i = 0; i < sources; ++i) {
        const int voice = mixer.CreateVoice();
        mixer.SetClip(voice, clip);
        mixer.SetLoop(voice, true);
        mixer.SetPitch(voice, 0.8f + 0.05f * static_cast<float>(i));
        mixer.SetEcho(voice, echo);
        mixer.Play(voice, 0.1 * i);
    }
    for (auto _ : state) mixer.Update(1.0 / 60.0);
    state.SetLabel(std::to_string(sources) + " sources" + (withEcho ? " + echo" : ""));
    std::filesystem::remove_all(dir);
}
BENCHMARK(MixOneFrame)->Args({16, 1})->Args({16, 0})->Args({4, 1})->Unit(benchmark::kMicrosecond);

// The master limiter on one frame's mix: below its knee it only looks; above, it works every frame.
void LimitOneFrame(benchmark::State& state) {
    const float level = static_cast<float>(state.range(0)) / 100;
    std::vector<float> mix(2 * 735);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] = level * static_cast<float>(std::sin(2 * std::numbers::pi * 97.0 * static_cast<double>(i / 2) / 44100));
    OutputLimiter limiter(44100);
    std::vector<float> block = mix;
    for (auto _ : state) {
        std::copy(mix.begin(), mix.end(), block.begin());
        limiter.Process(block.data(), 735);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetLabel(level < OutputLimiter::kKnee ? "below the knee" : "limiting");
}
BENCHMARK(LimitOneFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
