#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scenes/GameSettings.h"
#include "Assets/Scripts/AudioManager.h"
#include "TestClips.h"
#include "app/GameAudio.h"
#include "app/GameDriver.h"
#include "app/HeadlessScript.h"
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
    options.settings = SettingsFile::Load(std::string(REVSTAND_ASSET_DIR) + "/settings.ini",
                                          revstand::settings::Required());
    Engine engine(std::move(options));
    // A device name that no machine has fails at once, as the default does without a sound card.
    auto audio = revstand::app::GameAudio::ForWindow(engine, dir.path().string(), "no such output device");
    EXPECT_TRUE(audio->mixer().device().isLoopback());
    revstand::RegisterGame();
    engine.Boot(revstand::FirstScene());
    engine.RunFrame();
    auto* source = CreateObject("engine sound")->AddComponent<AudioSource>();
    source->SetClip(LoadClip(key));
    source->SetLoop(true);
    source->Play();
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0 / 60);
    EXPECT_NEAR(source->time(), 0.5f, 1.0 / kRate);
    const std::vector<std::string> lines = engine.log().Last(100);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "no sound output device opens; the game runs silent"), 1);
}

}  // namespace
}  // namespace audiotest
