// Writes every bike's engine clips, their speed curves and the effects under an asset folder:
//   sounds/bikes/<n>/{idle,up,down,corte}.wav and curves.csv, sounds/effects/<name>.wav.
// Bikes are rendered on a pool of threads, each bike on its own, so the bytes do not depend on
// the number of threads.
#pragma once

#include <filesystem>
#include <vector>

namespace enginesynth {

struct GeneratorOptions {
    std::filesystem::path assetDir;
    int threads = 1;
    std::vector<int> bikes;  // bike numbers to render; empty = all
    bool effects = true;
};

// Throws std::runtime_error when a file cannot be written.
void GenerateSounds(const GeneratorOptions& options);

}  // namespace enginesynth
