// Blipping the throttle: a release during the rise and a press during the fall carry the engine
// on from where it stands. The gauge moves no faster than the clip now playing moves it, and a
// quick tap is heard as a blip.
#include <algorithm>
#include <cmath>
#include <map>

#include "StandFixture.h"
#include "sound/SoundFiles.h"

namespace standtest {
namespace {

class BlipTest : public StandTest {
protected:
    float ClipStep() {
        const AudioSource& source = *sound().audioSource;
        return static_cast<float>(100.0 * driver->step() / source.clip()->length());
    }
    // Reverses the throttle and follows the speed for a tenth of a second, which the quickest
    // clip covers in under 9 % of the gauge, so that a reversal at 20 or at 80 stays clear of the
    // snaps at 10 and 90: every change is at most the step per frame of the clip playing then,
    // in the new direction.
    void ExpectSmoothReversal(bool pressing) {
        float before = bike().rpmPercent;
        if (pressing) driver->KeyDown(Key::W);
        else driver->KeyUp(Key::W);
        const char* next = pressing ? "up" : "down";
        for (int frame = 0; frame < 6; ++frame) {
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

// The engine speed the player hears: the speed table of the clip playing, at its position.
class HeardSpeed {
public:
    explicit HeardSpeed(int bike)
        : curves_(soundcheck::BikeFolder(REVSTAND_ASSET_DIR, bike) / "curves.csv"),
          idle_(curves_.Rows("up").front().second),
          limit_(curves_.Rows("up").back().second) {}

    double Now(const BikeSound& sound) {
        auto it = perSample_.find(sound.playingNow);
        if (it == perSample_.end()) {
            const auto& rows = curves_.Rows(sound.playingNow);
            it = perSample_.emplace(sound.playingNow, curves_.PerSample(sound.playingNow, rows.back().first + 1)).first;
        }
        const auto at = static_cast<std::size_t>(std::lround(sound.audioSource->time() * 44100.0));
        return it->second[std::min(at, it->second.size() - 1)];
    }
    double Idle() const { return idle_; }
    double Range() const { return limit_ - idle_; }

private:
    soundcheck::CurveFile curves_;
    double idle_, limit_;
    std::map<std::string, std::vector<double>> perSample_;
};

// The bikes with the shortest and the longest rising clips, the slow-turning V-twin and the
// two-stroke.
TEST_F(BlipTest, AQuarterSecondTapLeavesTheDeadZoneIsHeardAsABlipAndFallsBackWithoutAJump) {
    for (const int number : {19, 22, 5, 39}) {
        SCOPED_TRACE("bike " + std::to_string(number));
        Boot boot;
        boot.bike = number;
        Start(boot);
        driver->Wait(1);
        HeardSpeed heard(number);

        driver->KeyDown(Key::W);
        float highestReading = 0;
        for (int frame = 0; frame < 15; ++frame) {
            driver->Frames(1);
            highestReading = std::max(highestReading, bike().rpmPercent);
        }
        driver->KeyUp(Key::W);
        EXPECT_GE(highestReading, 10) << "the gauge leaves its dead zone within the tap";

        double peak = heard.Now(sound()), before = peak;
        bool fell = false;
        for (int frame = 0; frame < 60 * 2 && !(fell && sound().playingNow == "idle"); ++frame) {
            driver->Frames(1);
            const double now = heard.Now(sound());
            SCOPED_TRACE("frame " + std::to_string(frame) + " of the release, on " + sound().playingNow);
            peak = std::max(peak, now);
            // The release reaches the engine a frame late, while the rise still plays.
            if (sound().playingNow == "down") fell = true;
            if (fell) {
                EXPECT_LE(now, before + 0.005 * heard.Range()) << "no rise on release";
                EXPECT_GE(now, before - 0.04 * heard.Range()) << "no jump down";
            }
            before = now;
        }
        EXPECT_TRUE(fell) << "the tap falls back along the falling clip";
        EXPECT_EQ(sound().playingNow, "idle");
        EXPECT_GE(peak, heard.Idle() + 0.1 * heard.Range()) << "a blip that is heard";
        driver.reset();
    }
}

}  // namespace
}  // namespace standtest
