#include <cmath>

#include "AudioFixture.h"

namespace audiotest {
namespace {

TEST_F(AudioTest, StartedAtAnOffsetPlaysFromThereAndAdvancesExactlyWithGameTime) {
    const int frames = 3 * kRate;
    const Wave wave = Landmarks(frames);
    AudioSource* source = Source(Clip("landmarks", frames, wave));
    source->SetTime(1);
    EXPECT_FLOAT_EQ(source->time(), 1);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 1.0f);
    for (int step = 1; step <= 90; ++step) {
        Frames(1);
        ASSERT_EQ(source->time(), SecondsAt(kRate, step)) << "after " << step << " frames";
    }
    // What is heard is the clip from 1 s on, once the few milliseconds of fade-in are over.
    const std::vector<float> heard = Left();
    ASSERT_EQ(heard.size(), 90u * kFramesPerStep);
    for (std::size_t i = openal::OpenAlMixer::kDeclickFrames + 1; i < heard.size(); ++i) {
        ASSERT_NEAR(heard[i], wave(kRate + static_cast<int>(i)), 1e-4) << "frame " << i;
    }
}

TEST_F(AudioTest, PitchScalesTheAdvanceByTheMixersQuantisedStep) {
    // The mixer steps through a clip in 1/4096ths of a frame, so 1.1 and 0.73 drift from the ideal
    // by more than the tolerance here.
    struct Case {
        float pitch;
        int framesAtPitchOne;  // before the pitch changes during play
    };
    const Case cases[] = {{0.5f, 0}, {1.5f, 0}, {2, 0}, {1.1f, 0}, {0.73f, 0}, {1.1f, 10}};
    const ClipPtr clip = Clip("long-tone", 8 * kRate, Sine(0.3f, 220));
    for (const Case& c : cases) {
        AudioSource* source = Source(clip);
        if (c.framesAtPitchOne == 0) source->SetPitch(c.pitch);
        source->Play();
        Frames(c.framesAtPitchOne);
        source->SetPitch(c.pitch);
        Frames(30);
        const double step = std::round(c.pitch * 4096.0) / 4096.0;
        EXPECT_NEAR(source->time(), SecondsAt(c.framesAtPitchOne * kFramesPerStep, 30, step), 1e-6)
            << "pitch " << c.pitch;
        Destroy(&source->gameObject());
    }
}

TEST_F(AudioTest, AOnceOnlySourceStopsAtItsEndWhileALoopingOneWraps) {
    const ClipPtr clip = Clip("half-second", kRate / 2, Sine(0.5f, 441));
    AudioSource* once = Source(clip, "once");
    AudioSource* looping = Source(clip, "looping");
    looping->SetLoop(true);
    for (AudioSource* source : {once, looping}) {
        source->SetTime(0.4f);
        source->Play();
    }
    Frames(5);
    EXPECT_TRUE(once->isPlaying());
    Frames(1);  // 0.1 s after the start: the clip's last frame has been mixed
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0);
    Frames(6);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 0.1f, 1e-6);
    Destroy(&looping->gameObject());
    Forget();
    Frames(2);
    EXPECT_EQ(Peak(Left(), kFramesPerStep, Left().size()), 0) << "the stopped source is silent";
}

TEST_F(AudioTest, PositionsAreClampedToTheClip) {
    const ClipPtr clip = Clip("quarter-second", kRate / 4, Sine(0.5f, 441));
    AudioSource* source = Source(clip);
    const std::pair<float, float> cases[] = {{-1, 0}, {0.1f, 0.1f}, {9, 0.25f}};
    for (const auto& [asked, kept] : cases) {
        source->SetTime(asked);
        EXPECT_FLOAT_EQ(source->time(), kept) << "asked " << asked;
    }
    // Played from its end, a clip ends in the next mix.
    source->Play();
    Frames(1);
    EXPECT_FALSE(source->isPlaying());

    // During play a seek moves the position at once, and play goes on from there.
    source->Play();
    Frames(2);
    source->SetTime(0.2f);
    EXPECT_NEAR(source->time(), 0.2f, 1e-6);
    Frames(1);
    EXPECT_NEAR(source->time(), 0.2f + 1.0f / 60, 1e-6);
    source->SetTime(5);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayingASourceThatPlaysRestartsIt) {
    AudioSource* source = Source(Clip("tone", kRate, Sine(0.5f, 441)));
    source->Play();
    Frames(30);
    source->Play();
    EXPECT_EQ(source->time(), 0);
    Frames(1);
    EXPECT_EQ(source->time(), SecondsAt(0, 1));
}

