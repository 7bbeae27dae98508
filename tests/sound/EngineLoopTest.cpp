// "idle" and "corte" loop without a click: the seam is no bigger a step than the clip's own,
// carries no burst of energy, and the loop spans whole engine cycles.
#include <gtest/gtest.h>

#include <cmath>

#include "BikeClips.h"
#include "ClipAnalysis.h"
#include "SoundTestSupport.h"

namespace soundcheck {
namespace {

using enginesynth::EngineOfBike;
using enginesynth::kBikeCount;

TEST(EngineLoop, IdleAndCorteJoinThemselvesWithoutAClickAndSpanWholeCycles) {
    for (int bike = 1; bike <= kBikeCount; ++bike) {
        SCOPED_TRACE(BikeName(bike));
        const double cycle = EngineOfBike(bike).CycleDegrees();
        const CurveFile curves = ReadCurves(bike);
        for (const char* clip : {"idle", "corte"}) {
            SCOPED_TRACE(clip);
            const WavData wav = ReadClip(bike, clip);
            const SeamReport seam = MeasureSeam(wav.samples);
            // The jump from the last sample to the first is judged against the clip's own steps,
            // so a rough clip may have a larger seam than a smooth one.
            EXPECT_LE(seam.seamStep, seam.stepPercentile);
            EXPECT_LE(seam.seamEnergyRatio, 2.0);
            // One sample more than the clip has, so that the angle includes the step from the last
            // sample back to the first. PerSample holds the final speed if the curve has no row
            // that far.
            const std::vector<double> angle = CrankAngle(curves.PerSample(clip, wav.frames + 1));
            const double cycles = angle.back() / cycle;
            // The distance to the nearest whole number: 12.004 cycles pass and 12.3 fail. A part
            // cycle left over would break the firing rhythm each time the loop restarts.
            EXPECT_NEAR(cycles, std::round(cycles), 0.01);
        }
    }
}

TEST(EngineLoop, IdleFirstAndLastCyclesAreAsLoudAsTheRest) {
    for (int bike = 1; bike <= kBikeCount; ++bike) {
        SCOPED_TRACE(BikeName(bike));
        const auto& engine = EngineOfBike(bike);
        // The two-stroke's idle misfires at random (its ring-ding), so its cycles are taken four
        // at a time.
        const double span = engine.CycleDegrees() * (engine.strokes == 2 ? 4 : 1);
        const WavData wav = ReadClip(bike, "idle");
        const std::vector<double> rms = CycleRms(wav.samples, ReadCurves(bike).PerSample("idle", wav.frames), span);
        // The median is hardly moved by a few odd cycles, so the two at the seam are compared with
        // a typical one.
        const double median = Median(rms);
        // Within 1.5 dB is about 0.84 to 1.19 times the median. A fade at either end of the clip
        // would show here, and would be heard as a dip on every pass of the loop.
        EXPECT_NEAR(Db(rms.front() / median), 0.0, 1.5);
        EXPECT_NEAR(Db(rms.back() / median), 0.0, 1.5);
    }
}

TEST(EngineLoop, TheLastTwoPeriodsOfTheWarmUpRenderAgree) {
    for (int bike : kFamilyBikes) {
        SCOPED_TRACE(BikeName(bike));
        // Rendered afresh in memory, because the mismatch is a figure of the render and can't be
        // read from the WAV files.
        const enginesynth::BikeClips sound = enginesynth::RenderBikeClips(EngineOfBike(bike));
        EXPECT_LE(sound.Clip(enginesynth::ClipKind::Idle).loopMismatch, 1e-3);
        EXPECT_LE(sound.Clip(enginesynth::ClipKind::Corte).loopMismatch, 1e-3);
    }
}

TEST(EngineLoop, CorteBouncesOffTheLimiterWithQuietCutsAndBurstsNearTheLimit) {
    for (int bike = 1; bike <= kBikeCount; ++bike) {
        SCOPED_TRACE(BikeName(bike));
        const WavData wav = ReadClip(bike, "corte");
        const BounceReport bounce = MeasureBounce(wav.samples);
        // Between 5 and about 17 bounces a second.
        EXPECT_GE(bounce.periodSeconds, 0.060);
        EXPECT_LE(bounce.periodSeconds, 0.200);
        EXPECT_GE(bounce.quietFraction, 0.25);
        EXPECT_LE(bounce.quietFraction, 0.60);
        const double limit = EngineOfBike(bike).limitRpm;
        const CurveFile curves = ReadCurves(bike);
        // Checking the rows is enough: PerSample interpolates linearly, so no sample between two
        // rows lies outside their speeds. A limit of 10000 rpm allows 9200 to 10100.
        for (const auto& [sample, rpm] : curves.Rows("corte")) {
            ASSERT_GE(rpm, 0.92 * limit) << "at sample " << sample;
            ASSERT_LE(rpm, 1.01 * limit) << "at sample " << sample;
        }
    }
}

}  // namespace
}  // namespace soundcheck
