// enginespectra ASSET_DIR [--min-db D] [--all]
// For the idle, up and corte clips of the 40 bikes, compares the long-term third-octave spectra
// (50 Hz to 10 kHz, each normalised to its own level) of every pair of bikes, prints the pair
// that is closest per clip kind, and exits 1 when any pair differs by less than D dB (3 by
// default) in every band. --all lists every failing pair too.
#include <sndfile.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineTable.h"
#include "ThirdOctave.h"

namespace {

std::vector<float> ReadMono(const std::filesystem::path& path, double& rate) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.string().c_str(), SFM_READ, &info);
    if (!file) {
        std::fprintf(stderr, "enginespectra: cannot read %s\n", path.string().c_str());
        std::exit(2);
    }
    std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    std::vector<float> mono;
    for (std::size_t i = 0; i < frames.size(); i += static_cast<std::size_t>(info.channels)) mono.push_back(frames[i]);
    rate = info.samplerate;
    return mono;
}

// Prints the closest pair of one clip kind; returns how many pairs fall short.
int CompareClips(const std::filesystem::path& assets, const char* clip, double minDb, bool all) {
    std::vector<std::vector<double>> spectra;
    for (int bike = 1; bike <= enginesynth::kBikeCount; ++bike) {
        double rate = 0;
        const auto path = assets / "sounds" / "bikes" / std::to_string(bike) / (std::string(clip) + ".wav");
        const std::vector<float> samples = ReadMono(path, rate);
        spectra.push_back(enginesynth::ThirdOctave::Spectrum(samples, rate));
    }
    int failures = 0, worstA = 0, worstB = 0;
    double worst = 1e9;
    for (int a = 0; a < enginesynth::kBikeCount; ++a) {
        for (int b = a + 1; b < enginesynth::kBikeCount; ++b) {
            const double d = enginesynth::ThirdOctave::LargestDifference(spectra[a], spectra[b]);
            if (d < minDb) {
                ++failures;
                if (all) std::printf("  %-5s bikes %2d and %2d differ by at most %.2f dB\n", clip, a + 1, b + 1, d);
            }
            if (d < worst) worst = d, worstA = a, worstB = b;
        }
    }
    std::printf(
        "%-5s closest pair: bikes %2d (%s) and %2d (%s), %.2f dB apart in their most different band; %d "
        "pair%s under %.1f dB\n",
        clip, worstA + 1, enginesynth::EngineOfBike(worstA + 1).key.c_str(), worstB + 1,
        enginesynth::EngineOfBike(worstB + 1).key.c_str(), worst, failures, failures == 1 ? "" : "s", minDb);
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: enginespectra ASSET_DIR [--min-db D] [--all]\n");
        return 2;
    }
    double minDb = 3.0;
    bool all = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--min-db" && i + 1 < argc) minDb = std::atof(argv[++i]);
        else if (arg == "--all") all = true;
        else {
            std::fprintf(stderr, "usage: enginespectra ASSET_DIR [--min-db D] [--all]\n");
            return 2;
        }
    }
    int failures = 0;
    for (const char* clip : {"idle", "up", "corte"}) failures += CompareClips(argv[1], clip, minDb, all);
    return failures == 0 ? 0 : 1;
}
