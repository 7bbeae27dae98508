// The rising and the falling clip play the same engine speed at the same gauge reading: the game
// reads the rising clip's fraction played and the falling clip's fraction still to play, and
// starts either where that reading equals the current one, so a blip either way must not jump
// in pitch.
#include <gtest/gtest.h>

#include <cmath>

#include "SoundTestSupport.h"

namespace soundcheck {
namespace {

using enginesynth::EngineOfBike;
using enginesynth::kBikeCount;

TEST(SweepAgreement, AtEveryGaugeReadingTheRiseAndTheFallPlayTheSameSpeed) {
    for (int bike = 1; bike <= kBikeCount; ++bike) {
        SCOPED_TRACE(BikeName(bike));
        const CurveFile curves = ReadCurves(bike);
        const std::vector<double> up = curves.PerSample("up", ReadClip(bike, "up").frames);
        const std::vector<double> down = curves.PerSample("down", ReadClip(bike, "down").frames);
        const double limit = EngineOfBike(bike).limitRpm;
        for (int reading = 10; reading <= 90; reading += 5) {
            SCOPED_TRACE(reading);
            const double rising = up[static_cast<std::size_t>(std::lround(reading / 100.0 * (up.size() - 1)))];
            const double falling =
                down[static_cast<std::size_t>(std::lround((1 - reading / 100.0) * (down.size() - 1)))];
            // Within a fraction of a percent: the rounding of a sample and of the curve's rows.
            EXPECT_NEAR(rising, falling, 0.005 * limit);
        }
        // The speed at a reading grows with the reading, so the pitch follows the gauge.
        EXPECT_LT(up[up.size() / 4], up[up.size() / 2]);
        EXPECT_LT(up[up.size() / 2], up[3 * up.size() / 4]);
    }
}

}  // namespace
}  // namespace soundcheck
