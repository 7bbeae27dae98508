#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "Backfire.h"
#include "Biquad.h"
#include "DcBlocker.h"
#include "EngineProfile.h"
#include "Exhaust.h"
#include "FamilyPreset.h"
#include "Hash.h"
#include "PulseTrain.h"

namespace enginesynth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr std::uint32_t kEffectSeed = 0xEFFEC7u;

std::vector<float> Silence(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0f);
}

double Seconds(std::size_t n) { return static_cast<double>(n) / kSampleRate; }

// Each noise layer passes its own purpose number, which keeps it from sharing noise with another
// layer. A new layer needs a number not yet used here, counting those passed straight to the hash
// functions.
double White(std::size_t n, std::uint32_t purpose) { return HashSigned(kEffectSeed, n, 0, purpose); }

// Rises within attack seconds and decays with time constant decay; 0 before it starts.
double Strike(double t, double attack, double decay) {
    // Callers pass t minus a start time, so t can be negative, where the first exponential would
    // blow up. The peak stays under 1: with attack 0.003 and decay 0.5 it is about 0.96, reached
    // near 15 ms.
    return t < 0 ? 0.0 : (1.0 - std::exp(-t / attack)) * std::exp(-t / decay);
}

// A sharp crack, a low boom that sags in pitch, a long rumble and falling debris.
std::vector<float> Explosion() {
    std::vector<float> out = Silence(2.6);
    Biquad crackBand = Biquad::HighPass(800, 0.7);
    Biquad rumbleA = Biquad::LowPass(250, 0.707), rumbleB = Biquad::LowPass(250, 0.707);
    Biquad debrisBand = Biquad::HighPass(1500, 0.7);
    DcBlocker dcBlocker;
    double boomPhase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = Seconds(n);
        const double crack = 2.0 * crackBand.Process(White(n, 1) * std::exp(-t / 0.012));
        // The pitch changes with time, so phase is accumulated sample by sample; sin(frequency *
        // t) would bend the pitch wrongly. It falls from 98 Hz at the start to about 54 Hz at 0.4
        // s and settles towards 28 Hz.
        boomPhase += kTwoPi * (28.0 + 70.0 * std::exp(-t / 0.4)) / kSampleRate;
        const double boom = 0.9 * std::sin(boomPhase) * Strike(t, 0.003, 0.5);
        // Two low-passes in series cut more steeply than one. They leave little of the white
        // noise, hence the gain of 10.
        const double rumble = 10.0 * rumbleB.Process(rumbleA.Process(White(n, 2))) * Strike(t, 0.02, 0.9);
        double debris = 0;
        for (int i = 0; i < 24; ++i) {
            // The hash depends on i and not on n, so each of the 24 hits keeps its time for the
            // whole clip. The power crowds them towards the start: a draw of 0.5 lands at about
            // 0.66 s, not at the midpoint of 0.95 s.
            const double at = 0.1 + 1.7 * std::pow(HashUnit(kEffectSeed, i, 0, 3), 1.6);
            debris += 0.6 * HashUnit(kEffectSeed, i, 1, 3) * Strike(t - at, 0.0003, 0.004);
        }
        out[n] =
            static_cast<float>(dcBlocker.Process(crack + boom + rumble + debrisBand.Process(debris * White(n, 4))));
    }
    return out;
}

// The blow-off valve venting: a falling band of rushing air with a flutter, and a faint whistle.
std::vector<float> Turbo() {
    std::vector<float> out = Silence(0.8);
    Biquad rush = Biquad::BandPass(6000, 1.2);
    double whistlePhase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = Seconds(n);
        // Retuning every 32 samples saves working out new coefficients for each one. The centre
        // falls from 6000 Hz, matching the constructor, to about 3790 Hz at 0.15 s.
        if (n % 32 == 0) rush.SetBandPass(2500 + 3500 * std::exp(-t / 0.15), 1.2);
        const double flutter = 1.0 + 0.35 * std::sin(kTwoPi * 22.0 * t);
        const double air = 2.5 * rush.Process(White(n, 5)) * flutter * Strike(t, 0.008, 0.22);
        whistlePhase += kTwoPi * (3000 + 2500 * std::exp(-t / 0.2)) / kSampleRate;
        const double whistle = 0.08 * std::sin(whistlePhase) * Strike(t, 0.01, 0.15);
        out[n] = static_cast<float>(air + whistle);
    }
    return out;
}

// One pop to queue: its time in seconds from the clip's start and its relative strength.
struct Bang {
    double at;
    double strength;
};

