#include "platform/web/WebAudioMixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OggFiles.h"
#include "RecordingAudioGraph.h"
#include "support/TempDir.h"

namespace {

using engine::ClipPtr;
using engine::EchoSettings;
using engine::web::WebAudioMixer;
using testing::HasSubstr;
using webaudiotest::RecordingAudioGraph;

constexpr double kTight = 1e-6;

class WebAudioMixerTest : public testing::Test {
protected:
    WebAudioMixerTest() {
        // A clip's key is its path below `sounds` without the extension, so the files must exist
        // before LoadClip is called. At 44100 frames a second, 88200 frames are two seconds and
        // 132300 are three.
        webaudiotest::WriteOgg(dir_.path() / "sounds/clips/two-seconds.ogg", 88200);
        webaudiotest::WriteOgg(dir_.path() / "sounds/bikes/7/up.ogg", 132300, 44100, 2);
        // The clock starts away from zero, so a position that forgot to subtract its start time
        // would show.
        graph_->now = 50;
        clip_ = mixer_.LoadClip("clips/two-seconds");
    }

    // A voice with the two-second clip, as an audio source sets one up at its first play.
    int Voice(bool loop = false, float pitch = 1) {
        const int voice = mixer_.CreateVoice();
        mixer_.SetClip(voice, clip_);
        mixer_.SetPitch(voice, pitch);
        mixer_.SetLoop(voice, loop);
        return voice;
    }
    // Uses the mixer's voice number as the graph's, which holds as long as both count their voices
    // up from 0 together.
    RecordingAudioGraph::VoiceState& Node(int voice) { return graph_->At(voice); }
    // The clock moves first, so that Update already sees the new time and can notice a clip that
    // ended during the wait.
    void Wait(double seconds) {
        graph_->now += seconds;
        mixer_.Update(seconds);
    }

