// Random values keyed by what they belong to (seed, cycle, cylinder, purpose) instead of drawn
// from a running counter, so a loop rendered again repeats exactly.
#pragma once

#include <cstdint>

namespace enginesynth {

// Uniform in [-1, 1].
double HashSigned(std::uint32_t seed, std::uint64_t a, std::uint64_t b, std::uint32_t purpose);
// Uniform in [0, 1).
double HashUnit(std::uint32_t seed, std::uint64_t a, std::uint64_t b, std::uint32_t purpose);

}  // namespace enginesynth