// Pops through a sport exhaust, the same way the engines pop on overrun.
std::vector<float> Pops(double seconds, const std::vector<Bang>& bangs) {
    std::vector<float> out = Silence(seconds);
    const FamilyPreset& preset = PresetOf(Family::I4S);
    PulseTrain flow;
    Backfire backfire(kEffectSeed);
    Exhaust exhaust(preset);
    Biquad toneA = Biquad::LowPass(3500, 0.707), toneB = Biquad::LowPass(3500, 0.707);
    DcBlocker dcBlocker;
    // Every pop is queued before rendering starts, at a time converted from seconds to fractional
    // samples.
    for (std::size_t i = 0; i < bangs.size(); ++i)
        backfire.Pop(flow, bangs[i].at * kSampleRate, bangs[i].strength, HashSigned(kEffectSeed, i, 0, 6));
    double lastFlow = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double f = flow.FlowAt(static_cast<double>(n));
        // Mixes the flow with its rate of change per second, in the same proportions as the engine
        // voice, so the pops get the same brightness. The noise period of 1 << 22 samples is about
        // 95 seconds, far longer than these clips, so the noise does not repeat.
        const double ports = 0.6 * f + 0.4 * (f - lastFlow) * kSampleRate / 2000.0 +
                             backfire.NoiseAt(static_cast<std::int64_t>(n), 1 << 22);
        lastFlow = f;
        out[n] = static_cast<float>(dcBlocker.Process(toneB.Process(toneA.Process(exhaust.Process({ports})))));
    }
    return out;
}

// One bang and a trail of crackles.
std::vector<float> Pipoco() {
    std::vector<Bang> bangs{{0.01, 1.0}};
    // The crackles fall between 0.07 and 0.37 s at strengths of 0.25 to 0.45, which leaves time
    // for the last to ring out before the clip ends at 0.5 s.
    for (int i = 0; i < 4; ++i)
        bangs.push_back({0.07 + 0.3 * HashUnit(kEffectSeed, i, 0, 7), 0.25 + 0.2 * HashUnit(kEffectSeed, i, 1, 7)});
    return Pops(0.5, bangs);
}

// A double bang.
std::vector<float> Pipoco2() { return Pops(0.45, {{0.01, 1.0}, {0.125, 0.8}, {0.26, 0.25}}); }

// Sums five partials that are not all whole multiples of the fundamental, which sounds metallic;
// the higher ones are weaker and die sooner. The top partial is 5.4 times the fundamental, so a
// fundamental above about 4080 Hz would pass half the sample rate and alias.
double Bell(double t, double fundamental) {
    constexpr double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.40};
    constexpr double levels[] = {1.0, 0.5, 0.45, 0.25, 0.2};
    constexpr double decays[] = {0.6, 0.4, 0.3, 0.2, 0.15};
    double v = 0;
    for (int i = 0; i < 5; ++i) {
        // Two slightly detuned strings per partial give the ring its shimmer.
        const double f = fundamental * ratios[i];
        // The pair lies 1.4 Hz apart, so it beats about every 0.7 s, its level swinging between
        // 1.6 and 0.4.
        const double partial = std::sin(kTwoPi * (f - 0.7) * t) + 0.6 * std::sin(kTwoPi * (f + 0.7) * t);
        v += 0.6 * levels[i] * partial * Strike(t, 0.001, decays[i]);
    }
    return v;
}

// A register's "ka-ching": the key's click, the drawer's clack, a two-tone bell, some coins.
std::vector<float> Money() {
    std::vector<float> out = Silence(1.1);
    Biquad clickBand = Biquad::HighPass(2000, 0.7);
    Biquad clackBand = Biquad::BandPass(1200, 2.0);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = Seconds(n);
        const double click = clickBand.Process(White(n, 8) * Strike(t, 0.0002, 0.003));
        const double clack = 2.0 * clackBand.Process(White(n, 9) * Strike(t - 0.06, 0.0005, 0.01));
        // The second bell enters 30 ms after the first. Strike would silence both before their
        // start anyway; the tests spare the sines.
        const double bell = 0.5 * (t > 0.09 ? Bell(t - 0.09, 2093) : 0) + 0.4 * (t > 0.12 ? Bell(t - 0.12, 2637) : 0);
        double coins = 0;
        for (int i = 0; i < 5; ++i) {
            const double at = 0.2 + 0.4 * HashUnit(kEffectSeed, i, 0, 10);
            const double f = 5000 + 2000 * HashUnit(kEffectSeed, i, 1, 10);
            // Timing the sine from the coin's own start makes it begin at phase zero, without a
            // click.
            if (t > at) coins += 0.06 * std::sin(kTwoPi * f * (t - at)) * Strike(t - at, 0.0005, 0.02);
        }
        out[n] = static_cast<float>(click + clack + bell + coins);
    }
    return out;
}

// The interface's sounds: short and soft, and each ends in silence, since a tail that the clip's
// end cut off would click.

// A ramp from 0 to 1 as x goes from 0 to 1, flat at both ends, so that nothing clicks in or out.
double Ease(double x) { return std::pow(std::sin(0.5 * std::numbers::pi * std::clamp(x, 0.0, 1.0)), 2); }

// 0 before `t` reaches 0, then up over `attack`, held for `hold`, and down over `release`.
double Gate(double t, double attack, double hold, double release) {
    if (t < 0 || t >= attack + hold + release) return 0;
    if (t < attack) return Ease(t / attack);
    if (t < attack + hold) return 1;
    return Ease(1.0 - (t - attack - hold) / release);
}

