// What the stand shows and keeps: the bonus and the money, the gauge, the pop and echo buttons.
#include <bit>

#include "StandFixture.h"
#include "app/HeadlessScript.h"
#include "platform/audio.h"
#include "save/SaveTestSupport.h"

namespace standtest {
namespace {

// Each test boots the Throttle scene with Start, which must come first because it creates the
// driver that all later steps go through. The driver then feeds in keys, taps or finger scripts
// and steps frames, and the checks compare the objects on screen with the bikes, sounds and static
// values behind them. A null from Object is how a test sees that something is not showing. TextOf
// turns a missing object into "(missing)", so a text check fails with a readable message instead
// of following a null pointer.
std::string TextOf(GameObject* object) { return object ? object->GetComponent<Text>()->text : "(missing)"; }

TEST_F(StandTest, RevvingEarnsTenASecondTwentyAtTheCutOffAndNothingAtIdle) {
    Start();
    driver->Wait(2);
    EXPECT_EQ(Game::totalBonus, 0) << "idling earns nothing";

    driver->KeyDown(Key::W);
    ASSERT_TRUE(FramesUntil([&] { return bike().rpmPercent >= 20; }, 60 * 10)) << "held, the engine passes 20 %";
    float before = Game::totalBonus;
    driver->Wait(0.5);
    // The half second must end short of the cut-off, where the rate doubles and would spoil the
    // expected 10 x 0.5 = 5.
    ASSERT_LT(bike().rpmPercent, 90) << "still on the rise";
    EXPECT_NEAR(Game::totalBonus - before, 5, 1);

    ASSERT_TRUE(FramesUntil([&] { return bike().rpmPercent >= 100; }, 60 * 10)) << "held, it reaches the cut-off";
    before = Game::totalBonus;
    driver->Wait(1);
    // With ten ticks a second at the cut-off each tick is worth 2, so the tolerance allows one
    // tick more or less inside the window.
    EXPECT_NEAR(Game::totalBonus - before, 20, 2);
    // The text is set in the frame's update and a tick may land after it, so it may show the
    // bonus of the tick before until the next frame.
    EXPECT_TRUE(
        FramesUntil([&] { return TextOf(Object("Canvas/txtBonus")) == "+$" + FloatToText(Game::totalBonus); }, 2))
        << "the text shows the bonus";
    EXPECT_NE(Object("Canvas/txtAnimated"), nullptr) << "each tick floats a copy of the bonus";

    // Set by hand, because earning 999 at 20 a second would take about 50 seconds. The frame after
    // it lets the update rewrite the text.
    Game::totalBonus = 5000;
    driver->Frames(1);
    EXPECT_EQ(TextOf(Object("Canvas/txtBonus")), "+$999") << "never more than 999 a visit";
}

TEST_F(StandTest, TheBackButtonBanksTheBonusAndSavesWhileTheRestartKeyBanksNothing) {
    Start();
    driver->KeyDown(Key::W);
    driver->Wait(4);
    driver->KeyUp(Key::W);
    driver->Wait(1);
    // Read a second after the release, when the engine has slowed and the figure no longer grows.
    const float bonus = Game::totalBonus;
    ASSERT_GT(bonus, 30);
    EXPECT_EQ(TextOf(Object("Canvas/txtMoney")), "$2000") << "the bonus is not money until banked";

    driver->KeyDown(Key::R);
    driver->Frames(3);
    EXPECT_EQ(DataManager::m, 2000);
    EXPECT_EQ(Game::totalBonus, 0) << "a restart starts a new visit";
    // Start pointed the data folder at this test's own directory, so a file here could only come
    // from this run.
    EXPECT_FALSE(std::filesystem::exists(dir.File("gamesave.save")));

    driver->KeyUp(Key::R);
    driver->KeyDown(Key::W);
    driver->Wait(3);
    driver->KeyUp(Key::W);
    driver->Wait(1);
    // Read before the tap, so the expected sum does not depend on what leaving the stand does to
    // the counter.
    const float second = Game::totalBonus;
    driver->Tap("btBack");
    // Only the second visit counts: with 70 lost to the restart and 50 earned after it, the money
    // is 2050, not 2120.
    EXPECT_EQ(DataManager::m, 2000 + second);
    // What a .NET program reads from the file.
    const savetest::Peer peer;
    const savetest::Run read = peer.Read(dir.File("gamesave.save"));
    ASSERT_EQ(read.exitCode, 0) << read.out;
    char money[32];
    // Comparing the float's bits avoids any difference in how two programs print decimals: 2050
    // becomes m=bits:0x45002000.
    std::snprintf(money, sizeof money, "m=bits:0x%08X\n", std::bit_cast<std::uint32_t>(2000 + second));
    EXPECT_NE(read.out.find(money), std::string::npos) << read.out;
}

TEST_F(StandTest, ADataFolderThatDoesNotExistYetIsMadeSoTheFirstSaveLands) {
    // Two levels are missing here, so creating only the last folder would not be enough.
    const std::string folder = dir.File("new/player");
    Boot boot;
    boot.dataDir = folder;
    Start(boot);
    driver->Wait(0.5);
    // Nothing was earned, so this also shows that going back saves without a bonus.
    driver->Tap("btBack");
    EXPECT_TRUE(std::filesystem::exists(folder + "/gamesave.save"));
}

TEST_F(StandTest, TheGaugeRevealsTwentyFiveUnitsAStripeAndFlickersAtTheTop) {
    Start();
    driver->Wait(1);
    EXPECT_EQ(MaskWidth(), 20);
    // The stand reads the speed before the engine changes it, so the next frame draws exactly 50:
    // 300 units, or 12 stripes of 25.
    bike().rpmPercent = 50;
    driver->Frames(1);
    EXPECT_EQ(MaskWidth(), 300);

    RevToTheTop();
    std::set<float> widths;
    for (int i = 0; i < 60; ++i) {
        driver->Frames(1);
        widths.insert(MaskWidth());
    }
    EXPECT_TRUE(std::includes(std::set<float>{550, 575, 600}.begin(), std::set<float>{550, 575, 600}.end(),
                              widths.begin(), widths.end()));
    // A single width over these 60 frames would mean a steady gauge.
    EXPECT_GE(widths.size(), 2u);
}

TEST_F(StandTest, TheThrottleButtonHoldsWhilePressedAndSlidingOffReleasesIt) {
    Start();
    driver->Wait(1);
    driver->Press("btAccelerate");
    EXPECT_TRUE(bike().accelerating);
    EXPECT_EQ(Object("Canvas/btAccelerate/hand"), nullptr) << "the pressing hand shows instead";
    EXPECT_NE(Object("Canvas/btAccelerate/hand2"), nullptr);
    driver->Wait(1);
    EXPECT_GT(bike().rpmPercent, 0);
    // The finger leaves without a release event, so the button has to let go on the exit alone.
    driver->Exit("btAccelerate");
    EXPECT_FALSE(bike().accelerating) << "the finger slid off: released";
    EXPECT_NE(Object("Canvas/btAccelerate/hand"), nullptr);
    driver->Wait(0.5);
    EXPECT_FALSE(bike().accelerating) << "and it stays released";
}

TEST_F(StandTest, AThumbHoldsTheThrottleWhileAnotherFingerPopsAndTogglesTheEcho) {
    Start();
    driver->Wait(1);
    // The number ending each finger command tells the fingers apart: 1 stays on the throttle while
    // 2 does the rest.
    const std::string script =
        "press btAccelerate 1\n"
        "wait 2\n"
        "tap btPipoco 2\n"
        "tap btEcho 2\n"
        "press btEcho 2\nexit btEcho 2\nrelease btPipoco 2\n"  // slid off the echo button: no toggle, no pop
        "wait 0.5\n";
    app::HeadlessScript::Parse(script, "fingers.txt").Run(*driver);
    EXPECT_EQ(Played("pipoco"), 1) << "the second finger's pop";
    // A toggle from the slid-off press would have switched the echo back off, so true means
    // exactly one toggle.
    EXPECT_TRUE(DataManager::echo) << "toggled once";
    EXPECT_TRUE(bike().accelerating) << "the thumb still holds the throttle";
    EXPECT_GT(bike().rpmPercent, 50);
    EXPECT_NE(Object("Canvas/btAccelerate/hand2"), nullptr) << "the pressing hand stays";

    driver->Release("btAccelerate", 1);
    driver->Frames(1);
    EXPECT_FALSE(bike().accelerating) << "the thumb lifts: released";
}

TEST_F(StandTest, ThePopButtonShowsExactlyWhileTheEngineTurns) {
    Start();
    driver->Wait(1);
    EXPECT_EQ(Object("Canvas/btPipoco"), nullptr);
    driver->KeyDown(Key::W);
    // Holds the speed from the end of the previous frame, which is what the button's visibility in
    // the next frame is checked against.
    float lastRpm = bike().rpmPercent;
    for (int i = 0; i < 60 * 8; ++i) {
        // Letting go halfway through the eight seconds covers both the button's appearance and its
        // disappearance.
        if (i == 60 * 4) driver->KeyUp(Key::W);
        driver->Frames(1);
        // The stand reads the speed before the engine moves it in the same frame.
        EXPECT_EQ(Object("Canvas/btPipoco") != nullptr, lastRpm > 0) << "frame " << i;
        lastRpm = bike().rpmPercent;
    }

    RevToTheTop();
    driver->Tap("btPipoco");
    // The count runs from the start of the test, so 1 also means that the earlier revving played
    // no pop.
    EXPECT_EQ(Played("pipoco"), 1) << "the player's pop";
    EXPECT_NE(Object("bike/fire"), nullptr);
    driver->Wait(0.1);
    EXPECT_EQ(Object("bike/fire"), nullptr) << "the flame goes 0.1 s after its pop";
}

TEST_F(StandTest, TheEchoButtonSwapsBackdropLightAndEchoAndTwoTogglesRestoreThem) {
    Start();
    driver->Wait(0.5);
    // These helpers look everything up again on each call, so they read the state after a toggle
    // and not a stale object.
    const auto wet = [this] { return bike().gameObject().GetComponent<AudioEchoFilter>()->wetMix(); };
    const auto light = [] { return RenderSettings::ambientLight().r; };
    const auto picture = [this] { return Object("Canvas/btEcho")->GetComponent<Image>()->sprite->name(); };
    // A Ref tests false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> first(Object("scenario"));
    ASSERT_TRUE(first);
    EXPECT_EQ(wet(), 0);
    EXPECT_FLOAT_EQ(light(), 160.0f / 255);
    EXPECT_EQ(picture(), "ui/btEchoOff");

    driver->Tap("btEcho");
    EXPECT_TRUE(DataManager::echo);
    EXPECT_EQ(DataManager::scenario, 2);
    EXPECT_FLOAT_EQ(wet(), 0.4f);
    EXPECT_FLOAT_EQ(light(), 120.0f / 255);
    EXPECT_EQ(picture(), "ui/btEcho");
    EXPECT_FALSE(first) << "the old backdrop is gone";
    Ref<GameObject> second(Object("scenario"));
    ASSERT_TRUE(second);

    driver->Tap("btEcho");
    EXPECT_FALSE(DataManager::echo);
    EXPECT_EQ(DataManager::scenario, 1);
    EXPECT_EQ(wet(), 0);
    EXPECT_FLOAT_EQ(light(), 160.0f / 255);
    EXPECT_EQ(picture(), "ui/btEchoOff");
    EXPECT_FALSE(second);
    // With the second backdrop gone, whatever is found under this name must be a new object, not
    // the old one kept.
    EXPECT_TRUE(Object("scenario")) << "a fresh backdrop after each toggle";
}

}  // namespace
}  // namespace standtest
