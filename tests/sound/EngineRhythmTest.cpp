// The clips carry the engine speed and the firing pattern they claim: the pulses line up with
// the exported speed curves, and the idle's firings fall at the intervals of the engine layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ClipAnalysis.h"
#include "SoundTestSupport.h"

namespace soundcheck {
namespace {

using enginesynth::EngineOfBike;
using enginesynth::Family;

TEST(EngineRhythm, PulsesTrackTheExportedSpeedWithinThreePercent) {
    for (int bike : kFamilyBikes) {
        SCOPED_TRACE(BikeName(bike));
        const double cycle = EngineOfBike(bike).CycleDegrees();
        const CurveFile curves = ReadCurves(bike);
        for (const char* clip : {"idle", "up", "down"}) {
            SCOPED_TRACE(clip);
            const WavData wav = ReadClip(bike, clip);
            const double error = WorstOrderTrackingError(wav.samples, curves.PerSample(clip, wav.frames), cycle);
            EXPECT_LE(error, 0.03);
        }
    }
}

TEST(EngineRhythm, ASpeedCurveFivePercentOffFailsTheTracking) {
    for (int bike : {1, 5, 11, 39}) {
        SCOPED_TRACE(BikeName(bike));
        const WavData wav = ReadClip(bike, "up");
        std::vector<double> rpm = ReadCurves(bike).PerSample("up", wav.frames);
        for (double& r : rpm) r *= 1.05;
        EXPECT_GT(WorstOrderTrackingError(wav.samples, rpm, EngineOfBike(bike).CycleDegrees()), 0.03);
    }
}

bool EvenFire(const enginesynth::EngineProfile& engine) {
    const double interval = engine.CycleDegrees() / engine.Cylinders();
    for (int k = 0; k < engine.Cylinders(); ++k)
        if (std::fabs(engine.fireDeg[static_cast<std::size_t>(k)] - k * interval) > 1e-9) return false;
    return engine.Cylinders() > 1;
}

double CycleSamples(const enginesynth::EngineProfile& engine, double rpm) { return engine.CycleSeconds(rpm) * kRate; }

// Without the crank angle: the envelope of a few cycles repeats at the engine cycle, and, on an
// even-fire engine, at every firing too. On the rev, an autocorrelation over three cycles only
// measures one period while the speed holds nearly still over them, so the windows where the
// sweep changes the speed by more than a tenth are left out (the lower half of the rise of a
// slow-turning engine, where three cycles are long and the rev climbs fast); order tracking
// covers those.
TEST(EngineRhythm, TheEnvelopeRepeatsAtTheCycleOfTheIdleAndOfTheRevWhereItsSpeedHoldsOverAWindow) {
    for (int bike : kFamilyBikes) {
        SCOPED_TRACE(BikeName(bike));
        const auto& engine = EngineOfBike(bike);
        const WavData idle = ReadClip(bike, "idle");
        const std::vector<double> idleEnv = Envelope(idle.samples);
        const double cycle = CycleSamples(engine, engine.idleRpm);
        const auto window = static_cast<std::size_t>(3 * cycle);
        for (std::size_t begin = 0; begin + window <= idleEnv.size(); begin += idleEnv.size() / 3) {
            EXPECT_NEAR(EnvelopePeriod(idleEnv, begin, window, cycle) / cycle, 1.0, 0.03) << "idle at " << begin;
            const double firing = cycle / engine.Cylinders();
            if (EvenFire(engine)) {
                EXPECT_NEAR(EnvelopePeriod(idleEnv, begin, window, firing) / firing, 1.0, 0.03);
            }
        }

        const WavData up = ReadClip(bike, "up");
        const std::vector<double> upEnv = Envelope(up.samples);
        const std::vector<double> rpm = ReadCurves(bike).PerSample("up", up.frames);
        double lastEstimate = 0;
        int windows = 0;
        const auto hop = static_cast<std::size_t>(0.05 * kRate);
        for (auto begin = static_cast<std::size_t>(0.5 * kRate); begin < upEnv.size(); begin += hop) {
            const auto length = static_cast<std::size_t>(3 * CycleSamples(engine, rpm[begin]));
            if (begin + length > upEnv.size()) break;
            if (rpm[begin + length] > 1.1 * rpm[begin]) continue;
            ++windows;
            const double centre = CycleSamples(engine, rpm[begin + length / 2]);
            const double period = EnvelopePeriod(upEnv, begin, length, centre);
            EXPECT_NEAR(period / centre, 1.0, 0.03) << "up at " << begin;
            const double estimate = 60.0 * (engine.strokes / 2.0) * kRate / period;
            EXPECT_GE(estimate, 0.98 * lastEstimate) << "the estimated speed falls back at " << begin;
            lastEstimate = std::max(lastEstimate, estimate);
        }
        EXPECT_GE(windows * hop, up.samples.size() / 3) << "the check covers the upper part of the rise";
    }
}

std::vector<double> LayoutIntervals(Family family, double cycle) {
    const std::vector<double> fire = enginesynth::FiringOffsets(family);
    std::vector<double> intervals;
    for (std::size_t i = 0; i < fire.size(); ++i)
        intervals.push_back((i + 1 < fire.size() ? fire[i + 1] : fire[0] + cycle) - fire[i]);
    return intervals;
}

std::vector<double> IdleIntervals(int bike, Family layout) {
    const double cycle = EngineOfBike(bike).CycleDegrees();
    const std::vector<double> expected = LayoutIntervals(layout, cycle);
    const double spacing = 0.6 * *std::min_element(expected.begin(), expected.end());
    const WavData wav = ReadClip(bike, "idle");
    return FiringIntervals(wav.samples, ReadCurves(bike).PerSample("idle", wav.frames), cycle,
                           static_cast<int>(expected.size()), spacing);
}

std::string Text(const std::vector<double>& v) {
    std::string s;
    for (double d : v) s += std::to_string(static_cast<int>(std::lround(d))) + " ";
    return s;
}

TEST(EngineRhythm, IdleFiresAtTheIntervalsOfItsLayoutAndNotAtAnotherFamilysIntervals) {
    struct Case {
        int bike;
        Family other;  // a layout with different intervals that the clip must not match
    };
    const Case cases[] = {
        {1, Family::T360}, {3, Family::T360},  {17, Family::T270}, {10, Family::T270},
        {4, Family::V45},  {38, Family::T180}, {5, Family::T270},  {13, Family::I4S},
        {11, Family::I3},  {6, Family::I3},    {31, Family::I4S},  {39, Family::T270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BikeName(c.bike));
        const auto& engine = EngineOfBike(c.bike);
        const std::vector<double> own = IdleIntervals(c.bike, engine.family);
        EXPECT_TRUE(IntervalsMatch(own, LayoutIntervals(engine.family, engine.CycleDegrees()), 10.0)) << Text(own);
        const std::vector<double> other = IdleIntervals(c.bike, c.other);
        EXPECT_FALSE(IntervalsMatch(other, LayoutIntervals(c.other, engine.CycleDegrees()), 10.0)) << Text(other);
    }
}

}  // namespace
}  // namespace soundcheck
