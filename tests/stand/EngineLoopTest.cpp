// The engine's speed and its sound, as one loop: what the player hears is what the gauge shows.
#include "StandFixture.h"

namespace standtest {
namespace {

// The state after one frame. The clip name is what the sound script says it plays, while time,
// length and playing come from the audio source itself.
struct Sample {
    float rpm;
    std::string clip;
    float time;
    float length;
    bool playing;
};

class EngineLoopTest : public StandTest {
protected:
    // The length is 0 when the source has no clip, so a caller that divides by it needs a clip to
    // be set.
    Sample Now() {
        const AudioSource& source = *sound().audioSource;
        return {bike().rpmPercent, sound().playingNow, source.time(), source.clip() ? source.clip()->length() : 0,
                source.isPlaying()};
    }
    // Steps one frame at a time at 60 a second, so Run(6) gives 360 samples. The first is taken
    // after a frame has run, so the state before the call is not among them.
    std::vector<Sample> Run(double seconds) {
        std::vector<Sample> samples;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            driver->Frames(1);
            samples.push_back(Now());
        }
        return samples;
    }
    // Folds repeats in a row into one name: up, up, corte becomes up, corte. A clip restarted
    // under the same name does not show here, which is why the rise also compares times.
    static std::vector<std::string> Clips(const std::vector<Sample>& samples) {
        std::vector<std::string> clips;
        for (const Sample& s : samples) {
            if (clips.empty() || clips.back() != s.clip) clips.push_back(s.clip);
        }
        return clips;
    }
    // The bounds are strict, so exactly 0, 10, 90 and 100 pass. This holds for a working engine
    // only: a broken one comes to rest just above 0.
    static void ExpectNeverBetweenTheSnaps(const std::vector<Sample>& samples) {
        for (const Sample& s : samples) {
            EXPECT_FALSE(s.rpm > 90 && s.rpm < 100) << s.rpm << " during " << s.clip;
            EXPECT_FALSE(s.rpm > 0 && s.rpm < 10) << s.rpm << " during " << s.clip;
        }
    }
};

TEST_F(EngineLoopTest, HoldingTheThrottleRisesWithTheClipToTheCutOffAndReleasingFallsBackToIdle) {
    Start();
    driver->Wait(1);
    EXPECT_EQ(sound().playingNow, "idle");
    EXPECT_TRUE(sound().audioSource->isPlaying());
    EXPECT_TRUE(sound().audioSource->loop());

    driver->KeyDown(Key::W);
    const std::vector<Sample> rising = Run(6);
    EXPECT_EQ(Clips(rising), (std::vector<std::string>{"up", "corte"}));
    for (std::size_t i = 1; i < rising.size(); ++i) {
        const Sample& s = rising[i];
        const Sample& before = rising[i - 1];
        // A pair that spans a clip change is skipped, because the two times belong to different
        // clips.
        if (s.clip != "up" || before.clip != "up") continue;
        EXPECT_GE(s.time, before.time) << "the rising clip starts once and is never restarted";
        // The engine reads the position at the start of its frame, where the last frame left it.
        const float played = before.time / before.length * 100;
        // Past 90 % the speed no longer follows the clip's position; the snap check after the loop
        // covers that part.
        if (before.playing && played <= 90) {
            // With a 4 s clip, 1 s played means 25 % and a speed of 25, while 0.2 s means 5 % and
            // a speed of 0.
            EXPECT_NEAR(s.rpm, played < 10 ? 0 : played, 1e-3);
        }
    }
    EXPECT_EQ(rising.back().rpm, 100);
    EXPECT_TRUE(rising.back().playing) << "the cut-off loops while the throttle is held";
    ExpectNeverBetweenTheSnaps(rising);

    driver->KeyUp(Key::W);
    const std::vector<Sample> falling = Run(8);
    // The cut-off comes first because the first frame after the key is lifted can still show it.
    EXPECT_EQ(Clips(falling), (std::vector<std::string>{"corte", "down", "idle"}));
    const auto firstDown =
        std::find_if(falling.begin(), falling.end(), [](const Sample& s) { return s.clip == "down"; });
    ASSERT_NE(firstDown, falling.end());
    EXPECT_LT(firstDown->time, 0.05f) << "released at full speed, the fall starts at its beginning";
    EXPECT_EQ(falling.back().rpm, 0);
    ExpectNeverBetweenTheSnaps(falling);
}

TEST_F(EngineLoopTest, ReleasingMidRiseStartsTheFallWhereItsSpeedMatches) {
    Start();
    driver->Wait(1);
    driver->KeyDown(Key::W);
    ASSERT_TRUE(FramesUntil([&] { return bike().rpmPercent >= 30; }, 60 * 10)) << "held, the engine passes 30 %";
    driver->KeyUp(Key::W);
    ASSERT_TRUE(FramesUntil([&] { return sound().playingNow == "down"; }, 60 * 2)) << "released, it falls";
    // Copied before the next frame, since both the start position and the following fall are
    // measured against it.
    const float r = sound().rpmPercent;  // the speed the falling clip was started for
    const float length = sound().audioSource->clip()->length();
    // length x (1 - r / 100), where the falling clip has r percent still to play; one frame of
    // playback has passed since.
    EXPECT_NEAR(sound().audioSource->time(), length * (1 - r / 100), 1.5f / 60);
    driver->Frames(1);
    EXPECT_LT(bike().rpmPercent, r) << "a release at 30 % falls on from 30 %";
    // The whole fall takes the clip's length, so a frame loses 100 / (60 x length): about 0.83 for
    // a 2 s clip. Two frames' worth is allowed.
    EXPECT_GT(bike().rpmPercent, r - 2 * 100 / (60 * length));
}

TEST_F(EngineLoopTest, HeldFromColdTheEngineBlowsAfterTwentySecondsAndFallsSilent) {
    Start();
    driver->KeyDown(Key::W);
    driver->Wait(19.9);
    EXPECT_FALSE(bike().broken);
    EXPECT_EQ(Played("explosion"), 0);
    ASSERT_TRUE(FramesUntil([&] { return bike().broken; }, 60)) << "held for 20 s, it blows";
    // The key went down at the start of the game, so game time measures the hold, less one frame.
    // The tolerance is three frames.
    EXPECT_NEAR(Time::time() - 1.0 / 60, 20.0, 0.05);
    EXPECT_EQ(Played("explosion"), 1);
    EXPECT_FALSE(sound().audioSource->isPlaying());
    // The explosion is looked up now because it is gone again after the 0.3 s wait below.
    driver->Frames(1);
    ASSERT_NE(Object("explosion"), nullptr) << "the explosion shows at the engine";
    const Vec3 at = Object("explosion")->transform().position();
    const Vec3 smoke = Object("bike")->transform().Find("smoke")->position();
    EXPECT_NEAR(at.x, smoke.x, 1e-4);
    EXPECT_NEAR(at.y, smoke.y, 1e-4);
    driver->Wait(0.3);
    EXPECT_EQ(Object("explosion"), nullptr);
    EXPECT_FALSE(bike().accelerating);
    driver->Wait(0.7);
    EXPECT_EQ(Game::totalBonus, 0) << "a blown engine earns nothing for the visit";

    // Remembered rather than assumed, so the later check is only that the presses change nothing.
    const bool handShown = Object("Canvas/btAccelerate/hand") != nullptr;
    driver->KeyUp(Key::W);
    driver->Frames(2);
    driver->KeyDown(Key::W);
    driver->Frames(2);
    driver->Tap("btAccelerate");
    EXPECT_FALSE(bike().accelerating) << "a blown engine takes no more throttle";
    EXPECT_EQ(Object("Canvas/btAccelerate/hand") != nullptr, handShown) << "the hints stop changing";
    EXPECT_EQ(Played("explosion"), 1);
    driver->Wait(1);
    EXPECT_GE(bike().rpmPercent, 0);
    EXPECT_LE(bike().rpmPercent, 1) << "falls at 100 a second and stops above 0, unsnapped";
    EXPECT_EQ(sound().playingNow, "corte") << "no clip changes once broken";
}

TEST_F(EngineLoopTest, OnlyATurboBikeBlowsOffAndOnlyRightAfterAReleaseAtFullSpeed) {
    for (const int number : {40, 1}) {
        Boot boot;
        boot.bike = number;
        Start(boot);
        // Confirms that the two numbers really give one bike with a turbo and one without, or the
        // counts below would prove nothing.
        ASSERT_EQ(bike().turbo, number == 40);
        RevToTheTop();
        driver->Wait(0.5);
        EXPECT_EQ(Played("turbo"), 0) << "never while the throttle is held";
        driver->KeyUp(Key::W);
        driver->Wait(1);
        if (number == 40) EXPECT_GT(Played("turbo"), 0);
        else EXPECT_EQ(Played("turbo"), 0);
        // Ends this game before the next one starts; the counts are read before it.
        driver.reset();
    }
}

}  // namespace
}  // namespace standtest
