#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scripts/AudioManager.h"
#include "Assets/Scripts/GameSettings.h"
#include "TestClips.h"
#include "app/GameAudio.h"
#include "app/GameDriver.h"
#include "app/HeadlessScript.h"
#include "platform/core/audio/AudioMixer.h"
#include "support/TempDir.h"

namespace audiotest {
namespace {

using namespace engine;
using revstand::app::GameDriver;
using revstand::app::HeadlessScript;

constexpr int kRate = 44100;

// The headless program on a folder of test clips, with the game's own settings.
class HeadlessAudioTest : public ::testing::Test {
protected:
    std::unique_ptr<GameDriver> Boot() {
        revstand::app::DriverOptions o;
        o.dataDir = dir.path().string();
        o.assetDir = dir.path().string();
        o.settingsPath = std::string(REVSTAND_ASSET_DIR) + "/settings.ini";
        return std::make_unique<GameDriver>(o);
    }
    testsupport::TempDir dir;
};

struct WavFile {
    SF_INFO info{};
    std::vector<float> samples;
    explicit WavFile(const std::string& path) {
        SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
        if (!file) return;
        samples.resize(static_cast<std::size_t>(info.frames * info.channels));
        sf_readf_float(file, samples.data(), info.frames);
        sf_close(file);
    }
};

TEST_F(HeadlessAudioTest, RecordWritesTheMixAsFloatStereoAt44kHzForExactlyTheGameTime) {
    const std::string key = WriteClip(dir.path(), "tone", kRate, Sine(0.5f, 441));
    auto driver = Boot();
    auto* source = CreateObject("speaker")->AddComponent<AudioSource>();
    source->SetClip(LoadClip(key));
    source->SetLoop(true);
    source->Play();
    const std::string wav = dir.File("mix.wav");
    HeadlessScript::Parse("wait 0.5\nrecord " + wav + "\nwait 1\nstop-record\nwait 0.5\n", "s.txt").Run(*driver);
    EXPECT_NEAR(source->time(), 0.0f, 1e-6) << "two seconds of a looping one-second clip";

    const WavFile recorded(wav);
    EXPECT_EQ(recorded.info.format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    EXPECT_EQ(recorded.info.samplerate, kRate);
    ASSERT_EQ(recorded.info.channels, 2);
    ASSERT_EQ(recorded.info.frames, kRate);
    // The recording starts half a second into the tone, in both ears.
    const Wave tone = Sine(0.5f, 441);
    for (int i = 0; i < kRate; i += 97) {
        ASSERT_NEAR(recorded.samples[2 * i], tone(kRate / 2 + i), 1e-4) << i;
        ASSERT_EQ(recorded.samples[2 * i + 1], recorded.samples[2 * i]);
    }
    EXPECT_THROW(HeadlessScript::Parse("record " + dir.File("no/such/folder/mix.wav") + "\n", "s.txt").Run(*driver),
                 revstand::app::ScriptError);
}

std::uint32_t Field(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The header tools read without a warning: float data (format 3) needs the 18-byte format chunk
// with an empty extension, and a fact chunk with the frame count; every size must add up.
TEST_F(HeadlessAudioTest, ARecordingsHeaderIsPlainFloatWaveWithAFactChunkAndSizesThatAddUp) {
    auto driver = Boot();
    const std::string wav = dir.File("mix.wav");
    HeadlessScript::Parse("record " + wav + "\nwait 0.25\nstop-record\n", "s.txt").Run(*driver);
    const std::string bytes = testsupport::ReadFile(wav);
    const std::uint32_t frames = kRate / 4;
    ASSERT_EQ(bytes.size(), 58 + 8 * frames);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(Field(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Field(bytes, 16, 4), 18u);
    EXPECT_EQ(Field(bytes, 20, 2), 3u) << "IEEE float";
    EXPECT_EQ(Field(bytes, 22, 2), 2u);
    EXPECT_EQ(Field(bytes, 24, 4), static_cast<std::uint32_t>(kRate));
    EXPECT_EQ(Field(bytes, 28, 4), static_cast<std::uint32_t>(kRate * 8));
    EXPECT_EQ(Field(bytes, 32, 2), 8u);
    EXPECT_EQ(Field(bytes, 34, 2), 32u);
    EXPECT_EQ(Field(bytes, 36, 2), 0u) << "no extension";
    EXPECT_EQ(bytes.substr(38, 4), "fact");
    EXPECT_EQ(Field(bytes, 42, 4), 4u);
    EXPECT_EQ(Field(bytes, 46, 4), frames);
    EXPECT_EQ(bytes.substr(50, 4), "data");
    EXPECT_EQ(Field(bytes, 54, 4), 8 * frames);
}

TEST(WavWriter, AFileNeverClosedHoldsEveryBlockWrittenAndSixteenBitClipsAtFullScale) {
    testsupport::TempDir dir;
    const std::vector<float> block = {0.5f, -0.5f, 2.0f, -2.0f};
    auto writer = std::make_unique<engine::openal::WavWriter>(dir.File("cut.wav"), 2, kRate,
                                                              engine::openal::WavWriter::Format::Pcm16);
    writer->Write(block.data(), 2);
    writer->Write(block.data(), 2);
    // Read while still open, as after a program stopped in the middle of a recording.
    SF_INFO info{};
    SNDFILE* file = sf_open(dir.File("cut.wav").c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    ASSERT_EQ(info.frames, 4);
    std::vector<short> read(8);
    sf_readf_short(file, read.data(), 4);
    sf_close(file);
    EXPECT_EQ(read, (std::vector<short>{16384, -16384, 32767, -32767, 16384, -16384, 32767, -32767}));
}

// How often a stretch of the left channel crosses zero upwards, per second: its pitch, for a tone.
double Pitch(const std::vector<float>& stereo, double fromSeconds, double toSeconds) {
    const auto from = static_cast<std::size_t>(fromSeconds * kRate), to = static_cast<std::size_t>(toSeconds * kRate);
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) crossings += stereo[2 * (i - 1)] < 0 && stereo[2 * i] >= 0;
    return crossings / (toSeconds - fromSeconds);
}

double Level(const std::vector<float>& stereo, double fromSeconds, double toSeconds) {
    const auto from = static_cast<std::size_t>(fromSeconds * kRate), to = static_cast<std::size_t>(toSeconds * kRate);
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += stereo[2 * i] * stereo[2 * i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST_F(HeadlessAudioTest, AnEngineRevvedUpAndDownIsRecordedInOrderWithoutAClickAtTheSwitches) {
    // Engine-like clips: a low idle, a rise to the cut-off, the cut-off, a fall back to idle.
    const int glide = 2 * kRate;
    auto driver = Boot();
    const ClipPtr idle = LoadClip(WriteClip(dir.path(), "idle", kRate, Sine(0.2f, 50)));
    const ClipPtr up = LoadClip(WriteClip(dir.path(), "up", glide, Glide(50, 200, 0.2f, 0.5f, glide)));
    const ClipPtr corte = LoadClip(WriteClip(dir.path(), "corte", kRate, Sine(0.5f, 200)));
    const ClipPtr down = LoadClip(WriteClip(dir.path(), "down", glide, Glide(200, 50, 0.5f, 0.2f, glide)));
    auto* engineSound = CreateObject("bike")->AddComponent<AudioSource>();
    const std::string wav = dir.File("revs.wav");
    driver->StartRecording(wav);
    // Each clip for as many frames as the game holds it, the rising and falling ones to 90%; the
    // loops are left off their zero crossings.
    const std::pair<ClipPtr, int> sequence[] = {{idle, 61}, {up, 108}, {corte, 61}, {down, 108}, {idle, 60}};
    for (const auto& [clip, frames] : sequence) {
        engineSound->SetClip(clip);
        engineSound->SetLoop(clip == idle || clip == corte);
        engineSound->Play();
        driver->Frames(frames);
    }
    driver->StopRecording();

    const WavFile recorded(wav);
    ASSERT_EQ(recorded.info.frames, 398 * 735);
    const std::vector<float>& s = recorded.samples;
    EXPECT_NEAR(Pitch(s, 0.2, 0.9), 50, 3);
    EXPECT_NEAR(Level(s, 0.2, 0.9), 0.2 / std::sqrt(2), 0.01);
    EXPECT_LT(Pitch(s, 1.0, 1.4), Pitch(s, 2.2, 2.8));
    EXPECT_LT(Level(s, 1.0, 1.4), Level(s, 2.2, 2.8));
    EXPECT_NEAR(Pitch(s, 3.0, 3.7), 200, 3);
    EXPECT_NEAR(Level(s, 3.0, 3.7), 0.5 / std::sqrt(2), 0.01);
    EXPECT_GT(Pitch(s, 3.8, 4.2), Pitch(s, 5.0, 5.6));
    EXPECT_GT(Level(s, 3.8, 4.2), Level(s, 5.0, 5.6));
    EXPECT_NEAR(Pitch(s, 5.8, 6.5), 50, 3);
    // The loudest tone moves at most 0.5 x 2 pi x 200 / 44100 = 0.014 between samples, two of them
    // crossfading twice that; cut hard, the switches would jump by 0.17 and 0.43.
    float largestStep = 0;
    for (std::size_t i = 2; i < s.size(); i += 2) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 2]));
    EXPECT_LT(largestStep, 0.05f);
}

TEST_F(HeadlessAudioTest, TheStateCountsTheEffectsPlayed) {
    const std::string key = WriteClip(dir.path(), "money", kRate / 10, Sine(0.5f, 880));
    auto driver = Boot();
    revstand::AudioManager* player = revstand::AudioManager::instance.get();
    if (!player) {
        // Laid out before it wakes, as a scene lays out its own.
        GameObject* object = CreateObject("AudioManager");
        object->SetActive(false);
        player = object->AddComponent<revstand::AudioManager>();
        revstand::Sound money;
        money.name = "money";
        money.clip = LoadClip(key);
        player->sounds = {money};
        object->SetActive(true);
    }
    player->Play("money", 1);
    driver->Frames(3);
    player->Play("money", 1);
    EXPECT_EQ(driver->State()["sounds"]["money"].ScalarText(), "2");
}

TEST(NoOutputDevice, TheGameRunsSilentOnTheLoopbackDeviceAndSaysSoOnce) {
    testsupport::TempDir dir;
    const std::string key = WriteClip(dir.path(), "idle", kRate, Sine(0.5f, 100));
    EngineOptions options;
    options.echoLog = false;
    const std::string settingsPath = std::string(REVSTAND_ASSET_DIR) + "/settings.ini";
    options.settings = SettingsFile::Parse(testsupport::ReadFile(settingsPath), settingsPath, {});
    Engine engine(std::move(options));
    // A device name that no machine has fails at once, as the default does without a sound card.
    auto audio = revstand::app::GameAudio::Open(dir.path().string());
    AudioMixer::Install(&audio->mixer());
    engine.stages().mix = audio->WindowMixStage(engine);
    audio->OpenOutput(engine, "no such output device");
    EXPECT_FALSE(audio->hasOutput());
    EXPECT_TRUE(audio->mixer().device().isSteppedByGame());
    revstand::RegisterGame();
    engine.Boot(revstand::FirstScene());
    engine.RunFrame();
    auto* source = CreateObject("engine sound")->AddComponent<AudioSource>();
    source->SetClip(LoadClip(key));
    source->SetLoop(true);
    source->Play();
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0 / 60);
    EXPECT_NEAR(source->time(), 0.5f, 1.0 / kRate);
    const std::vector<std::string> lines = engine.log().Last(engine::LogBuffer::kKeptLines);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "no sound output device opens; the game runs silent"), 1);
}

}  // namespace
}  // namespace audiotest
