/*
 * A seedable generator whose numbers all come from Next, which advances the shared state. The
 * functions in Random forward to the one instance that Game creates on first use, so their results
 * depend on the order of calls across the program.
 */
#include "platform/core/RandomGenerator.h"

namespace engine {

namespace {
__extension__ using Wide = unsigned __int128;
// k must lie between 1 and 63, because shifting by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

RandomGenerator& RandomGenerator::Game() {
    static RandomGenerator generator;
    return generator;
}

void RandomGenerator::Seed(std::uint64_t seed) {
    // SplitMix advances the local seed on each call, so every state word differs in origin yet the
    // same seed repeats the sequence.
    for (auto& s : state_) s = SplitMix(seed);
}

std::uint64_t RandomGenerator::Next() {
    // Taken from the state before the steps below change it; their order matters too, as later
    // lines use words already updated.
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Scales the draw by its high 64 bits instead of a remainder: with a span of 6, a draw of 2^63
    // gives 3.
    const auto pick = static_cast<std::uint64_t>((static_cast<Wide>(Next()) * span) >> 64);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(pick));
}

float RandomGenerator::Value() {
    // 24 bits over 2^24 - 1 steps, so that both 0 and 1 can come up.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vec3 RandomGenerator::InsideUnitSphere() {
    // Redraws points of the cube that fall outside the sphere, which keeps the spread even but
    // makes the number of draws vary.
    for (;;) {
        const Vec3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.x * v.x + v.y * v.y + v.z * v.z <= 1.0f) return v;
    }
}

namespace Random {
void Seed(std::uint64_t seed) { RandomGenerator::Game().Seed(seed); }
int Range(int minInclusive, int maxExclusive) { return RandomGenerator::Game().Range(minInclusive, maxExclusive); }
float Range(float minInclusive, float maxInclusive) {
    return RandomGenerator::Game().Range(minInclusive, maxInclusive);
}
float Value() { return RandomGenerator::Game().Value(); }
Vec3 InsideUnitSphere() { return RandomGenerator::Game().InsideUnitSphere(); }
}  // namespace Random

}  // namespace engine
