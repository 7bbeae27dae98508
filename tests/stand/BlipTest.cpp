// Blipping the throttle: a release during the rise and a press during the fall carry the engine
// on from where it stands. The gauge moves no faster than the clip now playing moves it.
#include <cmath>

#include "StandFixture.h"

namespace standtest {
namespace {

class BlipTest : public StandTest {
protected:
    float ClipStep() {
        const AudioSource& source = *sound().audioSource;
        return static_cast<float>(100.0 * driver->step() / source.clip()->length());
    }
    // Reverses the throttle and follows the speed for a few frames: every change is at most the
    // step per frame of the clip playing then, in the new direction.
    void ExpectSmoothReversal(bool pressing) {
        float before = bike().rpmPercent;
        if (pressing) driver->KeyDown(Key::W);
        else driver->KeyUp(Key::W);
        const char* next = pressing ? "up" : "down";
        for (int frame = 0; frame < 12; ++frame) {
            driver->Frames(1);
            const float now = bike().rpmPercent;
            SCOPED_TRACE("frame " + std::to_string(frame) + " on " + sound().playingNow);
            EXPECT_LE(std::fabs(now - before), ClipStep() + 1e-3f) << before << " -> " << now;
            // The release reaches the engine a frame late (it is a delayed call); from the
            // frame the new clip plays on, the speed moves only its way.
            if (sound().playingNow == next) {
                if (pressing) EXPECT_GE(now, before - 1e-3f);
                else EXPECT_LE(now, before + 1e-3f);
            }
            before = now;
        }
        EXPECT_EQ(sound().playingNow, next);
    }
};

TEST_F(BlipTest, ReleasingDuringTheRiseAndPressingDuringTheFallCarryOnFromTheSameSpeed) {
    for (const int number : {11, 1, 31}) {
        for (const float target : {20.0f, 40.0f, 60.0f, 80.0f}) {
            SCOPED_TRACE("bike " + std::to_string(number) + " at " + std::to_string(target));
            Boot boot;
            boot.bike = number;
            Start(boot);
            driver->Wait(1);

            driver->KeyDown(Key::W);
            ASSERT_TRUE(FramesUntil([&] { return bike().rpmPercent >= target; }, 60 * 10)) << "held, it rises";
            ExpectSmoothReversal(false);

            RevToTheTop();
            driver->KeyUp(Key::W);
            ASSERT_TRUE(
                FramesUntil([&] { return sound().playingNow == "down" && bike().rpmPercent <= target; }, 60 * 10))
                << "released, it falls";
            ExpectSmoothReversal(true);
            driver.reset();
        }
    }
}

}  // namespace
}  // namespace standtest
