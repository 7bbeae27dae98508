// enginesynth ASSET_DIR [--threads N] [--bikes 1,5,39] [--no-effects]
// Synthesises the engine clips and effects into ASSET_DIR/sounds.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>
#include <thread>

#include "SoundGenerator.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: enginesynth ASSET_DIR [--threads N] [--bikes 1,5,39] [--no-effects]\n");
    return 2;
}

}  // namespace

// Exits 0 on success, 1 when parsing or generation throws, and 2 on a malformed command line.
int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    enginesynth::GeneratorOptions options;
    options.assetDir = argv[1];
    // hardware_concurrency may return 0 when the count is unknown, so the default is held to at
    // least 1.
    options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    try {
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            // A value flag given last fails the i + 1 test and falls through to the usage message.
            if (arg == "--threads" && i + 1 < argc) {
                options.threads = std::stoi(argv[++i]);
            } else if (arg == "--bikes" && i + 1 < argc) {
                std::istringstream list(argv[++i]);
                // "1,5,39" appends 1, 5 and 39; an empty piece, as in "1,,5", makes stoi throw,
                // which ends the run with 1.
                for (std::string bike; std::getline(list, bike, ',');) options.bikes.push_back(std::stoi(bike));
            } else if (arg == "--no-effects") {
                options.effects = false;
            } else {
                return Usage();
            }
        }
        enginesynth::GenerateSounds(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "enginesynth: %s\n", e.what());
        return 1;
    }
    return 0;
}
