#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine.h"

namespace engine {

namespace {

// splitmix64: small, fast, and good enough for where a spark flies.
std::uint64_t NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float NextFraction(std::uint64_t& state) {
    return static_cast<float>(NextRandom(state) >> 40) / static_cast<float>(1 << 24);
}

Vec3 Normalized(Vec3 v) {
    const float length = v.Magnitude();
    return length > 0 ? v / length : Vec3{0, 1, 0};
}

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// A direction at most `spreadDegrees` away from `axis`, spread evenly over the cone's cap.
Vec3 DirectionInCone(Vec3 axis, float spreadDegrees, std::uint64_t& state) {
    const Vec3 forward = Normalized(axis);
    const Vec3 helper = std::fabs(forward.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    const Vec3 side = Normalized(Cross(forward, helper));
    const Vec3 up = Cross(side, forward);
    const float cosSpread = std::cos(spreadDegrees * std::numbers::pi_v<float> / 180);
    const float cosAngle = 1 - NextFraction(state) * (1 - cosSpread);
    const float sinAngle = std::sqrt(std::max(0.0f, 1 - cosAngle * cosAngle));
    const float turn = NextFraction(state) * 2 * std::numbers::pi_v<float>;
    return forward * cosAngle + side * (sinAngle * std::cos(turn)) + up * (sinAngle * std::sin(turn));
}

// FNV-1a: the same text gives the same number on every run.
std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return hash;
}

}  // namespace

std::uint64_t ParticleSystem::Seed() const {
    // Where the system is and when it first emits: the same script gives the same sparks.
    return Hash(gameObject().Path()) ^ (Time::frameCount() * 0x9E3779B97F4A7C15ull) ^ 1;
}

void ParticleSystem::Emit(int count) {
    if (randomState_ == 0) randomState_ = Seed();
    const Vec3 origin = transform().position();
    const Quat rotation = transform().rotation();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = (rotation * DirectionInCone(direction, spreadAngle, randomState_)) * startSpeed;
        p.lifetime = startLifetime;
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    const float step = Time::deltaTime() * simulationSpeed;
    for (Particle& p : particles_) {
        p.age += step;
        p.velocity += gravity * step;
        p.position += p.velocity * step;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing) return;
    emitDebt_ += static_cast<double>(rateOverTime) * step;
    const auto due = static_cast<int>(std::floor(emitDebt_));
    emitDebt_ -= due;
    Emit(due);
}

}  // namespace engine
