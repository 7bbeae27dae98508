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
constexpr double kIntakeLevel = 2.0;
constexpr double kMechanicalLevel = 3.0;
constexpr double kCutIntake = 0.4;
constexpr double kBurningFollow = 1.0 / (3.0 * kMs);
constexpr double kHissLevel = 0.03;
constexpr double kCutPuff = 0.05;
constexpr double kPopAfterCutChance = 0.12;
// The chance of a pop on overrun at each turn of the first cylinder, at the top of the fall: over
// the quick fall, about one bike in five pops once.
constexpr double kOverrunPopChance = 0.15;
constexpr double kOverrunPopStrength = 0.35;
constexpr double kOverrunPopMaxSpeed = 0.5;
constexpr double kRingDingMaxSpeed = 0.3;
constexpr double kRingDingChance = 0.35;
constexpr double kRingDingStrength = 0.3;
// The burn's noise, low-passed white noise scaled to about unit RMS, rides on the exhaust flow.
constexpr double kBurnNoiseGain = 3.2;
constexpr double kWidthSpread = 0.08;
constexpr double kTrimSpread = 0.08;
constexpr double kWidthTrimSpread = 0.12;
constexpr double kDriftWeight = 0.8;
constexpr double kTickLevel = 0.05;
constexpr double kTickDecayMs = 0.4;
// Where in the cycle, after its firing, a cylinder's valves seat: the tick of the valve train.
constexpr double kTickAfterFiringDeg = 470.0;
// A closed throttle burns less evenly: idle and the overrun vary most from firing to firing.
constexpr double kLightLoadRoughness = 0.4;
// The blast of each burn through the opening valve: noise under an envelope of its own, longer
// than the pulse, as strong as the firing that makes it, give or take.
constexpr double kBlastLevel = 0.5;
constexpr double kBlastLength = 2.0;  // time constant, in blowdown time constants
constexpr double kBlastSpread = 0.5;
constexpr double kBlastLowestHz = 500;
// The clatter of the pistons and the valve train swells at every firing and dies away between.
constexpr double kClatterFloor = 0.4;
constexpr double kClatterMs = 1.5;
// The crank's speed wanders from cycle to cycle as the burns vary, by this many times the
// firing-to-firing timing spread (at a closed throttle, more).
constexpr double kWanderWeight = 2.0;
// Each intake stroke draws its own amount of air.
constexpr double kIntakeSpread = 0.35;

