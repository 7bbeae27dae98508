// Writes every bike's engine clips, their speed curves and the effects under an asset folder:
//   sounds/bikes/<n>/{idle,up,down,corte}.wav and curves.csv, sounds/effects/<name>.wav.
// Bikes are rendered on a pool of threads, each bike on its own, so the bytes do not depend on
// the number of threads.
#pragma once

#include <filesystem>
#include <vector>

#include "BikeSound.h"

namespace enginesynth {

struct GeneratorOptions {
    std::filesystem::path assetDir;
    int threads = 1;
    std::vector<int> bikes;  // bike numbers to render; empty = all
    bool effects = true;
};

// Throws std::runtime_error when a file cannot be written.
void GenerateSounds(const GeneratorOptions& options);

// The speed curves as CSV: a header "clip,sample,rpm", then one row every few milliseconds and
// at the last sample of each clip.
void WriteCurves(const std::filesystem::path& path, const BikeSound& sound);

}  // namespace enginesynth
