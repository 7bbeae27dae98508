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

// Reads the built sound files back and holds them to one format and to limits on level, length and
// engine speed. ExpectUsableFormat is the check that clips and effects share; the other tests
// measure loudness, speed curves or pitch. Each test reads its files afresh, so none depends on
// another having run, and the traces name the bike, clip or effect that failed. The limit here is
// -1 dB as a fraction of full scale, 10^(-1/20) = 0.8913, plus one 16-bit step so that rounding to
// PCM does not fail a clip.
constexpr double kMinusOneDb = 0.8913 + 1.0 / 32768;
constexpr const char* kClips[] = {"idle", "up", "down", "corte"};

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
    EXPECT_LE(std::fabs(level.mean), 0.005);
}

TEST(EngineClipLevel, EveryClipIsMono16BitAtMinusOneDbPeakAndTheOneShotsHaveTheTableLengths) {
    for (int bike = 1; bike <= kBikeCount; ++bike) {
        SCOPED_TRACE(BikeName(bike));
        for (const char* clip : kClips) {
            SCOPED_TRACE(clip);
            ExpectUsableFormat(ReadClip(bike, clip));
        }
        // One frame of slack covers rounding seconds to samples: 1.5 s gives 66150 frames, so
        // 66149 to 66151 pass.
        EXPECT_NEAR(ReadClip(bike, "up").frames, std::lround(EngineOfBike(bike).upSeconds * 44100), 1);
        EXPECT_NEAR(ReadClip(bike, "down").frames, std::lround(EngineOfBike(bike).downSeconds * 44100), 1);
    }
}

TEST(EngineClipLevel, CorteSitsAtMinusSixteenDbIdleWellBelowItAndTheFallBelowTheRise) {
    std::vector<double> corteDb;
    for (int bike = 1; bike <= kBikeCount; ++bike)
        corteDb.push_back(Db(MeasureLevel(ReadClip(bike, "corte").samples).rms));
    // The median needs every bike's level first, hence two loops. It keeps the bikes alike: with a
    // median of -18 dB, a corte at -13 passes the fixed range but fails this one.
    const double median = Median(corteDb);
    for (int bike = 1; bike <= kBikeCount; ++bike) {
        SCOPED_TRACE(BikeName(bike));
        const double corte = corteDb[static_cast<std::size_t>(bike - 1)];
        EXPECT_NEAR(corte, -16.0, 3.0);
        EXPECT_NEAR(corte, median, 3.0);
        // A difference in dB is a ratio of levels: with corte at -16, idle must lie between -34
        // and -24.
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
        EXPECT_NEAR(Db(Rms(up.samples, 0, 4410) / idleRms), 0.0, 6.0);
        // The last tenth of the fall, whatever its length. Multiplying before dividing matters in
        // integers, as 9 / 10 alone would be 0.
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
            const bool rising = std::string(clip) == "up";
            const auto& rows = curves.Rows(clip);
            // Samples count from 0, so the curve's last row must sit on the clip's last sample to
            // cover all of it.
            EXPECT_EQ(rows.back().first, frames - 1);
            // Strict comparison: two equal neighbouring speeds fail too, since one speed would
            // then match two positions. The ASSERT ends the whole test at the first bad row.
            for (std::size_t i = 1; i < rows.size(); ++i)
                ASSERT_TRUE(rising ? rows[i].second > rows[i - 1].second : rows[i].second < rows[i - 1].second)
                    << "at sample " << rows[i].first;
            const double atNinety = rpm[static_cast<std::size_t>(0.9 * static_cast<double>(frames))];
            if (rising) {
                EXPECT_NEAR(rows.front().second, engine.idleRpm, 1.0);
                EXPECT_GE(atNinety, 0.97 * engine.limitRpm);
            } else {
                EXPECT_NEAR(rows.front().second, engine.limitRpm, 1.0);
                // The fall's margin is a share of the span, the rise's a share of the limit. With
                // idle 1000 and limit 11000, the rise must have reached 10670 and the fall 1300.
                EXPECT_LE(atNinety, engine.idleRpm + 0.03 * span);
            }
        }
    }
}

WavData ReadEffect(const std::string& name) { return ReadWav(kAssets / "sounds" / "effects" / (name + ".wav")); }

TEST(EngineClipLevel, EffectsAreUsableShortSounds) {
    struct Effect {
        const char* name;
        double shortest, longest;  // seconds
    };
    constexpr Effect kEffects[] = {{"explosion", 0.25, 3}, {"turbo", 0.25, 3},      {"pipoco", 0.25, 3},
                                   {"pipoco2", 0.25, 3},   {"money", 0.25, 3},      {"tap", 0.02, 0.1},
                                   {"refusal", 0.1, 0.4},  {"popupOpen", 0.1, 0.4}, {"popupClose", 0.1, 0.4},
                                   {"page", 0.05, 0.25}};
    for (const Effect& effect : kEffects) {
        SCOPED_TRACE(effect.name);
        const WavData wav = ReadEffect(effect.name);
        ExpectUsableFormat(wav);
        EXPECT_GT(MeasureLevel(wav.samples).peak, 0.5);
        EXPECT_GT(wav.frames, effect.shortest * 44100);
        EXPECT_LT(wav.frames, effect.longest * 44100);
    }
}

// The interface's sounds answer a tap at once and end in silence, and the refusal is the low one.
TEST(EngineClipLevel, TheInterfacesSoundsStartAtOnceEndInSilenceAndOnlyTheRefusalIsLow) {
    constexpr std::size_t kSlice = 441;  // 10 ms
    for (const char* name : {"tap", "refusal", "popupOpen", "popupClose", "page"}) {
        SCOPED_TRACE(name);
        const std::vector<double> x = ReadEffect(name).samples;
        std::vector<double> slices;
        // Only whole slices count; a remainder shorter than 441 samples is dropped, so the last
        // slice is the last full 10 ms.
        for (std::size_t begin = 0; begin + kSlice <= x.size(); begin += kSlice)
            slices.push_back(Rms(x, begin, begin + kSlice));
        const double loudest = *std::max_element(slices.begin(), slices.end());
        // Half the amplitude is 6 dB down. The loudest slice itself qualifies, so the search finds
        // one.
        const auto firstLoud = std::find_if(slices.begin(), slices.end(), [&](double r) { return r >= loudest / 2; });
        EXPECT_LT(firstLoud - slices.begin(), 5) << "within 6 dB of its loudest in the first 50 ms";
        EXPECT_LT(Db(slices.back() / loudest), -50.0);

        // How high it sounds: half the zero crossings a second, over its loud part.
        std::size_t crossings = 0, loudSamples = 0;
        for (std::size_t i = 0; i < slices.size(); ++i) {
            // Slices more than 20 dB below the loudest are left out, so the faint tail does not
            // sway the pitch.
            if (slices[i] < loudest / 10) continue;
            loudSamples += kSlice;
            // Starting at the slice's second sample keeps each pair inside the slice, so a skipped
            // neighbour adds no crossing.
            for (std::size_t n = i * kSlice + 1; n < (i + 1) * kSlice; ++n) crossings += (x[n - 1] < 0) != (x[n] < 0);
        }
        // A wave crosses zero twice a period: 100 crossings in 4410 loud samples, a tenth of a
        // second, give 500 Hz.
        const double hz = 0.5 * static_cast<double>(crossings) * 44100 / static_cast<double>(loudSamples);
        if (std::string(name) == "refusal") EXPECT_LT(hz, 300);
        else EXPECT_GT(hz, 600);
    }
}

}  // namespace
}  // namespace soundcheck
