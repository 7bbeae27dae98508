// The save file on the typical record: building it from the game state and writing it into
// memory, reading it back into the game state, and the whole safe write to disk. Beside the first
// two, the reference peer's figures for the same record on Mono's BinaryFormatter, measured in
// the same run (counter peer_us, and the peer's own lines on standard error); compare the peer
// with the _min line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/RunState.h"
#include "bench/BenchFolder.h"
#include "platform/core/Engine.h"

namespace {

using revstand::BikesManager;
using revstand::DataManager;
using revstand::SaveData;

struct PeerFigures {
    double serializeUs = 0;
    double deserializeUs = 0;
};

double FigureAfter(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    return at == std::string::npos ? 0 : std::stod(text.substr(at + label.size()));
}

// The peer's `bench` on its typical record, which is the same record as ours: the best of three
// runs, as ours are the best of their repetitions, so that a busy moment on the machine slows
// neither side of the comparison alone.
const PeerFigures& Peer() {
    static const PeerFigures figures = [] {
        PeerFigures best;
        const std::string where = REVSTAND_NRBF_PEER;
        const auto bar = where.find('|');
        const std::string command =
            "'" + where.substr(0, bar) + "' '" + where.substr(bar + 1) + "/NrbfPeer.exe' bench 5000 2>&1";
        for (int run = 0; run < 3; ++run) {
            std::string out;
            if (FILE* pipe = ::popen(command.c_str(), "r")) {
                std::array<char, 512> buffer;
                for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
                    out.append(buffer.data(), n);
                ::pclose(pipe);
            }
            std::fprintf(stderr, "peer, run %d:\n%s", run + 1, out.c_str());
            const auto lowest = [](double kept, double now) {
                return kept == 0 || (now > 0 && now < kept) ? now : kept;
            };
            best.serializeUs = lowest(best.serializeUs, FigureAfter(out, "serialize:"));
            best.deserializeUs = lowest(best.deserializeUs, FigureAfter(out, "deserialize:"));
        }
        return best;
    }();
    return figures;
}

double Lowest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// curBike 3, $12345, mCheck 4321.5, date 20240315, 40 flags "0" then bikes 1 and 3 "1", 3 codes.
void SetTypicalState() {
    revstand::ResetRunState();
    BikesManager::curBike = 3;
    DataManager::m = 12345;
    DataManager::mCheck = 4321.5f;
    DataManager::lastDailyReward = 20240315;
    BikesManager::allBikes = 40;
    DataManager::SetBikes();
    DataManager::dicBikes.Set("bike1_unlocked", "1");
    DataManager::dicBikes.Set("bike3_unlocked", "1");
    for (const char* code : {"5163", "1111", "2222"}) DataManager::listCodes.Add(code);
}

void BM_SaveTypicalRecord(benchmark::State& state) {
    SetTypicalState();
    state.counters["peer_us"] = Peer().serializeUs;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string stream = DataManager::BuildSaveData().Serialize();
        bytes = stream.size();
        benchmark::DoNotOptimize(stream.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveTypicalRecord)->Repetitions(10)->ComputeStatistics("min", Lowest)->ReportAggregatesOnly(true);

void BM_LoadTypicalRecord(benchmark::State& state) {
    SetTypicalState();
    state.counters["peer_us"] = Peer().deserializeUs;
    const std::string stream = DataManager::BuildSaveData().Serialize();
    for (auto _ : state) {
        DataManager::ApplySaveData(SaveData::Deserialize(stream));
        benchmark::DoNotOptimize(DataManager::dicBikes.size());
    }
}
BENCHMARK(BM_LoadTypicalRecord)->Repetitions(10)->ComputeStatistics("min", Lowest)->ReportAggregatesOnly(true);

// DataManager::SaveGame as the game calls it: the check, the record, the temporary file flushed
// to the disk and renamed over the old one.
void BM_SaveFile(benchmark::State& state) {
    const auto folder = benchsupport::RunFolder().Sub("save");
    engine::EngineOptions options;
    options.dataDir = folder.string();
    options.echoLog = false;
    options.settings = engine::SettingsFile::Parse("[save]\ncheckKey = bench\n", "bench.ini", {});
    engine::Engine engine(std::move(options));
    SetTypicalState();
    DataManager::mCheck = 0;
    DataManager::m = 2000;
    DataManager::AddMoney(12345 - 2000);  // sealed, so the save goes through
    for (auto _ : state) DataManager::SaveGame(true);
    if (!engine.log().Contains("Game Saved.")) state.SkipWithError("the save failed");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMicrosecond);

}  // namespace
