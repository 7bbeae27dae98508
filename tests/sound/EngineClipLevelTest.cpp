// Every bike's clips, as the build wrote them: format, length, level and speed curves.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "ClipAnalysis.h"
#include "SoundTestSupport.h"

namespace soundcheck {
namespace {

using enginesynth::EngineOfBike;
using enginesynth::kBikeCount;

// One 16-bit step is allowed on top of -1 dB (10^(-1/20) is about 0.8913), because rounding a
// sample to PCM can lift the peak slightly past the exact limit.
constexpr double kMinusOneDb = 0.8913 + 1.0 / 32768;
constexpr const char* kClips[] = {"idle", "up", "down", "corte"};

// Every check is an EXPECT, so one bad clip reports all its problems at once. The messages don't
// name the clip, so callers set a SCOPED_TRACE first.
void ExpectUsableFormat(const WavData& wav) {
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // A plain 44-byte header and the samples, nothing missing or left over.
    EXPECT_EQ(wav.fileBytes, 44u + 2u * static_cast<std::uintmax_t>(wav.frames));
    const Level level = MeasureLevel(wav.samples);
    EXPECT_TRUE(level.finite);
    EXPECT_LE(level.peak, kMinusOneDb);
    EXPECT_FALSE(level.consecutiveFullScale);
    // The mean is the clip's constant offset. A large one would click whenever playback starts or
    // stops; 0.005 of full scale is about 164 steps of 16 bits.
    EXPECT_LE(std::fabs(level.mean), 0.005);
}

TEST(EngineClipLevel, EveryClipIsMono16BitAtMinusOneDbPeakAndTheOneShotsHaveTheTableLengths) {
    for (int bike = 1; bike <= kBikeCount; ++bike) {
        SCOPED_TRACE(BikeName(bike));
        for (const char* clip : kClips) {
            SCOPED_TRACE(clip);
            ExpectUsableFormat(ReadClip(bike, clip));
        }
        // A table length of 2.5 s must give 110250 frames, with one frame of slack for rounding.
        // Only the rise and the fall have a length in the table; the loops are sized by whole
        // engine cycles.
        EXPECT_NEAR(ReadClip(bike, "up").frames, std::lround(EngineOfBike(bike).upSeconds * 44100), 1);
        EXPECT_NEAR(ReadClip(bike, "down").frames, std::lround(EngineOfBike(bike).downSeconds * 44100), 1);
    }
}

TEST(EngineClipLevel, CorteSitsAtMinusSixteenDbIdleWellBelowItAndTheFallBelowTheRise) {
    std::vector<double> corteDb;
    for (int bike = 1; bike <= kBikeCount; ++bike)
        corteDb.push_back(Db(MeasureLevel(ReadClip(bike, "corte").samples).rms));
    // The median needs every bike's level, hence the separate loop before the checks.
    const double median = Median(corteDb);
    for (int bike = 1; bike <= kBikeCount; ++bike) {
        SCOPED_TRACE(BikeName(bike));
        const double corte = corteDb[static_cast<std::size_t>(bike - 1)];
        EXPECT_NEAR(corte, -16.0, 3.0);
        // This keeps the bikes close to each other as well as to the target. With a median of -14
        // dB, a bike at -18 dB passes the check above but fails here, being 4 dB away.
        EXPECT_NEAR(corte, median, 3.0);
        // Positive when the idle is the quieter one: corte at -16 dB and idle at -28 dB give 12,
        // inside the 8 to 18 allowed.
        const double idleBelow = corte - Db(MeasureLevel(ReadClip(bike, "idle").samples).rms);
        EXPECT_GE(idleBelow, 8.0);
        EXPECT_LE(idleBelow, 18.0);
        EXPECT_LT(MeasureLevel(ReadClip(bike, "down").samples).rms, MeasureLevel(ReadClip(bike, "up").samples).rms);
    }
}

// The game switches from idle to the rise and from the fall to idle.
TEST(EngineClipLevel, TheRiseStartsAndTheFallEndsNearTheIdleLevel) {
    for (int bike = 1; bike <= kBikeCount; ++bike) {
        SCOPED_TRACE(BikeName(bike));
        const WavData idle = ReadClip(bike, "idle"), up = ReadClip(bike, "up"), down = ReadClip(bike, "down");
        const double idleRms = MeasureLevel(idle.samples).rms;
        // The first 4410 samples are a tenth of a second. Within 6 dB means between about half and
        // twice the idle's RMS, so the switch makes no obvious jump in loudness.
        EXPECT_NEAR(Db(Rms(up.samples, 0, 4410) / idleRms), 0.0, 6.0);
        // The last tenth of the clip, whatever its length: 44100 samples are measured from 39690
        // on.
        EXPECT_NEAR(Db(Rms(down.samples, down.samples.size() * 9 / 10, down.samples.size()) / idleRms), 0.0, 6.0);
    }
}

// The game reads the engine speed from the playback position and snaps at 90% of the clip.
TEST(EngineClipLevel, RiseAndFallCurvesAreStrictlyMonotonicAndNearTheirEndByNinetyPercent) {
    for (int bike = 1; bike <= kBikeCount; ++bike) {
        SCOPED_TRACE(BikeName(bike));
        const auto& engine = EngineOfBike(bike);
        const CurveFile curves = ReadCurves(bike);
        const double span = engine.limitRpm - engine.idleRpm;
        for (const char* clip : {"up", "down"}) {
            SCOPED_TRACE(clip);
            const auto frames = ReadClip(bike, clip).frames;
            const std::vector<double> rpm = curves.PerSample(clip, frames);
            // The conversion to std::string makes this compare text; two plain char pointers would
            // compare addresses.
            const bool rising = std::string(clip) == "up";
            const auto& rows = curves.Rows(clip);
            // PerSample holds the last speed past the final row, so a curve that ended early would
            // leave a flat tail that the row checks below can't see.
            EXPECT_EQ(rows.back().first, frames - 1);
            // Equal neighbours fail too, since a flat stretch would give one speed for several
            // playback positions. The ASSERT ends the test at the first bad row.
            for (std::size_t i = 1; i < rows.size(); ++i)
                ASSERT_TRUE(rising ? rows[i].second > rows[i - 1].second : rows[i].second < rows[i - 1].second)
                    << "at sample " << rows[i].first;
            // With an idle of 1000 and a limit of 11000 rpm, the rise must have reached 10670 here
            // and the fall must be down to 1300.
            const double atNinety = rpm[static_cast<std::size_t>(0.9 * static_cast<double>(frames))];
            if (rising) {
                EXPECT_NEAR(rows.front().second, engine.idleRpm, 1.0);
                EXPECT_GE(atNinety, 0.97 * engine.limitRpm);
            } else {
                EXPECT_NEAR(rows.front().second, engine.limitRpm, 1.0);
                EXPECT_LE(atNinety, engine.idleRpm + 0.03 * span);
            }
        }
    }
}

TEST(EngineClipLevel, EffectsAreUsableShortSounds) {
    for (const char* name : {"explosion", "turbo", "pipoco", "pipoco2", "money"}) {
        SCOPED_TRACE(name);
        const WavData wav = ReadWav(kAssets / "sounds" / "effects" / (std::string(name) + ".wav"));
        ExpectUsableFormat(wav);
        EXPECT_GT(MeasureLevel(wav.samples).peak, 0.5);
        // Longer than a quarter of a second and shorter than three; the frame counts mean seconds
        // because the format check expects 44100 Hz.
        EXPECT_GT(wav.frames, 44100 / 4);
        EXPECT_LT(wav.frames, 44100 * 3);
    }
}

}  // namespace
}  // namespace soundcheck