TEST_F(AudioTest, SwitchingClipMidWaveDoesNotClickNorMoveTheReportedPosition) {
    // A at about +0.8 when the switch comes, B asked to start at its trough: cut hard, that is a
    // jump of 1.7 between two samples.
    const ClipPtr a = Clip("a", 2 * kRate, Sine(0.9f, 200));
    const ClipPtr b = Clip("b", 2 * kRate, Sine(0.9f, 200));
    AudioSource* source = Source(a);
    source->SetLoop(true);
    source->Play();
    Frames(10);
    const float bStart = 3.75f / 200;
    source->SetClip(b);
    EXPECT_FALSE(source->isPlaying());
    source->SetTime(bStart);
    source->Play();
    EXPECT_NEAR(source->time(), bStart, 1e-6);
    Frames(1);
    EXPECT_NEAR(source->time(), bStart + 1.0f / 60, 1e-6);
    Frames(10);
    source->Stop();
    Frames(2);

    const std::vector<float> heard = Left();
    // A 200 Hz sine of 0.9 moves at most 0.026 from one sample to the next.
    EXPECT_LT(LargestStep(heard), 0.04f);
    EXPECT_EQ(Peak(heard, heard.size() - kFramesPerStep, heard.size()), 0) << "silent after the stop";
    EXPECT_GT(Peak(heard, 10 * kFramesPerStep + 300, 11 * kFramesPerStep), 0.85f) << "B plays at full level";
}

TEST_F(AudioTest, VolumeAndTheMixerGroupScaleTheLevel) {
    const ClipPtr clip = Clip("level", kRate, Constant(0.25f));
    struct Case {
        float volume;
        float groupVolume;
        float heard;
    };
    const Case cases[] = {{0.5f, 0.5f, 0.0625f}, {2, 1, 0.5f}, {1, 0, 0}};
    for (const Case& c : cases) {
        const MixerGroupPtr group = GetMixerGroup("effects");
        group->volume = c.groupVolume;
        AudioSource* source = Source(clip);
        source->SetVolume(c.volume);
        source->SetOutputAudioMixerGroup(group);
        source->Play();
        Forget();
        Frames(1);
        EXPECT_NEAR(Left().back(), 0.25f * c.volume * c.groupVolume, 1e-4) << c.volume << " " << c.groupVolume;
        Destroy(&source->gameObject());
        Frames(1);
    }
    // The group is a bus: turning it up reaches a source that is already playing.
    const MixerGroupPtr group = GetMixerGroup("effects");
    group->volume = 0.5f;
    AudioSource* source = Source(clip);
    source->SetOutputAudioMixerGroup(group);
    source->Play();
    Frames(1);
    group->volume = 1;
    Forget();
    Frames(2);  // the mixer ramps a gain change across the next frame
    EXPECT_NEAR(Left()[kFramesPerStep / 2], 0.25f * 0.75f, 1e-3);
    EXPECT_NEAR(Left().back(), 0.25f, 1e-4);
    EXPECT_EQ(GetMixerGroup("effects"), group);
}

TEST_F(AudioTest, ClipsLoadOnceAndAMissingOneIsNamedInTheLog) {
    const ClipPtr clip = Clip("half-rate", kRate, Sine(0.5f, 100), 22050);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "test/half-rate");
    EXPECT_EQ(clip->frames(), kRate);
    EXPECT_EQ(clip->sampleRate(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_FLOAT_EQ(clip->length(), 2);
    EXPECT_EQ(LoadClip("test/half-rate"), clip);

    // Its own seconds, whatever the mixer's rate.
    AudioSource* source = Source(clip);
    source->Play();
    Frames(60);
    EXPECT_NEAR(source->time(), 1, 1e-6);

    EXPECT_EQ(LoadClip("bikes/99/up"), nullptr);
    EXPECT_TRUE(engine_->log().Contains("cannot load sound 'bikes/99/up'"));
    dir_.Write("sounds/test/broken.wav", "RIFF and nothing more");
    EXPECT_EQ(LoadClip("test/broken"), nullptr);
    EXPECT_TRUE(engine_->log().Contains("cannot load sound 'test/broken'"));
}

TEST_F(AudioTest, ACopiedSourceHasItsOwnVoiceStoppedWithTheSameSettings) {
    const ClipPtr clip = Clip("tone", kRate, Sine(0.5f, 441));
    AudioSource* original = Source(clip);
    original->SetPitch(1.5f);
    original->SetLoop(true);
    original->Play();
    Frames(3);
    const GameObject* copy = Instantiate(original->gameObject());
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_EQ(copied->clip(), clip);
    EXPECT_EQ(copied->pitch(), 1.5f);
    EXPECT_TRUE(copied->loop());
    copied->Play();
    Frames(1);
    EXPECT_TRUE(original->isPlaying());
    EXPECT_NEAR(copied->time(), SecondsAt(0, 1, 1.5), 1e-6);
}

// A paused mix holds every voice where it is: its position reads the same until it plays on, so
// that nothing reading the engine's sound off the clip sees it jump back to the start.
TEST_F(AudioTest, APausedMixKeepsEachVoiceAtItsPositionAndPlaysOnFromThere) {
    AudioSource* source = Source(Clip("long-tone", 4 * kRate, Sine(0.3f, 220)));
    source->Play();
    Frames(30);
    const float before = source->time();
    ASSERT_GT(before, 0.4f);
    AudioMixer::Current().SetPaused(true);
    Frames(10);
    EXPECT_EQ(source->time(), before);
    AudioMixer::Current().SetPaused(false);
    Frames(1);
    EXPECT_NEAR(source->time(), before + 1.0f / 60, 1e-3);
}

}  // namespace
}  // namespace audiotest
