// How quickly the engine answers the throttle, read off the speed tables of the clips the game
// plays. The game's gauge is the rising clip's share played, or the falling clip's share still to
// play; below 10 it reads idle. The range runs from the rising clip's first speed, idle, to its
// last, the limit.
#include <gtest/gtest.h>

#include "ClipAnalysis.h"
#include "SoundTestSupport.h"

namespace soundcheck {
namespace {

using enginesynth::kBikeCount;

constexpr double kTapSeconds = 0.25;
// The game reads the clip's position a frame late, and a release reaches the engine a frame later.
constexpr double kLatencySeconds = 2.0 / 60.0;

struct Sweep {
    std::vector<double> up, down;  // the speed at every sample
    double idle = 0, limit = 0;

    double Range() const { return limit - idle; }
};

Sweep ReadSweep(int bike) {
    const CurveFile curves = ReadCurves(bike);
    Sweep sweep;
    sweep.up = curves.PerSample("up", ReadClip(bike, "up").frames);
    sweep.down = curves.PerSample("down", ReadClip(bike, "down").frames);
    sweep.idle = sweep.up.front();
    sweep.limit = sweep.up.back();
    return sweep;
}

// Seconds into a clip until its speed first passes `rpm` in its own direction; the whole clip
// when it never does.
double SecondsUntil(const std::vector<double>& rpm, double target, bool rising) {
    std::size_t n = 0;
    while (n < rpm.size() && (rising ? rpm[n] < target : rpm[n] > target)) ++n;
    return static_cast<double>(n) / kRate;
}

TEST(ThrottleResponse, APressLeavesTheDeadZoneAndGainsATenthOfTheRangeWithinAQuarterSecondTap) {
    for (int bike = 1; bike <= kBikeCount; ++bike) {
        SCOPED_TRACE(BikeName(bike));
        const Sweep sweep = ReadSweep(bike);
        const double deadZoneSeconds = 0.1 * static_cast<double>(sweep.up.size()) / kRate;
        EXPECT_LE(deadZoneSeconds + kLatencySeconds, kTapSeconds)
            << "a tap released before the gauge reads 10 drops straight back to idle";
        EXPECT_LE(SecondsUntil(sweep.up, sweep.idle + 0.1 * sweep.Range(), true), kTapSeconds);
    }
}

TEST(ThrottleResponse, AReleaseFromTheCutOffLosesATenthOfTheRangeWithinPointThreeSeconds) {
    for (int bike = 1; bike <= kBikeCount; ++bike) {
        SCOPED_TRACE(BikeName(bike));
        const Sweep sweep = ReadSweep(bike);
        // Released at the cut-off, the gauge reads 100 and the falling clip starts at its beginning.
        EXPECT_LE(SecondsUntil(sweep.down, sweep.limit - 0.1 * sweep.Range(), false), 0.3);
    }
}

}  // namespace
}  // namespace soundcheck
