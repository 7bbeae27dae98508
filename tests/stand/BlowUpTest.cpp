// The blown engine and the bonus's cap, as the player meets them: the blow-up's flash, shake and
// message, the pop button, the hints and the turbo on a dead engine, the wreck left on the stand,
// and a visit that never banks more than $999.
#include "Assets/Scripts/Settings.h"
#include "Assets/Scripts/Translate.h"
#include "StandFixture.h"
#include "support/Picture.h"

namespace standtest {
namespace {

class BlowUpTest : public StandTest {
protected:
    bool Shown(const char* path) { return Object(path) != nullptr; }
    bool PointingHand() { return Shown("Canvas/btAccelerate/hand") && !Shown("Canvas/btAccelerate/hand2"); }
    bool PressingHand() { return !Shown("Canvas/btAccelerate/hand") && Shown("Canvas/btAccelerate/hand2"); }
    bool NoHand() { return !Shown("Canvas/btAccelerate/hand") && !Shown("Canvas/btAccelerate/hand2"); }
    std::string ShownText(const char* path) {
        GameObject* object = Object(path);
        return object ? object->GetComponent<Text>()->text : "(not shown)";
    }
    Vec3 CameraAt() { return Object("camera")->transform().position(); }
    // The language, with the text table built for it, as the title's language buttons leave it.
    static void UseLanguage(int lang) {
        FindObjectOfType<Settings>()->lang = lang;
        Translate::ResetDic();
        Translate::SetDic();
    }

    // Holds the throttle from cold until the engine blows.
    void HoldUntilItBlows() {
        driver->KeyDown(Key::W);
        for (int i = 0; i < 60 * 25 && !bike().broken; ++i) driver->Frames(1);
        ASSERT_TRUE(bike().broken);
    }
};

TEST_F(BlowUpTest, ADeadEngineHidesThePopButtonAndTheHintAndGreysTheThrottle) {
    Start();
    driver->Wait(1);
    EXPECT_TRUE(PointingHand()) << "released, the hint points at the throttle";
    HoldUntilItBlows();
    EXPECT_TRUE(PressingHand()) << "held to the end";
    driver->Frames(1);  // the stand makes the explosion
    ASSERT_TRUE(Shown("explosion"));
    EXPECT_TRUE(NoHand()) << "no hint at a throttle that does nothing any more";
    EXPECT_LT(Object("Canvas/btAccelerate")->GetComponent<Image>()->color.a, 0.7f) << "the throttle is greyed out";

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
    EXPECT_TRUE(NoHand());
    EXPECT_FALSE(Shown("Canvas/btPipoco"));
}

// What the player feels and reads: a flash at once, the view jolted for a moment, then the message
// in the game's language, whole on the screen, until the player leaves.
TEST_F(BlowUpTest, TheBlowUpFlashesJoltsTheViewAndSaysTheEngineIsBlownAndTheBonusLost) {
    struct Case {
        int lang;
        int height;
        const char* title;
        const char* info;
    };
    const Case cases[] = {
        {0, 960, "ENGINE BLOWN!", "THIS VISIT'S BONUS IS LOST.\nTAP BACK TO RETURN TO THE GARAGE."},
        {1, 960, "MOTOR ESTOURADO!", "O BÔNUS DESTA VISITA FOI PERDIDO.\nTOQUE EM VOLTAR PARA IR À GARAGEM."},
        {0, 1170, "ENGINE BLOWN!", "THIS VISIT'S BONUS IS LOST.\nTAP BACK TO RETURN TO THE GARAGE."},
        {1, 1170, "MOTOR ESTOURADO!", "O BÔNUS DESTA VISITA FOI PERDIDO.\nTOQUE EM VOLTAR PARA IR À GARAGEM."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " at 540x" + std::to_string(c.height));
        Boot boot;
        boot.height = c.height;
        Start(boot);
        UseLanguage(c.lang);
        HoldUntilItBlows();
        EXPECT_FALSE(Shown("Canvas/flash"));
        EXPECT_FALSE(Shown("Canvas/blownMessage"));
        driver->Frames(1);  // the stand makes the explosion
        ASSERT_TRUE(Shown("explosion"));
        ASSERT_TRUE(Shown("Canvas/flash"));
        EXPECT_GT(Object("Canvas/flash")->GetComponent<Image>()->color.a, 0.8f) << "a flash at once";

        // Frame to frame the camera otherwise moves a thousandth of a unit or two.
        const auto largestStep = [&](double seconds) {
            float largest = 0;
            Vec3 last = CameraAt();
            for (int i = 0; i < seconds * 60; ++i) {
                driver->Frames(1);
                largest = std::max(largest, (CameraAt() - last).Magnitude());
                last = CameraAt();
            }
            return largest;
        };
        EXPECT_GT(largestStep(0.3), 0.04f) << "the view is jolted";
        EXPECT_FALSE(Shown("Canvas/flash")) << "and the flash is gone";
        largestStep(0.3);
        EXPECT_LT(largestStep(1), 0.005f) << "within half a second it is still again";

        ASSERT_TRUE(Shown("Canvas/blownMessage"));
        EXPECT_EQ(ShownText("Canvas/blownMessage/txtBlown"), c.title);
        EXPECT_EQ(ShownText("Canvas/blownMessage/txtBlownInfo"), c.info);
        EXPECT_EQ(Object("Canvas/blownMessage/txtBlown")->transform().localScale.x, 1) << "stamped into place";
        EXPECT_EQ(Game::totalBonus, 0);

        // The title's red letters lie wholly on the screen: none touch its edges.
        const std::string png = dir.File("blown.png");
        driver->Screenshot(png);
        const testsupport::Picture picture(png);
        const Rect title = Object("Canvas/blownMessage/txtBlown")->GetComponent<RectTransform>()->screenRect();
        int letters = 0, atTheEdges = 0;
        for (float y = picture.height() - (title.y + title.height); y < picture.height() - title.y; ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const std::uint32_t p = picture.At(static_cast<float>(x), y);
                const bool red = (p >> 24) > 200 && ((p >> 16) & 0xFF) < 110 && ((p >> 8) & 0xFF) < 110;
                letters += red;
                atTheEdges += red && (x < 6 || x >= picture.width() - 6);
            }
        }
        EXPECT_GT(letters, 2000);
        EXPECT_EQ(atTheEdges, 0);
        driver.reset();
    }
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
