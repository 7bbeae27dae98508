// The stand played with a gamepad: south or the right trigger holds the throttle as W does, west
// pops a flame as the flame button does, east goes back as Escape does, and the pad rumbles once
// each time the engine reaches the cut-off and at the explosion. The buttons come in as the
// script's pad commands.
#include <string>

#include "StandFixture.h"
#include "app/HeadlessScript.h"

namespace standtest {
namespace {

class GamepadStandTest : public StandTest {
protected:
    void SetUp() override {
        Start();
        driver->Wait(1.5);  // the camera's fly-in is over and the engine idles
    }
    void Script(const std::string& text) { revstand::app::HeadlessScript::Parse(text, "pad.txt").Run(*driver); }
    int Rumbles() { return driver->engine().input().rumbleCount(); }
};

TEST_F(GamepadStandTest, SouthAndTheRightTriggerHoldTheThrottleAsWDoes) {
    for (const std::string button : {"a", "rt"}) {
        SCOPED_TRACE(button);
        Script("pad-down " + button + "\nwait 1\n");
        EXPECT_TRUE(bike().accelerating);
        EXPECT_GT(bike().rpmPercent, 20);
        Script("pad-up " + button + "\nwait 3\n");
        EXPECT_FALSE(bike().accelerating);
        EXPECT_EQ(bike().rpmPercent, 0) << "back to idle once the button is let go";
    }
    // The same revs as W over the same time.
    Script("pad-down a\nwait 0.5\n");
    const float byPad = bike().rpmPercent;
    Script("pad-up a\nwait 3\nkey-down w\nwait 0.5\n");
    EXPECT_FLOAT_EQ(bike().rpmPercent, byPad);
}

TEST_F(GamepadStandTest, WestPopsAFlameOnlyWhileTheEngineTurns) {
    Script("pad x\nframes 1\n");
    EXPECT_EQ(Played("pipoco"), 0) << "the flame button is hidden at idle, and so is the pop";
    Script("pad-down a\nwait 1\npad x\nframes 1\n");
    EXPECT_EQ(Played("pipoco"), 1);
    EXPECT_NE(FindObject("bike/fire"), nullptr);
}

TEST_F(GamepadStandTest, TheCutOffRumblesOnceEachTimeItIsReachedAndTheExplosionRumblesFull) {
    ASSERT_EQ(Rumbles(), 0);
    RevToTheTop();
    driver->Frames(1);
    EXPECT_EQ(Rumbles(), 1);
    driver->Wait(1);
    EXPECT_EQ(Rumbles(), 1) << "held at the limiter it buzzes only once";
    const auto& cutOff = *driver->engine().input().lastRumble();
    EXPECT_LT(cutOff.lowFrequency, 1);
    EXPECT_GT(cutOff.seconds, 0);

    driver->KeyUp(Key::W);
    driver->Wait(3);
    RevToTheTop();
    driver->Frames(1);
    EXPECT_EQ(Rumbles(), 2) << "reached again after a fall";

    ASSERT_TRUE(FramesUntil([this] { return bike().broken; }, 60 * 60));
    driver->Frames(1);
    EXPECT_EQ(Rumbles(), 3);
    EXPECT_EQ(driver->engine().input().lastRumble()->lowFrequency, 1);
    EXPECT_EQ(driver->State()["rumble"]["count"].ScalarText(), "3") << "the state document shows them";
}

TEST_F(GamepadStandTest, EastGoesBackToTheGarageAsEscapeDoes) {
    Script("pad b\nwait 1\n");
    EXPECT_EQ(driver->engine().activeScene(), "Bikes");
}

}  // namespace
}  // namespace standtest
