// enginespectra ASSET_DIR [--check band|mean|both] [--min-db D] [--min-mean-db M] [--speed-gap P] [--all]
// For the idle, up and corte clips of the 40 bikes, compares the long-term third-octave spectra
// (24 bands from 50 Hz to 10 kHz, each normalised to its own level) of every pair of bikes.
//   band: every pair differs by at least D dB (3 by default) in some band.
//   mean: every pair whose idle speeds and whose limit speeds are both within P percent (5 by
//         default) of each other differs by at least M dB (2 by default) averaged over the
//         bands. Engines that rev alike are told apart by their tone alone, and one band apart
//         can be a single resonance that the ear hardly follows.
// Each check holds for each clip kind. Prints the closest pair per clip kind and check, and
// exits 1 when any pair falls short; --all lists every pair that does.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineTable.h"
#include "ThirdOctave.h"
#include "WavFile.h"

namespace {

using enginesynth::EngineOfBike;
using enginesynth::kBikeCount;
using enginesynth::ThirdOctave;
using Spectra = std::vector<std::vector<double>>;

constexpr const char* kUsage =
    "usage: enginespectra ASSET_DIR [--check band|mean|both] [--min-db D] [--min-mean-db M] [--speed-gap P] "
    "[--all]\n";

struct Options {
    std::filesystem::path assets;
    bool band = true;
    bool mean = true;
    double minDb = 3.0;
    double minMeanDb = 2.0;
    double speedGap = 0.05;
    bool all = false;
};

Spectra SpectraOf(const std::filesystem::path& assets, const char* clip) {
    Spectra spectra;
    for (int bike = 1; bike <= kBikeCount; ++bike) {
        const auto path = assets / "sounds" / "bikes" / std::to_string(bike) / (std::string(clip) + ".wav");
        const enginesynth::MonoSound sound = enginesynth::ReadMono(path);
        spectra.push_back(ThirdOctave::Spectrum(sound.samples, sound.sampleRate));
    }
    return spectra;
}

bool Near(double a, double b, double gap) { return std::fabs(a - b) < gap * std::max(a, b); }

// Engines whose idle and limit are both this close rev alike; only their tone tells them apart.
bool RevAlike(int a, int b, double gap) {
    const auto &x = EngineOfBike(a), &y = EngineOfBike(b);
    return Near(x.idleRpm, y.idleRpm, gap) && Near(x.limitRpm, y.limitRpm, gap);
}

struct Check {
    const char* what;  // how the distance is told, for the report
    double (*distance)(const std::vector<double>&, const std::vector<double>&);
    double minDb;
    bool likeSpeedsOnly;
};

// Prints the closest pair of one clip kind under one check; returns how many pairs fall short.
int Compare(const Spectra& spectra, const char* clip, const Check& check, const Options& options) {
    int failures = 0, closestA = 0, closestB = 0;
    double closest = 1e9;
    for (int a = 1; a <= kBikeCount; ++a) {
        for (int b = a + 1; b <= kBikeCount; ++b) {
            if (check.likeSpeedsOnly && !RevAlike(a, b, options.speedGap)) continue;
            const double d =
                check.distance(spectra[static_cast<std::size_t>(a - 1)], spectra[static_cast<std::size_t>(b - 1)]);
            if (d < check.minDb) {
                ++failures;
                if (options.all) std::printf("  %-5s bikes %2d and %2d: %.2f dB %s\n", clip, a, b, d, check.what);
            }
            if (d < closest) closest = d, closestA = a, closestB = b;
        }
    }
    std::printf("%-5s closest pair%s: bikes %2d (%s) and %2d (%s), %.2f dB %s; %d pair%s under %.1f dB\n", clip,
                check.likeSpeedsOnly ? " of like speeds" : "", closestA, EngineOfBike(closestA).key.c_str(), closestB,
                EngineOfBike(closestB).key.c_str(), closest, check.what, failures, failures == 1 ? "" : "s",
                check.minDb);
    return failures;
}

bool Parse(int argc, char** argv, Options& options) {
    if (argc < 2) return false;
    options.assets = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool valued = i + 1 < argc;
        if (arg == "--check" && valued) {
            const std::string which = argv[++i];
            if (which != "band" && which != "mean" && which != "both") return false;
            options.band = which != "mean";
            options.mean = which != "band";
        } else if (arg == "--min-db" && valued) {
            options.minDb = std::atof(argv[++i]);
        } else if (arg == "--min-mean-db" && valued) {
            options.minMeanDb = std::atof(argv[++i]);
        } else if (arg == "--speed-gap" && valued) {
            options.speedGap = std::atof(argv[++i]) / 100.0;
        } else if (arg == "--all") {
            options.all = true;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const Check band{"apart in their most different band", ThirdOctave::LargestDifference, options.minDb, false};
    const Check mean{"apart on average over the bands", ThirdOctave::MeanDifference, options.minMeanDb, true};
    int failures = 0;
    try {
        for (const char* clip : {"idle", "up", "corte"}) {
            const Spectra spectra = SpectraOf(options.assets, clip);
            if (options.band) failures += Compare(spectra, clip, band, options);
            if (options.mean) failures += Compare(spectra, clip, mean, options);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "enginespectra: %s\n", e.what());
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
