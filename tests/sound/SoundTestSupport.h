// What the sound tests share: where the build put the sounds, and one engine of each family.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "EngineTable.h"
#include "SoundFiles.h"

namespace soundcheck {

inline const std::filesystem::path kAssets{REVSTAND_ASSET_DIR};

inline WavData ReadClip(int bike, const std::string& clip) {
    return ReadWav(BikeFolder(kAssets, bike) / (clip + ".wav"));
}

inline CurveFile ReadCurves(int bike) { return CurveFile(BikeFolder(kAssets, bike) / "curves.csv"); }

// One bike of every family, plus the fastest-revving four.
inline const std::vector<int> kFamilyBikes{1, 3, 17, 10, 4, 5, 13, 11, 6, 31, 39, 22};

inline std::string BikeName(int bike) {
    const enginesynth::EngineProfile& engine = enginesynth::EngineOfBike(bike);
    return "bike " + std::to_string(bike) + " " + engine.key + " (" + enginesynth::FamilyName(engine.family) + ")";
}

}  // namespace soundcheck
