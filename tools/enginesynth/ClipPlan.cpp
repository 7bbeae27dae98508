#include "ClipPlan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Hash.h"
#include "RpmCurve.h"

namespace enginesynth {

namespace {

constexpr double kIdleLoopSeconds = 2.0;
constexpr int kWobblePartials = 6;
constexpr double kDownLoad = 0.1;
constexpr int kBounces = 12;
constexpr double kBounceDrop = 0.035;

enum Purpose : std::uint32_t { kWobblePhase = 100, kBouncePhase = 101 };

int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

double StartAngle(const EngineProfile& engine) { return -0.37 * engine.CycleDegrees() / engine.Cylinders(); }

double LoopAngle(const ClipPlan& plan) {
    double degrees = 0;
    for (double rpm : plan.rpm) degrees += 6.0 * rpm / kSampleRate;
    return degrees;
}

}  // namespace

const char* ClipName(ClipKind kind) {
    switch (kind) {
        case ClipKind::Idle: return "idle";
        case ClipKind::Up: return "up";
        case ClipKind::Down: return "down";
        case ClipKind::Corte: return "corte";
    }
    return "?";
}

void ClipPlan::Append(double rpmValue, double loadValue, bool cut) {
    rpm.push_back(rpmValue);
    load.push_back(static_cast<float>(loadValue));
    sparkCut.push_back(cut ? 1 : 0);
}

// A whole number of cycles at the idle speed, with a wander of the speed that averages to zero:
// a few slow swings of whole periods per loop (half a hertz to three), of random sizes and
// phases, so the idle hunts as a real one does and the crank still turns exactly that many
// cycles per period.
ClipPlan PlanIdle(const EngineProfile& engine, const FamilyPreset& preset) {
    ClipPlan plan;
    plan.kind = ClipKind::Idle;
    plan.startAngle = StartAngle(engine);
    const double cycleSeconds = engine.CycleSeconds(engine.idleRpm);
    plan.loopCycles = static_cast<int>(std::lround(kIdleLoopSeconds / cycleSeconds));
    const int length = Samples(plan.loopCycles * cycleSeconds);
    const double rpm = plan.loopCycles * engine.CycleDegrees() * kSampleRate / (6.0 * length);
    std::vector<double> weights, phases;
    double power = 0;
    for (int k = 1; k <= kWobblePartials; ++k) {
        weights.push_back((0.5 + HashUnit(engine.seed, k, 1, kWobblePhase)) / std::sqrt(k));
        phases.push_back(std::numbers::pi * HashSigned(engine.seed, k, 0, kWobblePhase));
        power += 0.5 * weights.back() * weights.back();
    }
    // Scaled to an RMS of half the preset's wobble, so the swings reach about its size.
    const double scale = 0.5 * preset.idleWobble / std::sqrt(power);
    for (int n = 0; n < length; ++n) {
        const double x = 2.0 * std::numbers::pi * n / length;
        double wobble = 0;
        for (int k = 1; k <= kWobblePartials; ++k)
            wobble +=
                weights[static_cast<std::size_t>(k - 1)] * std::sin(k * x + phases[static_cast<std::size_t>(k - 1)]);
        plan.Append(rpm * (1.0 + scale * wobble), preset.idleLoad, false);
    }
    return plan;
}

ClipPlan PlanUp(const EngineProfile& engine, const FamilyPreset& preset) {
    ClipPlan plan;
    plan.kind = ClipKind::Up;
    plan.startAngle = StartAngle(engine);
    plan.warmup = Samples(0.25);
    for (int n = 0; n < plan.warmup; ++n) plan.Append(engine.idleRpm, preset.idleLoad, false);
    const RpmCurve curve = RpmCurve::Rising(engine.idleRpm, engine.limitRpm);
    const int length = Samples(engine.upSeconds);
    const int throttleOpening = Samples(0.1);
    for (int n = 0; n < length; ++n) {
        const double opening = std::min(1.0, static_cast<double>(n) / throttleOpening);
        const double load = preset.idleLoad + (1.0 - preset.idleLoad) * opening;
        plan.Append(curve.At(static_cast<double>(n) / length), load, false);
    }
    return plan;
}

ClipPlan PlanDown(const EngineProfile& engine, const FamilyPreset& preset) {
    ClipPlan plan;
    plan.kind = ClipKind::Down;
    plan.startAngle = StartAngle(engine);
    plan.hiss = 1.0;
    plan.warmup = Samples(0.15);
    for (int n = 0; n < plan.warmup; ++n) plan.Append(engine.limitRpm, kDownLoad, false);
    const RpmCurve curve = RpmCurve::Falling(engine.idleRpm, engine.limitRpm);
    const int length = Samples(engine.downSeconds);
    for (int n = 0; n < length; ++n) {
        const double u = static_cast<double>(n) / length;
        // The throttle plate's idle opening takes over again as the engine settles.
        const double settle = std::clamp((u - 0.85) / 0.15, 0.0, 1.0);
        plan.Append(curve.At(u), kDownLoad + (preset.idleLoad - kDownLoad) * settle, false);
    }
    return plan;
}

// Limiter bounces: the spark is cut and the speed sags, then it fires again and climbs back.
// The speeds are scaled a fraction of a percent so that the loop spans whole cycles.
ClipPlan PlanCorte(const EngineProfile& engine, const FamilyPreset& preset) {
    ClipPlan plan;
    plan.kind = ClipKind::Corte;
    plan.startAngle = StartAngle(engine);
    const double limit = engine.limitRpm;
    int firstCut = 0;
    const double bouncePhase = std::numbers::pi * HashSigned(engine.seed, 0, 0, kBouncePhase);
    for (int bounce = 0; bounce < kBounces; ++bounce) {
        // Bounces drift slowly longer and shorter, as the limiter's hysteresis meets a slightly
        // different engine each time; a drift keeps neighbouring bounces alike.
        const double drift = std::sin(2.0 * std::numbers::pi * bounce / kBounces + bouncePhase);
        const double period = preset.bounceMs / 1000.0 * (1.0 + 0.12 * drift);
        const int cut = Samples(0.5 * period);
        const int resume = Samples(period) - cut;
        if (bounce == 0) firstCut = cut;
        for (int n = 0; n < cut; ++n) plan.Append(limit * (1.0 - kBounceDrop * n / cut), 1.0, true);
        for (int n = 0; n < resume; ++n)
            plan.Append(limit * (1.0 - kBounceDrop * (1.0 - static_cast<double>(n) / resume)), 1.0, false);
    }
    // The loop starts halfway into the first cut, where the engine is quiet.
    const auto start = static_cast<std::ptrdiff_t>(firstCut / 2);
    std::rotate(plan.rpm.begin(), plan.rpm.begin() + start, plan.rpm.end());
    std::rotate(plan.load.begin(), plan.load.begin() + start, plan.load.end());
    std::rotate(plan.sparkCut.begin(), plan.sparkCut.begin() + start, plan.sparkCut.end());
    const double angle = LoopAngle(plan);
    plan.loopCycles = static_cast<int>(std::lround(angle / engine.CycleDegrees()));
    const double scale = plan.loopCycles * engine.CycleDegrees() / angle;
    for (double& rpm : plan.rpm) rpm *= scale;
    return plan;
}

}  // namespace enginesynth
