// The 40 bikes' engines, by bike number.
#pragma once

#include <vector>

#include "EngineProfile.h"

namespace enginesynth {

constexpr int kBikeCount = 40;

// Every bike's engine, ordered by bike number 1..40.
const std::vector<EngineProfile>& EngineTable();
// The engine of bike number 1..40.
const EngineProfile& EngineOfBike(int bike);
// The short name of a family ("I4S", "2T"), for logs and tests.
const char* FamilyName(Family family);
// The firing offsets of a family's layout.
std::vector<double> FiringOffsets(Family family);

}  // namespace enginesynth