    // The order of the members matters: the mixer is built from the folder and the graph above it,
    // and the clip below it is let go before the mixer is destroyed.
    testsupport::TempDir dir_;
    std::shared_ptr<RecordingAudioGraph> graph_ = std::make_shared<RecordingAudioGraph>();
    WebAudioMixer mixer_{graph_, dir_.path().string()};
    ClipPtr clip_;
};

// The engine sound reads its position every frame while its pitch changes: the position is the
// clip time the sound has actually been through, not the time since it started.
TEST_F(WebAudioMixerTest, APositionFollowsEveryPitchChangeAndTheEndStopsIt) {
    const int voice = Voice(false, 1.5f);
    mixer_.Play(voice, 0.5);
    ASSERT_EQ(Node(voice).starts.size(), 1u);
    // A reference into `starts`, good only until another start is recorded, so it is not used
    // after the next Play.
    const auto& start = Node(voice).starts[0];
    EXPECT_NEAR(start.offset, 0.5, kTight);
    EXPECT_NEAR(start.rate, 1.5, kTight);
    EXPECT_TRUE(start.fadeIn) << "a start in the middle of a clip ramps up";
    Wait(0.4);
    // 0.5 + 0.4 s x 1.5 = 1.1; the next second at half speed adds 0.5, giving 1.6.
    EXPECT_NEAR(mixer_.Offset(voice), 1.1, kTight);
    mixer_.SetPitch(voice, 0.5f);
    EXPECT_NEAR(Node(voice).rate, 0.5, kTight) << "the playing source's rate changes in place";
    EXPECT_EQ(Node(voice).starts.size(), 1u);
    Wait(1);
    EXPECT_NEAR(mixer_.Offset(voice), 1.6, kTight);
    EXPECT_TRUE(mixer_.IsPlaying(voice));
    Wait(0.81);  // 0.4 s of clip left at half speed: just past its end
    EXPECT_FALSE(mixer_.IsPlaying(voice));
    EXPECT_EQ(mixer_.Offset(voice), 0);

    mixer_.Play(voice, 0);
    EXPECT_FALSE(Node(voice).starts.back().fadeIn) << "a clip's own start needs no ramp";
    EXPECT_TRUE(mixer_.IsPlaying(voice));
}

TEST_F(WebAudioMixerTest, ALoopingVoiceWrapsAndPlaysOn) {
    const int voice = Voice(true);
    mixer_.Play(voice, 1.5);
    EXPECT_TRUE(Node(voice).starts.back().loop);
    Wait(3);
    // 1.5 + 3 = 4.5 s, which is 0.5 into the third time round the two-second clip.
    EXPECT_NEAR(mixer_.Offset(voice), 0.5, kTight);
    mixer_.SetLoop(voice, false);
    EXPECT_FALSE(Node(voice).loop);
    // With the loop off, 1.5 s of clip are left: 1.4 s on it still plays at 1.9, and 0.1 s later
    // it is at its end, which counts as ended.
    Wait(1.4);
    EXPECT_TRUE(mixer_.IsPlaying(voice));
    Wait(0.1);
    EXPECT_FALSE(mixer_.IsPlaying(voice));
}

TEST_F(WebAudioMixerTest, PlaySeekAndStopEachGiveAFreshSourceOrNone) {
    const int voice = Voice();
    mixer_.Seek(voice, 1);  // a stopped voice: nothing to move
    EXPECT_TRUE(Node(voice).starts.empty());
    mixer_.Play(voice, 0);
    Wait(0.5);
    mixer_.Seek(voice, 1.25);
    ASSERT_EQ(Node(voice).starts.size(), 2u);
    EXPECT_NEAR(Node(voice).starts[1].offset, 1.25, kTight);
    EXPECT_NEAR(mixer_.Offset(voice), 1.25, kTight);
    Wait(0.25);
    EXPECT_NEAR(mixer_.Offset(voice), 1.5, kTight);

    mixer_.Stop(voice);
    EXPECT_FALSE(Node(voice).live);
    EXPECT_FALSE(mixer_.IsPlaying(voice));
    EXPECT_EQ(mixer_.Offset(voice), 0);
    // A start at the very end ends at once and sounds nothing.
    mixer_.Play(voice, 2);
    EXPECT_FALSE(mixer_.IsPlaying(voice));
    // Still the two sources from the play and the seek: the graph was not asked for a third.
    EXPECT_EQ(Node(voice).starts.size(), 2u);
}

TEST_F(WebAudioMixerTest, AClipSwitchStopsTheVoice) {
    const int voice = Voice(true);
    mixer_.Play(voice, 0);
    const ClipPtr up = mixer_.LoadClip("bikes/7/up");
    mixer_.SetClip(voice, up);
    EXPECT_FALSE(Node(voice).live);
    EXPECT_FALSE(mixer_.IsPlaying(voice));
    // Past the end of the two-second clip but inside the three-second one, so it plays only if the
    // new clip's length is in use.
    mixer_.Play(voice, 2.9);
    Wait(0.05);
    EXPECT_NEAR(mixer_.Offset(voice), 2.95, kTight);
    // The fixture loaded its clip first and this one came next, so their buffer numbers are
    // neighbours.
    EXPECT_EQ(Node(voice).starts.back().buffer, Node(voice).starts.front().buffer + 1);
}

// Full-screen ads and a hidden page pause the game: every sounding voice holds where it is, and
// goes on from there, from a fresh source.
TEST_F(WebAudioMixerTest, APauseHoldsEveryVoiceWhereItIsAndGoesOnFromThere) {
    // At pitch 2 this voice covers a full second of clip in the half second before the pause, so
    // its position cannot be mistaken for the time passed.
    const int idle = Voice(true, 2);
    const int effect = Voice();
    const int quiet = Voice();
    mixer_.Play(idle, 0);
    mixer_.Play(effect, 0);
    Wait(0.5);
    mixer_.SetPaused(true);
    EXPECT_FALSE(Node(idle).live);
    EXPECT_FALSE(Node(effect).live);
    // Updates keep coming during a pause; thirty seconds of them must not move a held voice or end
    // the two-second effect.
    Wait(30);
    EXPECT_TRUE(mixer_.IsPlaying(idle)) << "a held voice counts as playing";
    EXPECT_NEAR(mixer_.Offset(idle), 1, kTight);
    EXPECT_NEAR(mixer_.Offset(effect), 0.5, kTight);
    EXPECT_FALSE(mixer_.IsPlaying(quiet));

    // Asked again every frame out of focus; a sound started meanwhile waits, held, too.
    mixer_.Play(quiet, 0.75);
    // Pausing again must not hold the voices anew or lose their places.
    mixer_.SetPaused(true);
    EXPECT_EQ(Node(quiet).starts.size(), 0u);
    EXPECT_TRUE(mixer_.IsPlaying(quiet));
    EXPECT_NEAR(mixer_.Offset(quiet), 0.75, kTight);

    mixer_.SetPaused(false);
    for (const auto& [voice, offset] : {std::pair{idle, 1.0}, {effect, 0.5}, {quiet, 0.75}}) {
        SCOPED_TRACE(voice);
        EXPECT_TRUE(Node(voice).live);
        // The last start is the one made on going on, and its offset is the held position: 1 for
        // the voice at double pitch, not 0.5.
        EXPECT_NEAR(Node(voice).starts.back().offset, offset, kTight);
        EXPECT_TRUE(Node(voice).starts.back().fadeIn);
    }
    // 1 + 0.25 x 2 = 1.5 for the faster voice, so its pitch outlives the pause.
    Wait(0.25);
    EXPECT_NEAR(mixer_.Offset(idle), 1.5, kTight);
    EXPECT_NEAR(mixer_.Offset(effect), 0.75, kTight);
    mixer_.SetPaused(false);  // going on twice starts nothing more
    // One source from the first play and one from going on.
    EXPECT_EQ(Node(idle).starts.size(), 2u);
}

TEST_F(WebAudioMixerTest, AVoicesGainIsItsVolumeTimesItsGroupsAsTheGroupChanges) {
    const auto group = mixer_.Group("Master");
    const int voice = Voice();
    // The graph's own default is -1, so the mixer has sent a gain of 1 before any volume was set.
    EXPECT_FLOAT_EQ(Node(voice).gain, 1);
    mixer_.SetVolume(voice, 0.5f, group);
    EXPECT_FLOAT_EQ(Node(voice).gain, 0.5f);
    group->volume = 0.2f;  // game code sets the group's volume; the frame's mix applies it
    // Writing to the group tells the mixer nothing; the Update inside Wait passes on the new
    // product, 0.5 x 0.2 = 0.1.
    Wait(1.0 / 60);
    EXPECT_FLOAT_EQ(Node(voice).gain, 0.1f);
    group->volume = 0;
    Wait(1.0 / 60);
    EXPECT_FLOAT_EQ(Node(voice).gain, 0);
}

TEST_F(WebAudioMixerTest, EchoesAreClampedRoutedAndTakenOffTheirVoices) {
    const int voice = Voice();
    // Delay and decay are both above their limits and get cut to them, while the wet mix is in
    // range and passes unchanged.
    const int echo = mixer_.CreateEcho({0.5f, 1.5f, 0.7f});
    ASSERT_GE(echo, 0);
    ASSERT_EQ(graph_->echoes.size(), 1u);
    // Both names refer into the graph's map, so neither may be read once DestroyEcho has erased
    // the entry.
    const auto& [node, settings] = *graph_->echoes.begin();
    EXPECT_FLOAT_EQ(settings.delay, engine::AudioEchoFilter::kMaxDelay);
    EXPECT_FLOAT_EQ(settings.decay, 1);
    EXPECT_FLOAT_EQ(settings.wetMix, 0.7f);
    mixer_.SetEcho(voice, echo);
    // The voice must be given the graph's number for the echo, which counts from 100, not the
    // mixer's.
    EXPECT_EQ(Node(voice).send, node);
    mixer_.SetEchoSettings(echo, {0.1f, 0.25f, 0.5f});
    EXPECT_FLOAT_EQ(graph_->echoes.at(node).delay, 0.1f);
    mixer_.DestroyEcho(echo);
    // Destroying an echo also unhooks the voices that send to it, so none is left pointing at a
    // node that has gone.
    EXPECT_EQ(Node(voice).send, -1);
    EXPECT_TRUE(graph_->echoes.empty());
    mixer_.SetEcho(voice, echo);  // gone: the voice stays dry
    EXPECT_EQ(Node(voice).send, -1);
}

TEST_F(WebAudioMixerTest, AVoiceLetGoFadesOutAndItsSlotIsTakenAgain) {
    const int voice = Voice(true);
    mixer_.Play(voice, 0);
    mixer_.DestroyVoice(voice);
    EXPECT_FALSE(Node(voice).alive);
    const int next = mixer_.CreateVoice();
    // A number kept after DestroyVoice may therefore come to mean another voice.
    EXPECT_EQ(next, voice);
    // The old voice was looping when it was let go; none of that may carry over to the new holder
    // of the slot.
    EXPECT_FALSE(mixer_.IsPlaying(next));
}

// Clips: one buffer per key while anyone holds it, its length from the file.
TEST_F(WebAudioMixerTest, AClipIsDecodedOnceIntoOneBufferAndLetGoWithItsLastHolder) {
    // The fixture's own clip is already in there, so the counts are compared with this and not
    // with zero.
    const std::size_t before = graph_->buffers.size();
    ClipPtr up = mixer_.LoadClip("bikes/7/up");
    ASSERT_TRUE(up);
    EXPECT_EQ(up->name(), "bikes/7/up");
    EXPECT_EQ(up->frames(), 132300);
    EXPECT_EQ(up->sampleRate(), 44100);
    EXPECT_EQ(up->channels(), 2);
    EXPECT_FLOAT_EQ(up->length(), 3);
    EXPECT_EQ(mixer_.LoadClip("bikes/7/up"), up);
    EXPECT_EQ(graph_->buffers.size(), before + 1);
    // This was the last holder, so the mixer itself must not keep the clip alive, and its buffer
    // goes at once.
    up.reset();
    EXPECT_EQ(graph_->buffers.size(), before);
}

TEST_F(WebAudioMixerTest, AMissingOrBrokenClipIsNullWithAnErrorNamingItsKey) {
    std::filesystem::create_directories(dir_.path() / "sounds/bikes/8");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // clip is loaded. Key 99 has no file at all, while key 8 has one that cannot be decoded.
    std::ofstream(dir_.path() / "sounds/bikes/8/idle.ogg") << "not a sound";
    for (const char* key : {"bikes/99/idle", "bikes/8/idle"}) {
        SCOPED_TRACE(key);
        // Captured anew for each key, so one key's message cannot satisfy the check for the other.
        testing::internal::CaptureStderr();
        EXPECT_EQ(mixer_.LoadClip(key), nullptr);
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_THAT(error, HasSubstr(std::string("cannot load sound '") + key + "'"));
        EXPECT_THAT(error, HasSubstr(".ogg"));
    }
}

}  // namespace

