// The stand when the window loses the focus (or is minimised, or a phone's app goes to the
// background): the game stands still, the held throttle is let go, the sound holds, and all goes
// on when the focus is back, also with a full-screen ad over the game; and M, which mutes the
// whole output without touching the game's own sound settings.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "Assets/Scripts/AdmobManager.h"
#include "Assets/Scripts/Settings.h"
#include "StandFixture.h"

namespace standtest {
namespace {

class FocusTest : public StandTest {
protected:
    void SetUp() override {
        Start();
        driver->audio().mixer().SetOutputTap([this](const float* samples, int frames) {
            float peak = peak_.load();
            for (int i = 0; i < frames * 2; ++i) peak = std::max(peak, std::abs(samples[i]));
            peak_.store(peak);
        });
        driver->Wait(1.5);  // the camera's fly-in is over and the engine idles
    }
    void TearDown() override { driver->audio().mixer().SetOutputTap(nullptr); }

    // The loudest sample of the mix over `seconds` of frames.
    float PeakOver(double seconds) {
        peak_.store(0);
        driver->Wait(seconds);
        return peak_.load();
    }
    Engine& engine() { return driver->engine(); }

    // Below this a mix is silence; the idling engine is far above it.
    static constexpr float kSilence = 1e-4f;

private:
    std::atomic<float> peak_{0};
};

TEST_F(FocusTest, LostFocusStopsTheStandLetsGoOfTheThrottleAndHoldsTheSound) {
    // The throttle held by a key and by a finger on its button.
    for (const bool byFinger : {false, true}) {
        SCOPED_TRACE(byFinger ? "the finger on the throttle" : "W held");
        if (byFinger) driver->Press("btAccelerate");
        else driver->KeyDown(Key::W);
        driver->Wait(1);
        ASSERT_TRUE(bike().accelerating);
        ASSERT_GT(PeakOver(0.2), 0.01f);

        driver->SetFocused(false);
        driver->Frames(1);
        const double pausedAt = engine().time();
        driver->Frames(2);  // the fall back to idle starts its clip, which sounds before it holds
        const float rpm = bike().rpmPercent;
        EXPECT_FALSE(bike().accelerating) << "the throttle is let go as if the finger lifted";
        EXPECT_FALSE(engine().input().held(Key::W));
        EXPECT_LT(PeakOver(2), kSilence) << "the sound holds while the window is away";
        EXPECT_EQ(engine().time(), pausedAt) << "game time stands still";
        EXPECT_FALSE(bike().accelerating);

        driver->SetFocused(true);
        driver->Frames(1);
        EXPECT_NEAR(bike().rpmPercent, rpm, 3) << "the engine goes on falling from where it was";
        EXPECT_GT(PeakOver(0.5), 0.01f) << "the sound goes on where it was";
        EXPECT_NEAR(engine().time(), pausedAt + 0.5, 0.02) << "and the game's time with it";
        EXPECT_FALSE(bike().accelerating) << "nothing holds the throttle until it is held again";
        if (byFinger) driver->Release("btAccelerate");  // a lift the game no longer waits for
        driver->Wait(3);
    }
}

TEST_F(FocusTest, AFullScreenAdStandsStillAwayTooAndTheTwoEndInEitherOrder) {
    auto& ads = *FindObjectOfType<AdmobManager>();
    const auto countdown = [] { return FindObject("txtAdCountdown")->GetComponent<Text>()->text; };
    driver->Wait(1);
    for (const bool closedWhileAway : {true, false}) {
        SCOPED_TRACE(closedWhileAway ? "the ad is closed while away" : "the focus comes back under the ad");
        ASSERT_TRUE(FramesUntil([&] { return ads.interstitialLoaded; }, 60 * 5));
        ads.ShowInterstitialAd();
        driver->Wait(2);
        ASSERT_NE(FindObject("adInterstitial"), nullptr);
        const std::string shown = countdown();
        driver->SetFocused(false);
        driver->Wait(3);
        EXPECT_EQ(countdown(), shown) << "the ad's own clock stops with the game";
        driver->SetFocused(true);
        driver->Wait(3.5);  // to its close button
        driver->SetFocused(false);
        driver->Wait(1);
        const double pausedAt = engine().time();
        if (closedWhileAway) {
            driver->Tap("btAdClose");  // heard now, done when the game moves again
            EXPECT_LT(PeakOver(1), kSilence) << "still away: the ad's end lets nothing go";
            EXPECT_EQ(engine().time(), pausedAt);
            driver->SetFocused(true);
            driver->Frames(2);
            EXPECT_EQ(FindObject("adInterstitial"), nullptr);
        } else {
            driver->SetFocused(true);
            EXPECT_LT(PeakOver(1), kSilence) << "the ad still holds the game";
            EXPECT_EQ(engine().time(), pausedAt);
            driver->Tap("btAdClose");
        }
        EXPECT_GT(PeakOver(0.5), 0.01f);
        EXPECT_GT(engine().time(), pausedAt + 0.4);
    }
}

TEST_F(FocusTest, MMutesAndUnmutesTheWholeOutputAndLeavesTheSettings) {
    const auto& settings = *FindObjectOfType<Settings>();
    const bool sound = settings.sound, music = settings.music;
    ASSERT_GT(PeakOver(0.3), 0.01f);
    driver->TapKey(Key::M);
    driver->Wait(0.1);  // the output's gain settles
    const double mutedAt = engine().time();
    EXPECT_LT(PeakOver(1), kSilence);
    EXPECT_NEAR(engine().time(), mutedAt + 1, 0.02) << "muting is not pausing";
    EXPECT_EQ(settings.sound, sound);
    EXPECT_EQ(settings.music, music);
    driver->TapKey(Key::M);
    driver->Wait(0.1);
    EXPECT_GT(PeakOver(0.3), 0.01f);
    EXPECT_EQ(settings.sound, sound);
    EXPECT_EQ(settings.music, music);
}

}  // namespace
}  // namespace standtest
