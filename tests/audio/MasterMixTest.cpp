// The master mix's limiter: untouched below its knee, never above -1 dBFS, a clean gain rather than
// a clipped wave, and the same stage whether the game's frames or a sound card's thread render.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

#include "AudioFixture.h"
#include "platform/openal/OutputLimiter.h"

namespace audiotest {
namespace {

using openal::OutputLimiter;

constexpr float kCeiling = OutputLimiter::kCeiling;

// Interleaved stereo with the same wave in both ears, or the left one alone.
std::vector<float> Stereo(int frames, const Wave& left, const Wave& right) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        out[2 * static_cast<std::size_t>(i)] = left(i);
        out[2 * static_cast<std::size_t>(i) + 1] = right(i);
    }
    return out;
}

std::vector<float> Limited(std::vector<float> samples, int blockFrames = 735) {
    OutputLimiter limiter(kRate);
    const int frames = static_cast<int>(samples.size() / 2);
    for (int at = 0; at < frames; at += blockFrames)
        limiter.Process(samples.data() + 2 * at, std::min(blockFrames, frames - at));
    return samples;
}

Wave Noise(float level, unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [=](int) { return std::uniform_real_distribution<float>(-level, level)(*engine); };
}

TEST(OutputLimiter, BelowTheKneeTheMixPassesBitForBit) {
    const Wave quiet = [](int i) {
        return 0.7f * static_cast<float>(std::sin(0.05 * i)) + 0.0075f * ((i % 7) - 3) / 3;
    };
    const std::vector<float> in = Stereo(kRate, quiet, Sine(0.5f, 300));
    ASSERT_LT(Peak(in, 0, in.size()), OutputLimiter::kKnee);
    EXPECT_EQ(Limited(in), in);
}

TEST(OutputLimiter, NoMixOfLoudSoundsComesOutAboveMinusOneDbfs) {
    struct Case {
        const char* what;
        Wave left, right;
    };
    const Wave silence = Constant(0);
    const Case cases[] = {
        {"three full tones summed",
         [](int i) {
             return 0.9f * static_cast<float>(std::sin(0.02 * i) + std::sin(0.031 * i) + std::sin(0.047 * i));
         },
         silence},
        {"a click from silence", [](int i) { return i == 20000 ? 3.0f : 0.0f; }, silence},
        {"noise at +6 dBFS in one ear", silence, Noise(2, 1)},
        {"a square wave at full scale", [](int i) { return (i / 300) % 2 ? 1.0f : -1.0f; }, Constant(0.2f)},
        {"bursts on a loud bed",
         [](int i) { return 0.6f * static_cast<float>(std::sin(0.01 * i)) + ((i / 2205) % 5 == 0 ? 0.8f : 0.0f); },
         silence},
    };
    for (const Case& c : cases) {
        const std::vector<float> out = Limited(Stereo(2 * kRate, c.left, c.right));
        EXPECT_LE(Peak(out, 0, out.size()), kCeiling) << c.what;
    }
}

TEST(OutputLimiter, ALoudToneIsTurnedDownWholeAndTheGainComesBackToExactlyOne) {
    // A 45 Hz tone at +3 dBFS for a second, then a quiet one: the slowest notes the engines play.
    const Wave loud = Sine(1.41f, 45), quiet = Sine(0.3f, 45);
    const Wave wave = [=](int i) { return i < kRate ? loud(i) : quiet(i); };
    const std::vector<float> in = Stereo(4 * kRate, wave, wave);
    const std::vector<float> out = Limited(in);
    // Past the first crest the gain holds still from one cycle to the next: the wave keeps its shape.
    float lowest = 1, highest = 0;
    for (std::size_t i = 2 * kRate / 10; i < kRate; ++i) {
        if (std::abs(in[2 * i]) < 0.5f) continue;
        const float gain = out[2 * i] / in[2 * i];
        lowest = std::min(lowest, gain);
        highest = std::max(highest, gain);
    }
    EXPECT_NEAR(highest, kCeiling / 1.41f, 0.01f);
    EXPECT_LT(highest - lowest, 1e-3f) << "the gain ripples with the wave";
    EXPECT_LE(Peak(out, 0, out.size()), kCeiling);
    // The quiet tone is heard at its own level, untouched, once the release is over.
    const std::size_t settled = 3 * kRate;
    EXPECT_TRUE(std::equal(out.begin() + 2 * settled, out.end(), in.begin() + 2 * settled));
}

