// The game's one random generator (xoshiro256**, seeded through splitmix64): the same seed gives
// the same game on every machine, which the standard library's distributions do not promise.
#pragma once

#include <cstdint>

#include "platform/engine.h"

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value();
    Vec3 InsideUnitSphere();

    static RandomGenerator& Game();

private:
    std::uint64_t state_[4]{};
};

}  // namespace engine
