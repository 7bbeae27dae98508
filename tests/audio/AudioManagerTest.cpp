/*
 * Checks the effect player against a running engine: entries are laid out in a scene, a frame is
 * run, and the resulting sources are read back. The fixture loads the first scene and keeps the
 * player found in AudioManager::instance, which the tests then drive by effect name and inspect by
 * entry index. Positions move only when Frames runs the engine, so a check made straight after
 * Play sees the start position, and one made after n frames sees n sixtieths of a second at pitch
 * 1.
 */
#include <algorithm>

#include "Assets/Scripts/AudioManager.h"
#include "AudioFixture.h"

namespace audiotest {
namespace {

using revstand::AudioManager;
using revstand::Sound;

// Two scenes that each lay out an effect player, as the game's scenes do.
class EffectPlayerTest : public AudioTest {
protected:
    // The base set-up comes first because Clip and RegisterScene need its folder and engine. The
    // frame after the load request must run before the instance is read.
    void SetUp() override {
        AudioTest::SetUp();
        pop = Clip("pop", kRate, Sine(0.3f, 300));
        pop2 = Clip("pop2", kRate, Sine(0.3f, 500));
        bang = Clip("bang", kRate, Sine(0.3f, 80));
        engine_->RegisterScene("first", [this] {
            // The order matters: SourceOf takes these positions, 0 and 1 for the two pops, 2 for
            // bang and 3 for the entry without a clip.
            LayOut({{"pop", pop}, {"pop", pop2}, {"bang", bang}, {"silent", nullptr}});
        });
        // The same name with a different clip, so that a list taken over from this scene would
        // show in what "pop" plays.
        engine_->RegisterScene("second", [this] { LayOut({{"pop", bang}}); });
        engine_->LoadSceneAsync("first");
        Frames(1);
        player = AudioManager::instance.get();
        ASSERT_NE(player, nullptr);
    }

    // The list is filled after AddComponent has returned, so the sources the tests find on the
    // entries are made later than this function.
    static void LayOut(const std::vector<std::pair<std::string, ClipPtr>>& entries) {
        auto* manager = CreateObject("AudioManager")->AddComponent<AudioManager>();
        manager->mixerGroup = GetMixerGroup("effects");
        for (const auto& [name, clip] : entries) {
            Sound sound;
            sound.name = name;
            sound.clip = clip;
            sound.volume = 0.5f;
            sound.loop = name == "bang";
            manager->sounds.push_back(sound);
        }
    }
    AudioSource& SourceOf(std::size_t entry) const { return *player->sounds[entry].source; }