TEST(OutputLimiter, TheBlockSizeChangesNothing) {
    const std::vector<float> in = Stereo(kRate, Noise(1.5f, 7), Sine(1.2f, 80));
    const std::vector<float> frameBlocks = Limited(in, 735), cardBlocks = Limited(in, 512), oneByOne = Limited(in, 1);
    EXPECT_EQ(frameBlocks, cardBlocks);
    EXPECT_EQ(frameBlocks, oneByOne);
}

TEST_F(AudioTest, SourcesSummedAboveFullScaleReachTheRecordingAtMostAtMinusOneDbfs) {
    const ClipPtr tone = Clip("loud", kRate, Sine(0.7f, 110));
    for (int i = 0; i < 3; ++i) Source(tone, "speaker " + std::to_string(i))->Play();
    Frames(30);
    const std::vector<float> heard = Left();
    EXPECT_LE(Peak(mixed_, 0, mixed_.size()), kCeiling);
    EXPECT_GT(Peak(heard, heard.size() / 2, heard.size()), 0.85f) << "held at the ceiling, not far below it";
}

// The window's path: SDL's audio thread renders the very same device, limiter and all. SDL's dummy
// driver stands in for a sound card and calls back at its pace.
TEST(WindowAudio, TheSoundCardsThreadRendersTheLimitedMix) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::TempDir dir;
    const std::string key = WriteClip(dir.path(), "loud", 2 * kRate, Sine(0.7f, 110));
    std::unique_ptr<Engine> engine = testsupport::MakeTestEngine();
    std::unique_ptr<revstand::app::GameAudio> audio = revstand::app::GameAudio::Open(dir.path().string());
    AudioMixer::Install(&audio->mixer());
    engine->stages().mix = audio->WindowMixStage(*engine);
    audio->OpenOutput(*engine);
    engine->RegisterScene("empty", [] {});
    engine->Boot("empty");
    engine->RunFrame();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(audio->hasOutput()) << SDL_GetError();
    EXPECT_FALSE(audio->mixer().device().isSteppedByGame());

    std::mutex mutex;
    std::vector<float> heard;
    std::atomic<bool> onOutputThread = false;
    const std::thread::id game = std::this_thread::get_id();
    audio->mixer().SetOutputTap([&](const float* samples, int frames) {
        const std::lock_guard lock(mutex);
        heard.insert(heard.end(), samples, samples + 2 * frames);
        if (std::this_thread::get_id() != game) onOutputThread = true;
    });
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 3; ++i) {
        sources.push_back(CreateObject("speaker " + std::to_string(i))->AddComponent<AudioSource>());
        sources.back()->SetClip(LoadClip(key));
        sources.back()->Play();
    }
    // Real time passes here: the thread renders on its own, whatever the game's frames do.
    for (int waited = 0; waited < 500 && sources[0]->time() < 0.3f; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    audio->mixer().SetOutputTap(nullptr);

    EXPECT_GE(sources[0]->time(), 0.3f);
    EXPECT_TRUE(onOutputThread);
    const std::lock_guard lock(mutex);
    ASSERT_GT(heard.size(), 2u * kRate / 4);
    EXPECT_LE(Peak(heard, 0, heard.size()), kCeiling);
    EXPECT_GT(Peak(heard, heard.size() / 2, heard.size()), 0.85f);
    // The sources go while their mixer is there to let them go.
    engine.reset();
    audio.reset();
}

}  // namespace
}  // namespace audiotest
