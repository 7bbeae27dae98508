/*
 * Plays a short burst through an echo filter and measures the left channel's peak in windows where
 * the dry sound, the gap and each echo must fall. Forget() follows Play() so that the sample
 * indexes count from the start of the sound. Sources are destroyed and 120 frames run before the
 * next sound, or an old tail would leak into its windows.
 */
#include "AudioFixture.h"

namespace audiotest {
namespace {

// A 50 ms burst at 0.5, then nothing: whatever is heard after it is the echo.
class EchoTest : public AudioTest {
protected:
    static constexpr int kBurstFrames = kRate / 20;

    AudioSource* BurstWithEcho(float wetMix, float delay) {
        AudioSource* source = Source(Clip("burst", kBurstFrames, Constant(0.5f)));
        auto* echo = source->gameObject().AddComponent<AudioEchoFilter>();
        echo->SetDelay(delay);
        echo->SetDecay(0.5f);
        echo->SetWetMix(wetMix);
        return source;
    }
};

TEST_F(EchoTest, TheWetMixSetsTheLevelOfTheEchoesAndZeroLeavesNoTail) {
    struct Case {
        float wetMix;
        float firstEcho;  // level of the first echo, against the dry 0.5
    };
    for (const Case c : {Case{0, 0}, Case{0.4f, 0.2f}, Case{1, 0.5f}}) {
        AudioSource* source = BurstWithEcho(c.wetMix, 0.1f);
        source->Play();
        Forget();
        Frames(60);
        const std::vector<float> heard = Left();
        const std::size_t delay = kRate / 10;
        EXPECT_NEAR(Peak(heard, 1000, kBurstFrames), 0.5f, 1e-3) << "the dry sound is untouched";
        EXPECT_EQ(Peak(heard, kBurstFrames + 10, delay - 10), 0) << "wet " << c.wetMix;
        EXPECT_NEAR(Peak(heard, delay + 1000, delay + kBurstFrames), c.firstEcho, 2e-3) << "wet " << c.wetMix;
        // With wet 0.4 the first echo is 0.5 x 0.4 = 0.2, and the decay of 0.5 makes the second
        // 0.1.
        EXPECT_NEAR(Peak(heard, 2 * delay + 1000, 2 * delay + kBurstFrames), c.firstEcho / 2, 2e-3)
            << "each echo at the decay of the one before, wet " << c.wetMix;
        if (c.wetMix == 0) {
            EXPECT_EQ(Peak(heard, kBurstFrames + 10, heard.size()), 0);
        }
        Destroy(&source->gameObject());
        Frames(120);  // the last echoes die away
    }
}

TEST_F(EchoTest, ANewDelayReachesTheEchoAndTheFilterActsOnSourcesAlreadyPlaying) {
    AudioSource* source = BurstWithEcho(0.4f, 0.1f);
    source->gameObject().GetComponent<AudioEchoFilter>()->SetDelay(0.15f);
    source->Play();
    Forget();
    Frames(30);
    std::vector<float> heard = Left();
    // An echo still at the helper's 0.1 s would land inside this window and break the silence.
    EXPECT_EQ(Peak(heard, kBurstFrames + 10, kRate * 15 / 100 - 10), 0);
    EXPECT_NEAR(Peak(heard, kRate * 15 / 100, kRate * 15 / 100 + kBurstFrames), 0.2f, 2e-3);
    Destroy(&source->gameObject());
    Frames(120);

    // The filter arrives while its object's source is already sounding, and when it is removed its
    // echo goes with it.
    AudioSource* late = Source(Clip("long-burst", kRate, Constant(0.5f)));
    late->Play();
    auto* echo = late->gameObject().AddComponent<AudioEchoFilter>();
    echo->SetDelay(0.1f);
    echo->SetWetMix(0.4f);
    Forget();
    Frames(12);
    heard = Left();
    // The clip still sounds here, so dry and echo add up: 0.5 + 0.4 x 0.5 = 0.7. The window ends
    // before a second echo could join at 0.2 s.
    EXPECT_NEAR(Peak(heard, kRate / 10 + 500, kRate / 5 - 10), 0.5f + 0.2f, 0.01f);
    Destroy(echo);
    Frames(30);
    Forget();
    Frames(6);
    // After 48 frames, 0.8 s, the one-second clip still plays, so the dry 0.5 alone may remain.
    EXPECT_LT(Peak(Left(), 0, Left().size()), 0.52f);
}

}  // namespace
}  // namespace audiotest