// Fades the last `seconds` out, so that a tail the clip's end cuts ends in silence.
void FadeOut(std::vector<float>& out, double seconds) {
    const std::size_t fade = std::min(out.size(), static_cast<std::size_t>(std::lround(seconds * kSampleRate)));
    for (std::size_t i = 0; i < fade; ++i)
        out[out.size() - 1 - i] *= static_cast<float>(Ease(static_cast<double>(i) / static_cast<double>(fade)));
}

// A soft tick: a knock of two damped tones a sixth apart, with a breath of air at its very start.
std::vector<float> Tap() {
    std::vector<float> out = Silence(0.09);
    Biquad air = Biquad::BandPass(3200, 1.0);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = Seconds(n);
        const double knock = std::sin(kTwoPi * 1760 * t) * Strike(t, 0.0004, 0.007) +
                             0.6 * std::sin(kTwoPi * 1050 * t) * Strike(t, 0.0006, 0.011);
        const double breath = 0.8 * air.Process(White(n, 11)) * Strike(t, 0.0002, 0.0015);
        out[n] = static_cast<float>(knock + breath);
    }
    FadeOut(out, 0.02);
    return out;
}

// A low, short "uh-uh": two soft notes, the second a fourth below the first, rounded square
// waves whose buzz a low-pass keeps dull.
std::vector<float> Refusal() {
    struct Note {
        double at, hz, hold;
    };
    constexpr Note kNotes[] = {{0.0, 220, 0.06}, {0.14, 165, 0.09}};
    std::vector<float> out = Silence(0.34);
    Biquad dullA = Biquad::LowPass(1100, 0.707), dullB = Biquad::LowPass(1100, 0.707);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = Seconds(n);
        double v = 0;
        for (const Note& note : kNotes) {
            const double u = t - note.at, phase = kTwoPi * note.hz * u;
            const double tone = std::tanh(1.8 * std::sin(phase)) + 0.2 * std::sin(2 * phase);
            v += tone * Gate(u, 0.006, note.hold, 0.06) * std::exp(-u / 0.15);
        }
        out[n] = static_cast<float>(dullB.Process(dullA.Process(v)));
    }
    return out;
}

// A soft whoosh whose band sweeps from `fromHz` to `toHz`, under two quick bell notes: up for a
// popup that opens, down for one that closes.
std::vector<float> PopupSwish(double fromHz, double toHz, double firstNoteHz, double secondNoteHz) {
    std::vector<float> out = Silence(0.32);
    Biquad band = Biquad::BandPass(fromHz, 2.0);
    constexpr double kSweep = 0.2;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = Seconds(n);
        if (n % 32 == 0) band.SetBandPass(fromHz * std::pow(toHz / fromHz, std::min(t / kSweep, 1.0)), 2.0);
        const double whoosh = 1.5 * band.Process(White(n, 12)) * Gate(t, 0.07, 0.02, 0.13);
        double bell = 0;
        for (const auto& [at, hz] : {std::pair{0.03, firstNoteHz}, std::pair{0.1, secondNoteHz}}) {
            const double u = t - at;
            if (u > 0)
                bell += (std::sin(kTwoPi * hz * u) + 0.25 * std::sin(kTwoPi * 2 * hz * u)) * Strike(u, 0.002, 0.07);
        }
        out[n] = static_cast<float>(whoosh + 0.5 * bell);
    }
    FadeOut(out, 0.06);
    return out;
}

// A light swish of paper: airy noise falling in pitch, quick to rise and a little slower to go.
std::vector<float> Page() {
    std::vector<float> out = Silence(0.18);
    Biquad band = Biquad::BandPass(4500, 1.2);
    Biquad lowCut = Biquad::HighPass(900, 0.707), highCut = Biquad::LowPass(6000, 0.707);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = Seconds(n);
        if (n % 32 == 0) band.SetBandPass(4500 * std::pow(1800.0 / 4500.0, t / 0.16), 1.2);
        const double air = highCut.Process(lowCut.Process(band.Process(White(n, 13))));
        out[n] = static_cast<float>(air * Gate(t, 0.035, 0.01, 0.13));
    }
    return out;
}

}  // namespace

const std::vector<std::string>& EffectNames() {
    static const std::vector<std::string> names{"explosion", "turbo",   "pipoco",    "pipoco2",    "money",
                                                "tap",       "refusal", "popupOpen", "popupClose", "page"};
    return names;
}

Effect RenderEffect(const std::string& name) {
    if (name == "explosion") return {name, Explosion()};
    if (name == "turbo") return {name, Turbo()};
    if (name == "pipoco") return {name, Pipoco()};
    if (name == "pipoco2") return {name, Pipoco2()};
    if (name == "money") return {name, Money()};
    if (name == "tap") return {name, Tap()};
    if (name == "refusal") return {name, Refusal()};
    if (name == "popupOpen") return {name, PopupSwish(700, 2600, 660, 880)};
    if (name == "popupClose") return {name, PopupSwish(2600, 700, 880, 660)};
    if (name == "page") return {name, Page()};
    throw std::invalid_argument("no effect named " + name);
}

}  // namespace enginesynth