// The clips as the browser game has them: listed by the asset feed with their own frames and rate
// (the native game's), their files coming over the network, their samples decoded at whatever
// rate the browser gives.
class ListedClipTest : public testing::Test {
protected:
    class Feed final : public engine::web::AssetFeed {
    public:
        using AssetFeed::AssetFeed;
        using AssetFeed::MarkArrived;
        std::vector<std::string> fetchedNow;

    protected:
        void Fetch(const std::string& path, Urgency urgency) override {
            if (urgency == Urgency::Now) fetchedNow.push_back(path);
        }
    };

    std::filesystem::path Here(const std::string& path) const { return dir_.path() / path; }
    void Wait(double seconds) {
        graph_->now += seconds;
        mixer_.Update(seconds);
    }

    // A two-second clip at 44.1 kHz, as the native game knows it, whose file (in the pack) holds
    // the same two seconds decoded at 48 kHz and a few frames of padding; and one still to come.
    ListedClipTest() { webaudiotest::WriteOgg(Here("sounds/bikes/3/idle.ogg"), 96000 + 120, 48000); }

    testsupport::TempDir dir_;
    Feed feed_{dir_.path().string(),
               "sounds/bikes/3/idle.ogg 9000 1 88200 44100 1\n"
               "sounds/bikes/3/up.ogg 9000 0 66150 44100 1\n"};
    std::shared_ptr<RecordingAudioGraph> graph_ = std::make_shared<RecordingAudioGraph>();
    WebAudioMixer mixer_{graph_, dir_.path().string(), &feed_};
};

