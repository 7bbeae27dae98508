#include "EngineVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Hash.h"

namespace enginesynth {

namespace {

constexpr int kToneUpdateSamples = 32;
constexpr int kLoopPasses = 3;
constexpr double kMs = kSampleRate / 1000.0;
// The noise period of one-shot clips: longer than any clip, so it never repeats.
constexpr std::int64_t kOneShotNoisePeriod = 1 << 22;
constexpr double kIntakeLevel = 0.9;
constexpr double kHissLevel = 0.03;
constexpr double kCutPuff = 0.05;
constexpr double kPopAfterCutChance = 0.12;
constexpr double kOverrunPopChance = 0.06;
constexpr double kOverrunPopStrength = 0.35;
constexpr double kOverrunPopMaxSpeed = 0.6;
constexpr double kRingDingMaxSpeed = 0.3;
constexpr double kRingDingChance = 0.35;
constexpr double kRingDingStrength = 0.3;

enum Purpose : std::uint32_t {
    kTrim = 1,
    kTiming,
    kAmplitude,
    kWeakFiring,
    kCutPop,
    kOverrunPop,
    kPopShape,
    kCrackle,
    kEngineNoise
};

double Smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double PositiveModulo(double x, double m) {
    const double r = std::fmod(x, m);
    return r < 0 ? r + m : r;
}

}  // namespace

EngineVoice::EngineVoice(const EngineProfile& engine, const ClipPlan& plan)
    : engine_(engine),
      preset_(PresetOf(engine.family)),
      plan_(plan),
      crank_(engine.fireDeg, engine.CycleDegrees(), plan.startAngle),
      exhaust_(preset_),
      flows_(static_cast<std::size_t>(exhaust_.Pipes())),
      lastFlows_(flows_.size(), 0.0),
      ports_(flows_.size(), 0.0),
      backfire_(engine.seed),
      toneA_(Biquad::LowPass(preset_.toneHz, 0.707)),
      toneB_(Biquad::LowPass(preset_.toneHz, 0.707)),
      intakeBand_(Biquad::BandPass(700, 1.5)),
      mechanicalBand_(Biquad::BandPass(3500, 1.0)),
      hissBand_(Biquad::BandPass(3200, 0.8)),
      noisePeriod_(plan.IsLoop() ? plan.Length() : kOneShotNoisePeriod),
      overrunPopChance_(kOverrunPopChance) {
    // Each cylinder's own strength gives an even-fire engine its cycle-rate undertone.
    for (int k = 0; k < engine.Cylinders(); ++k)
        trim_.push_back(1.0 + 0.06 * HashSigned(engine.seed, k, 0, kTrim));
}

RenderedClip EngineVoice::Render() {
    const int length = plan_.Length();
    RenderedClip clip;
    if (!plan_.IsLoop()) {
        clip.samples.reserve(static_cast<std::size_t>(length - plan_.warmup));
        for (std::int64_t n = 0; n < length; ++n) {
            const double v = RenderSample(n);
            if (n >= plan_.warmup) clip.samples.push_back(static_cast<float>(v));
        }
        return clip;
    }
    std::vector<float> previous(static_cast<std::size_t>(length));
    std::vector<float> current(static_cast<std::size_t>(length));
    std::int64_t n = 0;
    for (int pass = 0; pass < kLoopPasses; ++pass) {
        std::swap(previous, current);
        for (auto& s : current)
            s = static_cast<float>(RenderSample(n++));
    }
    double peak = 0, mismatch = 0;
    for (int i = 0; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        peak = std::max(peak, static_cast<double>(std::fabs(current[at])));
        mismatch = std::max(mismatch, static_cast<double>(std::fabs(current[at] - previous[at])));
    }
    clip.loopMismatch = peak > 0 ? mismatch / peak : 0;
    clip.samples = std::move(current);
    return clip;
}

double EngineVoice::RenderSample(std::int64_t n) {
    const int step = static_cast<int>(n % plan_.Length());
    const double rpm = plan_.rpm[static_cast<std::size_t>(step)];
    const double load = plan_.load[static_cast<std::size_t>(step)];
    const double speed = rpm / engine_.limitRpm;

    crank_.BeginStep(6.0 * rpm / kSampleRate);
    FiringEvent event;
    while (crank_.NextFiring(event))
        Fire(event, n, step);
    crank_.EndStep();

    // Radiated pressure follows the change of flow; the derivative share sets the brightness.
    for (std::size_t i = 0; i < flows_.size(); ++i) {
        const double flow = flows_[i].FlowAt(static_cast<double>(n));
        const double flowRate = (flow - lastFlows_[i]) * kSampleRate;
        lastFlows_[i] = flow;
        ports_[i] = 0.6 * flow + 0.4 * flowRate / 2000.0;
    }
    ports_[0] += backfire_.NoiseAt(n, noisePeriod_);

    exhaust_.SetChamber(OnPipe(rpm));
    if (n % kToneUpdateSamples == 0) {
        const double cutoff = std::min(16000.0, preset_.toneHz * (1.0 + 3.0 * speed) * (0.6 + 0.4 * load));
        toneA_.SetLowPass(cutoff, 0.707);
        toneB_.SetLowPass(cutoff, 0.707);
    }
    const double exhaust = toneB_.Process(toneA_.Process(exhaust_.Process(ports_)));

    const double white =
        HashSigned(engine_.seed, static_cast<std::uint64_t>(n % noisePeriod_), 0, kEngineNoise);
    const double intake =
        kIntakeLevel * preset_.intake * load * speed * IntakeGate() * intakeBand_.Process(white);
    const double mechanical = preset_.mechanical * (0.3 + 0.7 * speed) * mechanicalBand_.Process(white);
    const double hiss = kHissLevel * plan_.hiss * speed * hissBand_.Process(white);
    return dcBlocker_.Process(exhaust + intake + mechanical + hiss);
}

void EngineVoice::Fire(const FiringEvent& event, std::int64_t n, int step) {
    const auto s = static_cast<std::size_t>(step);
    const double rpm = plan_.rpm[s];
    const double load = plan_.load[s];
    const std::uint64_t cycle = CycleKey(event.cycle);
    const auto k = static_cast<std::uint64_t>(event.cylinder);
    const double samplesPerDegree = kSampleRate / (6.0 * rpm);

    double t = static_cast<double>(n) + event.fraction;
    t += preset_.timingDeg * HashSigned(engine_.seed, cycle, k, kTiming) * samplesPerDegree;
    if (event.cylinder % 2 == 1) t += preset_.headerStaggerMs * kMs;

    double amplitude = trim_[k] *
                       (1.0 + preset_.amplitudeSpread * HashSigned(engine_.seed, cycle, k, kAmplitude)) *
                       (0.3 + 0.7 * load) * std::pow(rpm / engine_.limitRpm, 0.15);
    if (preset_.expansionChamber) {
        amplitude *= 1.0 + 0.8 * OnPipe(rpm);
        // A two-stroke at light load and low revs misfires often: the "ring-ding".
        const bool ringDing = load < 0.5 && rpm < kRingDingMaxSpeed * engine_.limitRpm;
        if (ringDing && HashUnit(engine_.seed, cycle, k, kWeakFiring) < kRingDingChance)
            amplitude *= kRingDingStrength;
    }

    if (plan_.sparkCut[s]) {
        amplitude *= kCutPuff;
        sparkWasCut_ = true;
    } else if (sparkWasCut_) {
        // Unburnt mixture from the cut lights in the pipe on the first firing back.
        sparkWasCut_ = false;
        if (HashUnit(engine_.seed, cycle, k, kCutPop) < kPopAfterCutChance)
            backfire_.Pop(FlowOfCylinder(event.cylinder), t, 0.8,
                          HashSigned(engine_.seed, cycle, k, kPopShape));
    }

    Pulse pulse;
    pulse.start = t;
    pulse.amplitude = amplitude;
    pulse.blowdown = preset_.blowdownMs * kMs;
    pulse.exhaustOpen = (preset_.expansionChamber ? 120.0 : 180.0) * samplesPerDegree;
    pulse.humpWeight = 0.25;
    FlowOfCylinder(event.cylinder).Add(pulse);

    if (plan_.kind == ClipKind::Down && event.cylinder == 0) PopsOnOverrun(event, t, step);
}

// Decelerating pops, likeliest at the top; each pop makes the next one less likely.
void EngineVoice::PopsOnOverrun(const FiringEvent& event, double t, int step) {
    // Above mid revs a pop would ring over several firings and blur the rhythm of the fall.
    if (step < plan_.warmup ||
        plan_.rpm[static_cast<std::size_t>(step)] > kOverrunPopMaxSpeed * engine_.limitRpm)
        return;
    const double u = static_cast<double>(step - plan_.warmup) / (plan_.Length() - plan_.warmup);
    const std::uint64_t cycle = CycleKey(event.cycle);
    if (HashUnit(engine_.seed, cycle, 0, kOverrunPop) >= overrunPopChance_ * (1 - u) * (1 - u)) return;
    overrunPopChance_ *= 0.5;
    backfire_.Pop(FlowOfCylinder(0), t, kOverrunPopStrength, HashSigned(engine_.seed, cycle, 0, kPopShape));
    if (engine_.character != "burbly") return;
    const int crackles = 2 + static_cast<int>(3 * HashUnit(engine_.seed, cycle, 1, kCrackle));
    for (int i = 0; i < crackles; ++i) {
        const double delay = (30.0 + 60.0 * HashUnit(engine_.seed, cycle, 2 + i, kCrackle)) * kMs;
        backfire_.Pop(FlowOfCylinder(0), t + delay, 0.5 * kOverrunPopStrength,
                      HashSigned(engine_.seed, cycle, 2 + i, kPopShape));
    }
}

// The two-stroke's expansion chamber works between about 65% and 95% of the limit.
double EngineVoice::OnPipe(double rpm) const {
    if (!preset_.expansionChamber) return 0;
    const double r = rpm / engine_.limitRpm;
    return Smoothstep(0.45, 0.65, r) * (1.0 - Smoothstep(0.95, 1.1, r));
}

// Each cylinder draws in over its intake stroke; a two-stroke breathes all the time.
double EngineVoice::IntakeGate() const {
    if (engine_.strokes == 2) return 0.6;
    double gate = 0;
    for (double fire : engine_.fireDeg) {
        const double phase = PositiveModulo(crank_.Angle() - fire - 340.0, engine_.CycleDegrees());
        if (phase < 240.0) gate += std::sin(std::numbers::pi * phase / 240.0);
    }
    return gate;
}

// With two pipes, the first half of the cylinders feeds one and the rest the other, so the
// banks beat against each other once a cycle.
PulseTrain& EngineVoice::FlowOfCylinder(int cylinder) {
    return flows_[static_cast<std::size_t>(cylinder * exhaust_.Pipes() / engine_.Cylinders())];
}

std::uint64_t EngineVoice::CycleKey(std::int64_t cycle) const {
    if (!plan_.IsLoop()) return static_cast<std::uint64_t>(cycle + (1 << 20));
    const std::int64_t m = cycle % plan_.loopCycles;
    return static_cast<std::uint64_t>(m < 0 ? m + plan_.loopCycles : m);
}

}  // namespace enginesynth
