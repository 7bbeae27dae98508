#include "EngineFixture.h"
#include "platform/audio.h"

namespace enginetest {
namespace {

// With no audio backend wired, sources and echoes are silent stand-ins and nothing breaks.
TEST_F(EngineTest, WithoutAnAudioBackendSoundIsSilentAndHarmless) {
    RegisterScene("s", [] {
        GameObject* bike = CreateObject("bike");
        bike->AddComponent<AudioSource>()->SetLoop(true);
        bike->AddComponent<AudioEchoFilter>()->SetWetMix(0.4f);
    });
    Boot("s");
    EXPECT_EQ(LoadClip("bikes/1/idle"), nullptr);
    auto* source = FindObject("bike")->GetComponent<AudioSource>();
    source->SetTime(2);
    source->Play();
    Frames(3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0) << "no clip, nothing to be in";
    EXPECT_EQ(GetMixerGroup("effects"), GetMixerGroup("effects"));
    Instantiate(*FindObject("bike"));
    Destroy(FindObject("bike"));
    Frames(1);
}

}  // namespace
}  // namespace enginetest