TEST_F(ListedClipTest, PositionsAndLoopsKeepToTheClipsOwnTimeWhateverRateItDecodesAt) {
    const ClipPtr clip = mixer_.LoadClip("bikes/3/idle");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), 88200);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    const int voice = mixer_.CreateVoice();
    mixer_.SetClip(voice, clip);
    mixer_.SetLoop(voice, true);
    mixer_.Play(voice, 0.5);
    ASSERT_EQ(graph_->At(voice).starts.size(), 1u);
    const auto& start = graph_->At(voice).starts[0];
    EXPECT_EQ(graph_->buffers.at(start.buffer).sampleRate, 48000) << "decoded at the file's rate";
    EXPECT_NEAR(start.offset, 0.5, kTight) << "seconds of the clip";
    EXPECT_NEAR(start.length, 2.0, kTight) << "the loop turns at the clip's own end, not the padded buffer's";
    Wait(1.2);
    EXPECT_NEAR(mixer_.Offset(voice), 1.7, kTight);
    Wait(0.5);
    EXPECT_NEAR(mixer_.Offset(voice), 0.2, kTight) << "wrapped at 2 s";
}

TEST_F(ListedClipTest, AClipWhoseFileHasNotComeRunsOnItsClockAndSoundsFromThereWhenItComes) {
    const ClipPtr clip = mixer_.LoadClip("bikes/3/up");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 1.5f) << "its length from the list, before any byte of it";
    EXPECT_TRUE(feed_.fetchedNow.empty()) << "loading a clip fetches nothing";
    const int voice = mixer_.CreateVoice();
    mixer_.SetClip(voice, clip);
    mixer_.Play(voice, 0);
    EXPECT_EQ(feed_.fetchedNow, std::vector<std::string>{"sounds/bikes/3/up.ogg"}) << "playing it does";
    EXPECT_TRUE(graph_->At(voice).starts.empty());
    Wait(0.4);
    EXPECT_TRUE(mixer_.IsPlaying(voice));
    EXPECT_NEAR(mixer_.Offset(voice), 0.4, kTight);
    EXPECT_TRUE(graph_->At(voice).starts.empty());

    webaudiotest::WriteOgg(Here("sounds/bikes/3/up.ogg"), 66150);
    feed_.MarkArrived("sounds/bikes/3/up.ogg");
    Wait(0.1);
    ASSERT_EQ(graph_->At(voice).starts.size(), 1u);
    EXPECT_NEAR(graph_->At(voice).starts[0].offset, 0.5, kTight) << "where its clock has got to";
    EXPECT_TRUE(graph_->At(voice).starts[0].fadeIn);
    Wait(1.01);
    EXPECT_FALSE(mixer_.IsPlaying(voice)) << "it ends at its own end";
}
