// The camera's moves and the exhaust's looks, against the heat and the speed of the engine.
#include "Assets/Scripts/CameraController.h"
#include "StandFixture.h"

namespace standtest {
namespace {

Vec3 CameraAt() { return FindObject("camera")->transform().position(); }

TEST_F(StandTest, TheCameraFliesInThenCreepsCloserWhileHeldAndDriftsBackWhenReleased) {
    Start();
    // The camera starts on the frame after the bike is spawned, at the start of the fly-in.
    driver->Frames(1);
    const Vec3 bikeAt = FindObject("bike")->transform().position();
    const Vec3 expected = Vec3::MoveTowards({0, 1.7f, -10}, bikeAt, 5.0f / 60);
    EXPECT_NEAR(CameraAt().z, expected.z, 1e-4);
    EXPECT_NEAR(CameraAt().y, expected.y, 1e-4);

    Vec3 last = CameraAt();
    for (int frame = 0; CameraAt().z < -5; ++frame) {
        ASSERT_LT(frame, 60 * 5) << "the fly-in passes z -5 within five seconds";
        driver->Frames(1);
        EXPECT_NEAR((CameraAt() - last).Magnitude(), 5.0f / 60, 1e-4) << "the fly-in moves 5 units a second";
        last = CameraAt();
    }
    driver->Frames(2);

    driver->KeyDown(Key::W);
    driver->Frames(1);
    last = CameraAt();
    driver->Wait(1);
    EXPECT_NEAR((CameraAt() - last).Magnitude(), 0.3f, 0.01f) << "closer at 0.3 a second while held";
    EXPECT_GT(CameraAt().z, last.z);
    driver->KeyUp(Key::W);
    driver->Frames(2);
    last = CameraAt();
    driver->Wait(1);
    EXPECT_NEAR((CameraAt() - last).Magnitude(), 0.1f, 0.01f) << "back at 0.1 a second when released";
    EXPECT_LT(CameraAt().z, last.z);
}

TEST_F(StandTest, OnATallScreenTheFlyInStopsFurtherBack) {
    Boot tall;
    tall.height = 1170;  // 9:19.5
    Start(tall);
    driver->Frames(1);
    double flyIn = 0;
    for (int frame = 0; CameraAt().z < -6; ++frame) {
        ASSERT_LT(frame, 60 * 5) << "the fly-in passes z -6 within five seconds";
        driver->Frames(1);
        flyIn += 1.0 / 60;
    }
    // Four units of depth at 5 a second, on a path tilted a little towards the bike.
    EXPECT_NEAR(flyIn, 0.8, 0.05);
    driver->Frames(2);  // the fly-in ends on the frame after it reaches -6
    const float zAtEnd = CameraAt().z;
    driver->Wait(0.5);
    EXPECT_LT(CameraAt().z, zAtEnd) << "with the fly-in over, the camera drifts back towards its home at -6";
}

// The camera judges the shape of its view: a window wider than a phone shows a phone's shape.
TEST_F(StandTest, TheFlyInStopsFurtherBackExactlyWhenTheViewIsAtLeastTwiceAsTallAsWide) {
    const struct {
        int width, height;
        float stop;
    } screens[] = {{720, 1440, -6}, {540, 1170, -6}, {540, 960, -5}, {1280, 720, -5}, {1170, 540, -5}};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Boot shape;
        shape.width = s.width;
        shape.height = s.height;
        Start(shape);
        const auto* camera = FindObject("camera")->GetComponent<CameraController>();
        for (int frame = 0; camera->intro; ++frame) {
            ASSERT_LT(frame, 60 * 5) << "the fly-in ends within five seconds";
            driver->Frames(1);
        }
        EXPECT_GE(CameraAt().z, s.stop);
        // It reads its depth before it moves: the fly-in ends on the frame after it passes its stop.
        EXPECT_LT(CameraAt().z, s.stop + 2 * 5.0f / 60);
        driver.reset();
    }
}

TEST_F(StandTest, TheViewDarkensWithTheHeat) {
    Start();
    driver->Wait(0.5);
    bike().enabled = false;  // hold the temperature where the test puts it
    for (const auto& [temperature, alpha] : {std::pair{0.0f, 0.0f}, {50.0f, 75.0f}, {100.0f, 150.0f}}) {
        bike().temperature = temperature;
        driver->Frames(1);
        const auto* black = FindObject("camera/black")->GetComponent<SpriteRenderer>();
        EXPECT_FLOAT_EQ(black->color.a, alpha / 255) << temperature;
    }
}

// On a step of 1/64 s the temperature moves by exact binary fractions, so a test can land the
// engine on a chosen temperature after its own update: 50.0625 cools to exactly 50.
class ExhaustTest : public StandTest {
protected:
    static constexpr double kStep = 1.0 / 64;
    void SetUp() override {
        Boot fine;
        fine.step = kStep;
        Start(fine);
        driver->Wait(0.5);
    }
    void Land(float temperature, float rpm, bool accelerating) {
        bike().accelerating = accelerating;
        bike().rpmPercent = rpm;
        bike().temperature = temperature + static_cast<float>(kStep) * (accelerating ? -5.0f : 4.0f);
        driver->Frames(1);
    }
};

TEST_F(ExhaustTest, GlowAndOverheatingSmokeFollowTheTemperature) {
    const auto glow = [this] { return bike().exhaust->GetComponent<SpriteRenderer>()->color.a; };
    Land(50, 0, false);
    EXPECT_FLOAT_EQ(glow(), 127.0f / 255);
    EXPECT_EQ(bike().ps->rateOverTime, 0);
    Land(90, 0, false);
    EXPECT_EQ(bike().ps->rateOverTime, 0);
    Land(95, 0, false);
    EXPECT_EQ(bike().ps->rateOverTime, 5);
    Land(99.9375f, 0, false);
    EXPECT_FLOAT_EQ(glow(), 254.0f / 255);
}

TEST_F(ExhaustTest, ExhaustSmokeFollowsTheSpeed) {
    struct Case {
        float rpm;
        bool held;
        float rate;
        float simulation;
    };
    const Case cases[] = {{0, false, 0, 3},  {50, true, 30, 3},  {50, false, 20, 3},
                          {70, true, 30, 4}, {90, false, 30, 4}, {100, false, 30, 5}};
    // No clip changes: a falling clip started at 90 would read the speed back from its playback.
    sound().enabled = false;
    for (const Case& c : cases) {
        Land(20, c.rpm, c.held);
        EXPECT_EQ(bike().ps2->rateOverTime, c.rate) << c.rpm << (c.held ? " held" : " released");
        EXPECT_EQ(bike().ps2->simulationSpeed, c.simulation) << c.rpm;
    }
}

TEST_F(ExhaustTest, AutomaticPopsComeOnlyAtTheTopOfAHotEngineWithTheirOdds) {
    sound().enabled = false;  // no clip changes, so the engine's speed stays where the test puts it
    // 60 s of tests every 0.05 s: 1200 draws at each temperature.
    const auto popsAt = [this](float temperature, float rpm) {
        const int before = Played("pipoco2");
        for (int frame = 0; frame < 60 * 64; ++frame) Land(temperature, rpm, true);
        return Played("pipoco2") - before;
    };
    struct Case {
        float temperature;
        double chance;
    };
    for (const Case c : {Case{85, 1.0 / 9}, Case{90, 1.0 / 4}, Case{92, 1.0 / 2}, Case{93, 1}, Case{80, 0}}) {
        const double expected = 1200 * c.chance;
        const double spread = 5 * std::sqrt(1200 * c.chance * (1 - c.chance)) + 2;
        EXPECT_NEAR(popsAt(c.temperature, 100), expected, spread) << "at " << c.temperature;
    }
    EXPECT_EQ(popsAt(99, 90), 0) << "below the top no pop fires, however hot";
    EXPECT_EQ(Played("pipoco"), 0) << "automatic pops sound the second pop";
}

TEST_F(ExhaustTest, AFlameShowsOnAPopAndGoesATenthOfASecondAfterTheFirstOfTwo) {
    Land(20, 100, true);
    ASSERT_EQ(FindObject("bike/fire"), nullptr);
    bike().CreateFire(1);
    driver->Wait(0.05);
    bike().CreateFire(1);
    EXPECT_NE(FindObject("bike/fire"), nullptr);
    driver->Wait(0.05);
    EXPECT_EQ(FindObject("bike/fire"), nullptr) << "the first pop's hide still comes at its time";
    const float scale = bike().fire->transform().localScale.x / bike().fireStartScale.x;
    EXPECT_GE(scale, 0.75f);
    EXPECT_LE(scale, 1.25f);
}

}  // namespace
}  // namespace standtest
