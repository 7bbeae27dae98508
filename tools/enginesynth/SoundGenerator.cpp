#include "SoundGenerator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "BikeClips.h"
#include "Effects.h"
#include "EngineTable.h"
#include "Level.h"
#include "WavFile.h"

namespace enginesynth {

namespace {

constexpr int kCurveStep = 88;  // about 2 ms
// Effects are scaled so their peak lands here before the soft clip, which rounds it off.
constexpr double kEffectPeakDrive = 1.2;

// The speed curves as CSV: a header "clip,sample,rpm", then a row every 2 ms of each clip and
// one at its last sample.
void WriteCurves(const std::filesystem::path& path, const BikeClips& sound) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out << "clip,sample,rpm\n";
    char row[64];
    for (const EngineClip& clip : sound.clips) {
        const std::size_t last = clip.rpm.size() - 1;
        for (std::size_t n = 0;; n = std::min(n + kCurveStep, last)) {
            std::snprintf(row, sizeof row, "%s,%zu,%.6f\n", ClipName(clip.kind), n, clip.rpm[n]);
            out << row;
            if (n == last) break;
        }
    }
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

void WriteBike(const std::filesystem::path& assetDir, int bike) {
    const BikeClips sound = RenderBikeClips(EngineOfBike(bike));
    const std::filesystem::path folder = assetDir / "sounds" / "bikes" / std::to_string(bike);
    std::filesystem::create_directories(folder);
    for (const EngineClip& clip : sound.clips)
        WriteWav16(folder / (std::string(ClipName(clip.kind)) + ".wav"), clip.pcm);
    WriteCurves(folder / "curves.csv", sound);
}

void WriteEffect(const std::filesystem::path& assetDir, const std::string& name) {
    const Effect effect = RenderEffect(name);
    double peak = 0;
    for (float s : effect.samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    WriteWav16(assetDir / "sounds" / "effects" / (name + ".wav"),
               ToPcm16(effect.samples, peak > 0 ? kEffectPeakDrive / peak : 1.0));
}

// Runs every job on up to `threads` threads; rethrows the first failure after all have stopped.
void RunAll(const std::vector<std::function<void()>>& jobs, int threads) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

void GenerateSounds(const GeneratorOptions& options) {
    std::vector<int> bikes = options.bikes;
    if (bikes.empty())
        for (int bike = 1; bike <= kBikeCount; ++bike) bikes.push_back(bike);
    // Made before the threads start, so no two of them race to create the same folder.
    std::filesystem::create_directories(options.assetDir / "sounds" / "bikes");
    std::filesystem::create_directories(options.assetDir / "sounds" / "effects");
    std::vector<std::function<void()>> jobs;
    for (int bike : bikes) jobs.emplace_back([&options, bike] { WriteBike(options.assetDir, bike); });
    if (options.effects)
        for (const std::string& name : EffectNames())
            jobs.emplace_back([&options, name] { WriteEffect(options.assetDir, name); });
    RunAll(jobs, std::max(1, options.threads));
}

}  // namespace enginesynth
