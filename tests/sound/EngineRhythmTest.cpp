// The clips carry the engine speed and the firing pattern they claim: the pulses line up with
// the exported speed curves, and the idle's firings fall at the intervals of the engine layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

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
            std::cout << BikeName(bike) << " " << clip << " worst tracking error " << 100 * error << "%\n";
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
        {1, Family::T360}, {3, Family::T360}, {17, Family::T270}, {10, Family::T270}, {4, Family::V45},
        {38, Family::T180}, {5, Family::T270}, {13, Family::I4S}, {11, Family::I3}, {6, Family::I3},
        {31, Family::I4S}, {39, Family::T270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BikeName(c.bike));
        const auto& spec = EngineOfBike(c.bike);
        const std::vector<double> own = IdleIntervals(c.bike, spec.family);
        std::cout << BikeName(c.bike) << " idle intervals " << Text(own) << "\n";
        EXPECT_TRUE(IntervalsMatch(own, LayoutIntervals(spec.family, spec.CycleDegrees()), 10.0)) << Text(own);
        const std::vector<double> other = IdleIntervals(c.bike, c.other);
        EXPECT_FALSE(IntervalsMatch(other, LayoutIntervals(c.other, spec.CycleDegrees()), 10.0)) << Text(other);
    }
}

}  // namespace
}  // namespace soundcheck
