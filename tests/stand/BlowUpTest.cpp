// The blown engine and the bonus's cap, as the player meets them: the pop button, the hints and the
// turbo on a dead engine, the wreck left on the stand, and a visit that never banks more than $999.
#include "StandFixture.h"

namespace standtest {
namespace {

class BlowUpTest : public StandTest {
protected:
    bool Shown(const char* path) { return Object(path) != nullptr; }
    bool PointingHand() { return Shown("Canvas/btAccelerate/hand") && !Shown("Canvas/btAccelerate/hand2"); }
    bool PressingHand() { return !Shown("Canvas/btAccelerate/hand") && Shown("Canvas/btAccelerate/hand2"); }

    // Holds the throttle from cold until the engine blows.
    void HoldUntilItBlows() {
        driver->KeyDown(Key::W);
        for (int i = 0; i < 60 * 25 && !bike().broken; ++i) driver->Frames(1);
        ASSERT_TRUE(bike().broken);
    }
};

TEST_F(BlowUpTest, ADeadEngineHidesThePopButtonAndTheHintTurnsOnceToThePointingHand) {
    Start();
    HoldUntilItBlows();
    EXPECT_TRUE(PressingHand()) << "held to the end";
    driver->Frames(1);  // the stand makes the explosion
    ASSERT_TRUE(Shown("explosion"));
    EXPECT_TRUE(PointingHand()) << "the explosion lets go of the throttle, and the hint says so";

    // The speed falls for a while after the blow-up; the button must not fire a flame meanwhile.
    ASSERT_GT(bike().rpmPercent, 50);
    int framesTurning = 0;
    for (int i = 0; i < 60; ++i) {
        driver->Frames(1);
        framesTurning += bike().rpmPercent > 0;
        EXPECT_FALSE(Shown("Canvas/btPipoco")) << "frame " << i << " at " << bike().rpmPercent << " %";
    }
    EXPECT_GT(framesTurning, 10);

    // From now on nothing the player does changes the hints.
    driver->KeyUp(Key::W);
    driver->Frames(2);
    driver->KeyDown(Key::W);
    driver->Frames(2);
    driver->Press("btAccelerate");
    driver->Frames(2);
    driver->Release("btAccelerate");
    driver->Wait(1);
    EXPECT_TRUE(PointingHand());
    EXPECT_FALSE(Shown("Canvas/btPipoco"));
}

// The explosion lets go of the throttle while the speed still reads the top: the frame after it
// meets the turbo's test for a release, but a blown engine has nothing to blow off.
TEST_F(BlowUpTest, OnATurboBikeNoBlowOffFollowsTheExplosion) {
    for (int number : {20, 40}) {
        SCOPED_TRACE(number);
        Boot boot;
        boot.bike = number;
        Start(boot);
        ASSERT_TRUE(bike().turbo);
        HoldUntilItBlows();
        const int before = Played("turbo");
        driver->Frames(1);
        ASSERT_TRUE(Shown("explosion"));
        driver->KeyUp(Key::W);
        driver->Wait(2);
        EXPECT_EQ(Played("turbo"), before) << "a blown engine has no boost to dump";
        EXPECT_EQ(Played("explosion"), 1);
        driver.reset();
    }
}

TEST_F(BlowUpTest, TheWreckStaysBurntAndSmokingAfterTheFireballUntilThePlayerLeaves) {
    Start();
    const Color paint = bike().gameObject().GetComponent<SpriteRenderer>()->color;
    HoldUntilItBlows();
    driver->Frames(1);
    ASSERT_TRUE(Shown("explosion")) << "the fireball";
    driver->Wait(0.35);
    EXPECT_FALSE(Shown("explosion")) << "the fireball is short";

    driver->Wait(5);
    const Color burnt = bike().gameObject().GetComponent<SpriteRenderer>()->color;
    EXPECT_LT(burnt.r + burnt.g + burnt.b, (paint.r + paint.g + paint.b) * 0.6f) << "the paint is scorched";
    GameObject* smoke = Object("bike/wreckSmoke");
    ASSERT_NE(smoke, nullptr) << "the wreck still smokes five seconds on";
    EXPECT_GT(smoke->GetComponent<ParticleSystem>()->particleCount(), 20);
    EXPECT_LT(bike().rpmPercent, 2) << "long dead";
}

TEST_F(BlowUpTest, RevvingAgainAndAgainInOneVisitBanksNoMoreThan999) {
    Start();
    // Rev nearly to the blow-up and let it cool, over and over, until the bonus is at the cap; then
    // keep revving there: whenever the player may tap the back button, the pending bonus is at most 999.
    float highest = 0;
    int framesAtTheCap = 0;
    for (int cycle = 0; cycle < 4; ++cycle) {
        driver->KeyDown(Key::W);
        for (int i = 0; i < 60 * 18; ++i) {
            driver->Frames(1);
            highest = std::max(highest, Game::totalBonus);
            framesAtTheCap += Game::totalBonus == 999;
        }
        driver->KeyUp(Key::W);
        driver->Wait(23);
        ASSERT_FALSE(bike().broken);
    }
    EXPECT_GT(framesAtTheCap, 60 * 5) << "the cap was reached while revving";
    EXPECT_EQ(highest, 999);

    // A last rev at the cut-off, banked in the middle of it.
    RevToTheTop();
    driver->Wait(1.05);
    driver->Tap("btBack");
    EXPECT_EQ(DataManager::m, 2000 + 999);
}

}  // namespace
}  // namespace standtest
