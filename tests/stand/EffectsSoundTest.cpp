// The stand's effects as a player hears them: one blow-off a release, pops that overlap, and a mix
// that never goes above -1 dBFS, even when a hot engine pops through the echo and then blows.
#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "StandFixture.h"

namespace standtest {
namespace {

constexpr float kMinusOneDb = 0.89125094f;

// Every sample of a recording, both ears.
std::vector<float> ReadSamples(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return {};
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    return samples;
}

class EffectsSoundTest : public StandTest {
protected:
    // How many voices of that effect sound right now.
    int Sounding(const std::string& effect) {
        int count = 0;
        for (const Sound& sound : AudioManager::instance->sounds) {
            if (sound.name != effect) continue;
            count += sound.source && sound.source->isPlaying();
            for (const auto& voice : sound.moreVoices) count += voice && voice->isPlaying();
        }
        return count;
    }
    float TurboTime() {
        for (const Sound& sound : AudioManager::instance->sounds) {
            if (sound.name == "turbo" && sound.source && sound.source->isPlaying()) return sound.source->time();
        }
        return -1;
    }
    void Release(double seconds) {
        driver->KeyUp(Key::W);
        driver->Wait(seconds);
    }
};

TEST_F(EffectsSoundTest, TheTurboBlowsOffOnceForEachReleaseFromTheTop) {
    Boot boot;
    boot.bike = 40;
    Start(boot);
    driver->Wait(1);
    RevToTheTop();
    driver->Wait(0.5);
    EXPECT_EQ(Played("turbo"), 0) << "not while the throttle is held";

    // The frames after the release keep the speed above 90 for a while; the effect starts in the
    // first of them (the throttle lets go a frame after the key) and plays on from there.
    driver->KeyUp(Key::W);
    int framesAbove90 = 0;
    for (int i = 1; i <= 60; ++i) {
        driver->Frames(1);
        framesAbove90 += !bike().accelerating && bike().rpmPercent > 90;
        if (i == 2) {
            EXPECT_EQ(Played("turbo"), 1) << "in the release's first frame";
        }
        if (i == 30) {
            EXPECT_NEAR(TurboTime(), 29.0 / 60, 1.0 / 60) << "heard on from its one start";
        }
    }
    EXPECT_GT(framesAbove90, 5);
    EXPECT_EQ(Played("turbo"), 1);

    RevToTheTop();
    Release(2);
    EXPECT_EQ(Played("turbo"), 2) << "the next release blows off again";

    // A blip released halfway up does not reach the test.
    driver->KeyDown(Key::W);
    driver->Wait(0.5);
    ASSERT_LT(bike().rpmPercent, 90);
    Release(2);
    EXPECT_EQ(Played("turbo"), 2);
}

TEST_F(EffectsSoundTest, AHoldToTheBlowUpWithPopsAndEchoNeverGoesAboveMinusOneDbfs) {
    Boot boot;
    boot.bike = 40;  // the loudest: the turbo's sport engine, two mufflers
    boot.seed = 3;
    Start(boot);
    driver->Wait(1);
    driver->Tap("btEcho");
    ASSERT_TRUE(DataManager::echo);
    driver->Wait(0.5);
    const std::string wav = dir.File("blow-up.wav");
    driver->StartRecording(wav);
    driver->KeyDown(Key::W);
    int mostPopsAtOnce = 0;
    for (int i = 0; i < 22 * 60; ++i) {
        driver->Frames(1);
        mostPopsAtOnce = std::max(mostPopsAtOnce, Sounding("pipoco2"));
    }
    driver->KeyUp(Key::W);
    driver->Wait(3);
    driver->StopRecording();

    ASSERT_TRUE(bike().broken);
    EXPECT_EQ(Played("explosion"), 1);
    EXPECT_GT(Played("pipoco2"), 20) << "a hot engine pops at the top";
    EXPECT_GE(mostPopsAtOnce, 3) << "pops ring on under the next ones";

    const std::vector<float> samples = ReadSamples(wav);
    ASSERT_EQ(samples.size(), 2u * 25 * 44100);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_LE(peak, kMinusOneDb);
    EXPECT_GT(peak, 0.8f) << "and the limiter, not a quiet mix, is what keeps it there";
}

}  // namespace
}  // namespace standtest
