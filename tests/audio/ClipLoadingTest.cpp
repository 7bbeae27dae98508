// Clips read their samples when a source first takes them, and mono files stay mono yet sound
// exactly as loud, dry and through the echo, as the same samples in a stereo file.
#include <filesystem>

#include "AudioFixture.h"
#include "platform/core/Engine.h"

namespace audiotest {
namespace {

class ClipLoadingTest : public AudioTest {
protected:
    // The same wave in both channels of a stereo file.
    ClipPtr StereoClip(const std::string& name, int frames, const Wave& wave) {
        const std::filesystem::path folder = dir_.path() / "sounds" / "test";
        std::filesystem::create_directories(folder);
        std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
        for (std::size_t i = 0; i < static_cast<std::size_t>(frames); ++i)
            samples[2 * i] = samples[2 * i + 1] = wave(static_cast<int>(i));
        engine::openal::WavWriter writer((folder / (name + ".wav")).string(), 2, kRate,
                                         engine::openal::WavWriter::Format::Pcm16);
        writer.Write(samples.data(), frames);
        return LoadClip("test/" + name);
    }
    // Both channels of one play of `clip` through an echo of wet mix 0.4, with the tail.
    std::vector<float> Heard(const ClipPtr& clip, float volume) {
        AudioSource* source = Source(clip);
        source->SetVolume(volume);
        auto* echo = source->gameObject().AddComponent<AudioEchoFilter>();
        echo->SetDelay(0.1f);
        echo->SetWetMix(0.4f);
        source->Play();
        Forget();
        Frames(30);
        std::vector<float> heard = mixed_;
        Destroy(&source->gameObject());
        Frames(120);  // the echo dies away before the next play
        return heard;
    }
};

TEST_F(ClipLoadingTest, AMonoFileSoundsSampleForSampleLikeTheSameSamplesInStereoInBothEarsAndTheEcho) {
    const Wave wave = Glide(220, 880, 0.6f, 0.2f, kRate / 20);
    const ClipPtr mono = Clip("glide-mono", kRate / 20, wave);
    const ClipPtr stereo = StereoClip("glide-stereo", kRate / 20, wave);
    ASSERT_EQ(mono->channels(), 1) << "a mono file stays mono";
    ASSERT_EQ(stereo->channels(), 2);
    for (const float volume : {1.0f, 0.3f}) {
        const std::vector<float> fromMono = Heard(mono, volume);
        const std::vector<float> fromStereo = Heard(stereo, volume);
        ASSERT_EQ(fromMono.size(), fromStereo.size());
        float largest = 0;
        for (std::size_t i = 0; i < fromMono.size(); ++i)
            largest = std::max(largest, std::abs(fromMono[i] - fromStereo[i]));
        EXPECT_LT(largest, 1e-4f) << "volume " << volume;
        // The echo is there: a copy of the dry sound at the wet mix's level.
        const auto peak = [&](std::size_t from) {
            float highest = 0;
            for (std::size_t i = 2 * from; i < 2 * (from + kRate / 20); ++i)
                highest = std::max(highest, std::abs(fromMono[i]));
            return highest;
        };
        EXPECT_NEAR(peak(kRate / 10), 0.4f * peak(0), 2e-3) << "volume " << volume;
        EXPECT_GT(peak(0), 0.5f * volume);
    }
}

TEST_F(ClipLoadingTest, LoadingReadsOnlyTheHeaderAndTheSamplesAreReadWhenTheClipFirstPlays) {
    const std::string key = WriteClip(dir_.path(), "late", kRate, Constant(0.1f));
    const ClipPtr clip = LoadClip(key);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f) << "the length is known before any play";
    // Same shape, other samples: what plays is what the file holds at the first play.
    WriteClip(dir_.path(), "late", kRate, Constant(0.3f));
    AudioSource* source = Source(clip);
    source->Play();
    Forget();
    Frames(10);
    EXPECT_NEAR(Left().back(), 0.3f, 1e-4);

    // Another source of the same clip shares the samples already read.
    std::filesystem::remove(dir_.path() / "sounds" / (key + ".wav"));
    AudioSource* second = Source(LoadClip(key));
    second->Play();
    Forget();
    Frames(10);
    EXPECT_NEAR(Left().back(), 0.6f, 1e-4) << "both sources heard";
}

TEST_F(ClipLoadingTest, AClipWhoseFileGoesBeforeItFirstPlaysIsSilentAndSaysWhy) {
    const std::string key = WriteClip(dir_.path(), "gone", kRate, Constant(0.25f));
    const ClipPtr clip = LoadClip(key);
    std::filesystem::remove(dir_.path() / "sounds" / (key + ".wav"));
    AudioSource* source = Source(clip);
    source->Play();
    Frames(5);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Peak(Left(), 0, Left().size()), 0);
    EXPECT_TRUE(engine_->log().Contains("cannot read the samples of sound 'test/gone'"));
    source->Play();  // a second try stays silent too
    Frames(5);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace audiotest