    ClipPtr pop, pop2, bang;
    AudioManager* player = nullptr;
};

TEST_F(EffectPlayerTest, EachEntryGetsItsOwnSourceOnThePlayersObjectSetUpAndStopped) {
    ASSERT_EQ(player->sounds.size(), 4u);
    std::vector<AudioSource*> sources;
    for (std::size_t i = 0; i < player->sounds.size(); ++i) {
        const Sound& sound = player->sounds[i];
        ASSERT_TRUE(sound.source) << sound.name;
        EXPECT_EQ(&sound.source->gameObject(), &player->gameObject());
        EXPECT_EQ(sound.source->clip(), sound.clip);
        EXPECT_EQ(sound.source->volume(), 0.5f);
        EXPECT_EQ(sound.source->loop(), sound.name == "bang");
        EXPECT_EQ(sound.source->outputAudioMixerGroup(), GetMixerGroup("effects"));
        EXPECT_FALSE(sound.source->isPlaying());
        sources.push_back(sound.source.get());
    }
    // unique drops only neighbouring duplicates, hence the sort; it returns the end when no two
    // entries share a source.
    std::sort(sources.begin(), sources.end());
    EXPECT_EQ(std::unique(sources.begin(), sources.end()), sources.end());
}

TEST_F(EffectPlayerTest, PlayStartsEveryEntryOfTheNameThenSetsItsPitch) {
    player->Play("pop", 1.5f);
    EXPECT_TRUE(SourceOf(0).isPlaying());
    EXPECT_TRUE(SourceOf(1).isPlaying());
    EXPECT_FALSE(SourceOf(2).isPlaying());
    EXPECT_EQ(SourceOf(0).pitch(), 1.5f);
    EXPECT_EQ(SourceOf(1).pitch(), 1.5f);
    // Moves both sources off zero, to 0.25 s at pitch 1.5, so that the zero after the next Play
    // proves a restart.
    Frames(10);

    // Played again, a sounding effect restarts, and the new pitch replaces the old.
    player->Play("pop", 1);
    EXPECT_EQ(SourceOf(0).time(), 0);
    EXPECT_EQ(SourceOf(1).pitch(), 1);
    Frames(1);
    EXPECT_EQ(SourceOf(0).time(), SecondsAt(0, 1));

    player->Play("no such effect", 1);
    player->Play("silent", 1);
    EXPECT_FALSE(SourceOf(3).isPlaying());
    player->Stop("pop");
    player->Stop("bang");  // not playing: nothing happens
    EXPECT_FALSE(SourceOf(0).isPlaying());
    EXPECT_FALSE(SourceOf(1).isPlaying());
    // An entry without a clip is still counted, while an unknown name and a Stop add nothing.
    EXPECT_EQ(player->playCounts(), (std::map<std::string, int, std::less<>>{{"pop", 2}, {"silent", 1}}));
}

TEST_F(EffectPlayerTest, AnEffectPlayedEveryFrameIsHeardFromItsLastStart) {
    for (int frame = 0; frame < 5; ++frame) {
        player->Play("bang", 1);
        Frames(1);
        // Without a restart the fifth round would read 5/60 s instead of 1/60 s.
        EXPECT_EQ(SourceOf(2).time(), SecondsAt(0, 1));
    }
}

TEST_F(EffectPlayerTest, AnEntryOfSeveralVoicesLetsQuickRepeatsOverlapAndTakesOverTheOldest) {
    GameObject* object = CreateObject("pops");
    // Kept inactive until the list is set, since the voices are made on waking from each entry's
    // count.
    object->SetActive(false);
    auto* pops = object->AddComponent<AudioManager>();
    Sound sound;
    sound.name = "pop";
    sound.clip = pop;
    sound.voices = 3;
    pops->sounds = {sound};
    // The kept player stands aside while this one wakes, so that it registers and makes its voices.
    AudioManager::instance = nullptr;
    object->SetActive(true);
    AudioManager::instance = player;
    const Sound& entry = pops->sounds[0];
    // Three voices are the entry's own source plus two more.
    ASSERT_EQ(entry.moreVoices.size(), 2u);
    const std::vector<AudioSource*> voices = {entry.source.get(), entry.moreVoices[0].get(), entry.moreVoices[1].get()};

    for (int i = 0; i < 3; ++i) {
        pops->Play("pop", 1);
        Frames(3);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(voices[i]->isPlaying()) << "voice " << i;
        // Started at frames 0, 3 and 6 and read at frame 9, the voices stand at 9, 6 and 3 frames.
        EXPECT_EQ(voices[i]->time(), SecondsAt(0, 9 - 3 * i)) << "each plays on from its own start";
    }
    pops->Play("pop", 1.25f);
    EXPECT_EQ(voices[0]->time(), 0) << "the fourth takes over the one furthest along";
    EXPECT_EQ(voices[0]->pitch(), 1.25f);
    // No frame has run since the loop, so an untouched voice still stands at 6 frames.
    EXPECT_EQ(voices[1]->time(), SecondsAt(0, 6));
    pops->Stop("pop");
    for (AudioSource* voice : voices) EXPECT_FALSE(voice->isPlaying());
    pops->Play("pop", 1);
    EXPECT_TRUE(voices[0]->isPlaying()) << "a quiet voice first, in order";
    EXPECT_FALSE(voices[1]->isPlaying());
    // Three starts in the loop, the takeover and the one after the stop.
    EXPECT_EQ(pops->playCounts().at("pop"), 5);
}

TEST_F(EffectPlayerTest, TheFirstPlayerIsKeptAndALaterOneRemovesItsOwnObject) {
    // A copy, so that the comparison below does not depend on the live list.
    const std::vector<Sound> before = player->sounds;
    const std::size_t components = player->gameObject().components().size();
    engine_->LoadSceneAsync("second");
    Frames(2);
    EXPECT_EQ(AudioManager::instance.get(), player);
    int players = 0;
    for (const GameObject* object : engine_->SceneObjects()) players += object->name == "AudioManager";
    EXPECT_EQ(players, 1);
    ASSERT_EQ(player->sounds.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(player->sounds[i].name, before[i].name);
        // Equal sources show that the kept entries were not given new ones by the second load.
        EXPECT_EQ(player->sounds[i].source, before[i].source);
    }
    EXPECT_EQ(player->gameObject().components().size(), components);
    player->Play("pop", 1);
    EXPECT_EQ(SourceOf(0).clip(), pop) << "the kept list still plays its own clips";
}

}  // namespace
}  // namespace audiotest