enum Purpose : std::uint32_t {
    kTrim = 1,
    kTiming,
    kAmplitude,
    kWeakFiring,
    kCutPop,
    kOverrunPop,
    kPopShape,
    kCrackle,
    kEngineNoise,
    kBurnNoise,
    kWidth,
    kDrift,
    kTickNoise,
    kBlast,
    kBlastNoise,
    kClatter,
    kWander,
    kIntakeDraw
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
      preset_(VoicedPreset(engine)),
      plan_(plan),
      crank_(engine.fireDeg, engine.CycleDegrees(), plan.startAngle),
      exhaust_(preset_),
      flows_(static_cast<std::size_t>(exhaust_.Pipes())),
      blasts_(flows_.size()),
      lastFlows_(flows_.size(), 0.0),
      ports_(flows_.size(), 0.0),
      backfire_(engine.seed),
      toneA_(Biquad::LowPass(preset_.toneHz, 0.707)),
      toneB_(Biquad::LowPass(preset_.toneHz, 0.707)),
      intakeBand_(Biquad::BandPass(preset_.intakeHz, 1.5)),
      mechanicalBand_(Biquad::BandPass(preset_.mechanicalHz, 1.0)),
      hissBand_(Biquad::BandPass(3200, 0.8)),
      burnNoise_(Biquad::LowPass(3500, 0.707)),
      tickBand_(Biquad::BandPass(1.7 * preset_.mechanicalHz, 2.0)),
      blastBand_(Biquad::HighPass(kBlastLowestHz, 0.707)),
      noisePeriod_(plan.IsLoop() ? plan.Length() : kOneShotNoisePeriod),
      overrunPopChance_(kOverrunPopChance) {
    // Each cylinder's own strength and pulse width give an even-fire engine its cycle-rate
    // undertone, above the firing-to-firing jitter.
    for (int k = 0; k < engine.Cylinders(); ++k) {
        trim_.push_back(1.0 + kTrimSpread * HashSigned(engine.seed, k, 0, kTrim));
        widthTrim_.push_back(1.0 + kWidthTrimSpread * HashSigned(engine.seed, k, 1, kTrim));
    }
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
        for (auto& s : current) s = static_cast<float>(RenderSample(n++));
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
    while (crank_.NextFiring(event)) Fire(event, n, step);
    crank_.EndStep();

    // Radiated pressure follows the change of flow; the derivative share sets the brightness.
    for (std::size_t i = 0; i < flows_.size(); ++i) {
        const double flow = flows_[i].FlowAt(static_cast<double>(n));
        const double flowRate = (flow - lastFlows_[i]) * kSampleRate;
        lastFlows_[i] = flow;
        ports_[i] = (1.0 - preset_.radiance) * flow + preset_.radiance * flowRate / 2000.0;
    }
    // No two burns are alike: noise rides on every pulse, loudest where the flow is strongest.
    const double burn =
        kBurnNoiseGain * JitterAt(firingCycle_) *
        burnNoise_.Process(HashSigned(engine_.seed, static_cast<std::uint64_t>(n % noisePeriod_), 0, kBurnNoise));
    // The blast is the rush of gas, not a thump: it leaves the pipe's low resonances to the pulses.
    const double blastNoise =
        blastBand_.Process(HashSigned(engine_.seed, static_cast<std::uint64_t>(n % noisePeriod_), 0, kBlastNoise));
    for (std::size_t i = 0; i < ports_.size(); ++i) {
        ports_[i] = ports_[i] * (1.0 + preset_.combustion * burn) +
                    kBlastLevel * preset_.blast * blasts_[i].FlowAt(static_cast<double>(n)) * blastNoise;
    }
    ports_[0] += backfire_.NoiseAt(n, noisePeriod_);

    exhaust_.SetChamber(OnPipe(rpm));
    if (n % kToneUpdateSamples == 0) {
        const double cutoff = std::min(16000.0, preset_.toneHz * (1.0 + 3.0 * speed) * (0.6 + 0.4 * load));
        toneA_.SetLowPass(cutoff, 0.707);
        toneB_.SetLowPass(cutoff, 0.707);
    }
    const double exhaust = toneB_.Process(toneA_.Process(exhaust_.Process(ports_)));

    const double white = HashSigned(engine_.seed, static_cast<std::uint64_t>(n % noisePeriod_), 0, kEngineNoise);
    // Under a spark cut the roar of the burn stops and the intake's drops with it.
    burning_ += kBurningFollow * ((plan_.sparkCut[static_cast<std::size_t>(step)] ? kCutIntake : 1.0) - burning_);
    const double intake =
        kIntakeLevel * preset_.intake * load * speed * burning_ * IntakeGate() * intakeBand_.Process(white);
    const double clatter = kClatterFloor + (1.0 - kClatterFloor) * clatter_.FlowAt(static_cast<double>(n));
    const double mechanical =
        kMechanicalLevel * preset_.mechanical * (0.3 + 0.7 * speed) * clatter * mechanicalBand_.Process(white);
    const double hiss = kHissLevel * plan_.hiss * speed * hissBand_.Process(white);
    const double ticks =
        kTickLevel * preset_.valveTicks * (0.4 + 0.6 * speed) * ValveTicksAt(static_cast<double>(n), n);
    return dcBlocker_.Process(exhaust + intake + mechanical + hiss + ticks);
}

void EngineVoice::Fire(const FiringEvent& event, std::int64_t n, int step) {
    const auto s = static_cast<std::size_t>(step);
    const double rpm = plan_.rpm[s];
    const double load = plan_.load[s];
    const std::uint64_t cycle = CycleKey(event.cycle);
    const auto k = static_cast<std::uint64_t>(event.cylinder);
    const double samplesPerDegree = kSampleRate / (6.0 * rpm);
    firingCycle_ = event.cycle;

    const double roughness = 1.0 + kLightLoadRoughness * (1.0 - load);
    double t = static_cast<double>(n) + event.fraction;
    const double jitter = HashSigned(engine_.seed, cycle, k, kTiming) + kWanderWeight * roughness * Wander(event.cycle);
    t += preset_.timingDeg * jitter * samplesPerDegree;
    if (event.cylinder % 2 == 1) t += preset_.headerStaggerMs * kMs;

    // Each firing has its own strength, and the mixture drifts slowly from cycle to cycle.
    const double spread = roughness * preset_.amplitudeSpread * JitterAt(event.cycle);
    double amplitude = trim_[k] * (1.0 + spread * HashSigned(engine_.seed, cycle, k, kAmplitude)) *
                       (1.0 + kDriftWeight * preset_.amplitudeSpread * CycleDrift(event.cycle)) * (0.3 + 0.7 * load) *
                       std::pow(rpm / engine_.limitRpm, 0.15);
    if (preset_.expansionChamber) {
        amplitude *= 1.0 + 0.8 * OnPipe(rpm);
        // A two-stroke at light load and low revs misfires often: the "ring-ding".
        const bool ringDing = load < 0.5 && rpm < kRingDingMaxSpeed * engine_.limitRpm;
        // The weak firings follow a golden-ratio sequence: irregular to the ear, yet as
        // frequent in any few cycles as over the whole clip.
        const double index = static_cast<double>(cycle * static_cast<std::uint64_t>(engine_.Cylinders()) + k);
        const double draw = index * 0.6180339887 + HashUnit(engine_.seed, 0, 0, kWeakFiring);
        if (ringDing && draw - std::floor(draw) < kRingDingChance) amplitude *= kRingDingStrength;
    }

    if (plan_.sparkCut[s]) {
        amplitude *= kCutPuff;
        sparkWasCut_ = true;
    } else if (sparkWasCut_) {
        // Unburnt mixture from the cut lights in the pipe on the first firing back.
        sparkWasCut_ = false;
        if (HashUnit(engine_.seed, cycle, k, kCutPop) < kPopAfterCutChance)
            backfire_.Pop(FlowOfCylinder(event.cylinder), t, 0.8, HashSigned(engine_.seed, cycle, k, kPopShape));
    }

    Pulse pulse;
    pulse.start = t;
    pulse.amplitude = amplitude;
    pulse.blowdown = preset_.blowdownMs * kMs * widthTrim_[k] *
                     (1.0 + kWidthSpread * JitterAt(event.cycle) * HashSigned(engine_.seed, cycle, k, kWidth));
    pulse.exhaustOpen = (preset_.expansionChamber ? 120.0 : 180.0) * samplesPerDegree;
    pulse.humpWeight = 0.25;
    FlowOfCylinder(event.cylinder).Add(pulse);

    Pulse blast;
    blast.start = t;
    blast.amplitude =
        amplitude * (1.0 + kBlastSpread * JitterAt(event.cycle) * HashSigned(engine_.seed, cycle, k, kBlast));
    blast.blowdown = kBlastLength * pulse.blowdown;
    blast.exhaustOpen = blast.blowdown;
    blasts_[PipeOfCylinder(event.cylinder)].Add(blast);

    Pulse knock;
    knock.start = t;
    knock.amplitude =
        (1.0 - kClatterFloor) * (1.0 + JitterAt(event.cycle) * HashSigned(engine_.seed, cycle, k, kClatter));
    knock.blowdown = kClatterMs * kMs;
    knock.exhaustOpen = knock.blowdown;
    clatter_.Add(knock);

    if (plan_.kind == ClipKind::Down && event.cylinder == 0) PopsOnOverrun(event, t, step);
    if (preset_.valveTicks > 0) ticks_.push_back(t + kTickAfterFiringDeg * samplesPerDegree);
}

// How much of the firing-to-firing variation a cycle gets. A loop's first and last cycles are
// ordinary ones, so the seam never falls on an odd firing that would mark every repeat.
double EngineVoice::JitterAt(std::int64_t cycle) const {
    if (!plan_.IsLoop()) return 1.0;
    const std::uint64_t key = CycleKey(cycle);
    return key == 0 || key + 1 == static_cast<std::uint64_t>(plan_.loopCycles) ? 0.25 : 1.0;
}

// A smooth random drift over the cycles: neighbouring cycles share most of it. A loop swells
// and settles once a period, so it joins itself where the engine runs at its usual strength.
double EngineVoice::CycleDrift(std::int64_t cycle) const {
    const double drift = 0.25 * HashSigned(engine_.seed, CycleKey(cycle - 1), 0, kDrift) +
                         0.5 * HashSigned(engine_.seed, CycleKey(cycle), 0, kDrift) +
                         0.25 * HashSigned(engine_.seed, CycleKey(cycle + 1), 0, kDrift);
    if (!plan_.IsLoop()) return drift;
    const double swell = std::sin(std::numbers::pi * (static_cast<double>(CycleKey(cycle)) + 0.5) / plan_.loopCycles);
    return drift * swell * swell;
}

// A smooth random offset of the crank from cycle to cycle, about -1..1: neighbouring cycles
// share most of it, so it reads as the speed wandering rather than as single late firings.
double EngineVoice::Wander(std::int64_t cycle) const {
    return 0.25 * HashSigned(engine_.seed, CycleKey(cycle - 1), 0, kWander) +
           0.5 * HashSigned(engine_.seed, CycleKey(cycle), 0, kWander) +
           0.25 * HashSigned(engine_.seed, CycleKey(cycle + 1), 0, kWander);
}

// The valve train's ticks: a short burst of noise as each valve seats, rung through a narrow band.
double EngineVoice::ValveTicksAt(double t, std::int64_t n) {
    const double decay = kTickDecayMs * kMs;
    std::erase_if(ticks_, [t, decay](double start) { return t - start > 12.0 * decay; });
    double envelope = 0;
    for (double start : ticks_)
        if (t >= start) envelope += std::exp(-(t - start) / decay);
    const double noise = HashSigned(engine_.seed, static_cast<std::uint64_t>(n % noisePeriod_), 0, kTickNoise);
    return tickBand_.Process(envelope * noise);
}

// Decelerating pops, likeliest at the top; each pop makes the next one less likely.
void EngineVoice::PopsOnOverrun(const FiringEvent& event, double t, int step) {
    // Above mid revs a pop would ring over several firings and blur the rhythm of the fall.
    if (step < plan_.warmup || plan_.rpm[static_cast<std::size_t>(step)] > kOverrunPopMaxSpeed * engine_.limitRpm)
        return;
    const double u = static_cast<double>(step - plan_.warmup) / (plan_.Length() - plan_.warmup);
    const std::uint64_t cycle = CycleKey(event.cycle);
    if (HashUnit(engine_.seed, cycle, 0, kOverrunPop) >= overrunPopChance_ * (1 - u) * (1 - u)) return;
    overrunPopChance_ *= 0.5;
    // A pop from one cylinder of many stands out less against the others' steady firing.
    const double strength = kOverrunPopStrength * std::min(1.0, 2.0 / engine_.Cylinders());
    backfire_.Pop(FlowOfCylinder(0), t, strength, HashSigned(engine_.seed, cycle, 0, kPopShape));
    if (engine_.character != "burbly") return;
    const int crackles = 2 + static_cast<int>(3 * HashUnit(engine_.seed, cycle, 1, kCrackle));
    for (int i = 0; i < crackles; ++i) {
        const double delay = (30.0 + 60.0 * HashUnit(engine_.seed, cycle, 2 + i, kCrackle)) * kMs;
        backfire_.Pop(FlowOfCylinder(0), t + delay, 0.5 * strength, HashSigned(engine_.seed, cycle, 2 + i, kPopShape));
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
    const double cycleDegrees = engine_.CycleDegrees();
    for (std::size_t k = 0; k < engine_.fireDeg.size(); ++k) {
        const double sinceOpening = crank_.Angle() - engine_.fireDeg[k] - 340.0;
        const double phase = PositiveModulo(sinceOpening, cycleDegrees);
        if (phase >= 240.0) continue;
        const auto stroke = static_cast<std::int64_t>(std::floor(sinceOpening / cycleDegrees));
        const double draw =
            1.0 + kIntakeSpread * JitterAt(stroke) * HashSigned(engine_.seed, CycleKey(stroke), k, kIntakeDraw);
        gate += draw * std::sin(std::numbers::pi * phase / 240.0);
    }
    return gate;
}

// With two pipes, the first half of the cylinders feeds one and the rest the other, so the
// banks beat against each other once a cycle.
std::size_t EngineVoice::PipeOfCylinder(int cylinder) const {
    return static_cast<std::size_t>(cylinder * exhaust_.Pipes() / engine_.Cylinders());
}

PulseTrain& EngineVoice::FlowOfCylinder(int cylinder) { return flows_[PipeOfCylinder(cylinder)]; }

std::uint64_t EngineVoice::CycleKey(std::int64_t cycle) const {
    if (!plan_.IsLoop()) return static_cast<std::uint64_t>(cycle + (1 << 20));
    const std::int64_t m = cycle % plan_.loopCycles;
    return static_cast<std::uint64_t>(m < 0 ? m + plan_.loopCycles : m);
}

}  // namespace enginesynth
