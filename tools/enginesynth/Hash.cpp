/*
 * Turns a seed, two indices and a purpose into a repeatable number by chained bit mixing, with no
 * state between calls.
 */
#include "Hash.h"

namespace enginesynth {

namespace {

std::uint64_t Mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Key(std::uint32_t seed, std::uint64_t a, std::uint64_t b, std::uint32_t purpose) {
    // Mixing between a and b makes their order matter.
    return Mix(Mix(Mix((std::uint64_t{seed} << 32) | purpose) ^ a) ^ (b * 0xD6E8FEB86659FD93ull));
}

}  // namespace

double HashUnit(std::uint32_t seed, std::uint64_t a, std::uint64_t b, std::uint32_t purpose) {
    // Keeps the top 53 bits, which a double holds exactly, so the result stays below 1.
    return static_cast<double>(Key(seed, a, b, purpose) >> 11) * 0x1.0p-53;
}

double HashSigned(std::uint32_t seed, std::uint64_t a, std::uint64_t b, std::uint32_t purpose) {
    return 2.0 * HashUnit(seed, a, b, purpose) - 1.0;
}

}  // namespace enginesynth
