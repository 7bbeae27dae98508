#include <gtest/gtest.h>

#include <random>

#include "platform/web/VoiceClock.h"

namespace {

using engine::web::VoiceClock;

constexpr double kTight = 1e-9;

TEST(VoiceClockTest, MovesByContextTimeTimesTheRateAcrossPitchChanges) {
    VoiceClock clock(10);
    clock.Start(100, 0.5);
    EXPECT_NEAR(clock.Offset(101), 1.5, kTight);
    clock.SetRate(101, 2);  // from here on, two seconds of clip a second
    EXPECT_NEAR(clock.Offset(101), 1.5, kTight);
    EXPECT_NEAR(clock.Offset(102.5), 4.5, kTight);
    clock.SetRate(102.5, 0.5);
    EXPECT_NEAR(clock.Offset(104.5), 5.5, kTight);
    // Reading does not move the anchor: the same time reads the same, any number of times.
    EXPECT_NEAR(clock.Offset(104.5), 5.5, kTight);
}

// The engine sound changes pitch every frame: a thousand changes at uneven times add up to the
// integral of the rate, to within rounding.
TEST(VoiceClockTest, ManySmallStretchesSumToTheIntegralOfTheRate) {
    VoiceClock clock(1000);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> step(0.001, 0.03), rate(0.5, 2.5);
    double now = 3, expected = 0;
    clock.Start(now, 0);
    double current = 1;
    for (int i = 0; i < 1000; ++i) {
        const double dt = step(random);
        now += dt;
        expected += dt * current;
        current = rate(random);
        clock.SetRate(now, current);
    }
    EXPECT_NEAR(clock.Offset(now), expected, 1e-9);
}

TEST(VoiceClockTest, ALoopWrapsAndKeepsPlaying) {
    VoiceClock clock(2);
    clock.SetLoop(0, true);
    clock.Start(0, 1.5);
    EXPECT_NEAR(clock.Offset(1), 0.5, kTight);
    EXPECT_NEAR(clock.Offset(5), 0.5, kTight);  // 6.5 s in: three loops and a quarter
    clock.SetRate(5, 2);                        // rebased past several wraps
    EXPECT_NEAR(clock.Offset(5.5), 1.5, kTight);
    EXPECT_NEAR(clock.Offset(6), 0.5, kTight);
    EXPECT_TRUE(clock.IsPlaying(1000));
}

TEST(VoiceClockTest, WithoutALoopItEndsAtTheClipsEndAndStaysEnded) {
    VoiceClock clock(3);
    clock.Start(10, 2);
    clock.SetRate(10, 2);  // one second of clip left: half a second of time
    EXPECT_TRUE(clock.IsPlaying(10.49));
    EXPECT_NEAR(clock.Offset(10.49), 2.98, kTight);
    EXPECT_FALSE(clock.IsPlaying(10.5));
    EXPECT_EQ(clock.Offset(11), 0);
    // What ended is not brought back by a loop or a rate set after its end.
    clock.SetLoop(11, true);
    clock.SetRate(11, 1);
    EXPECT_FALSE(clock.IsPlaying(11));
    EXPECT_FALSE(clock.IsPlaying(20));
}

TEST(VoiceClockTest, ALoopTurnedOffPlaysOnToTheEndOfTheClip) {
    VoiceClock clock(2);
    clock.SetLoop(0, true);
    clock.Start(0, 0);
    clock.SetLoop(3, false);  // 1 s into its second time round
    EXPECT_TRUE(clock.IsPlaying(3.99));
    EXPECT_FALSE(clock.IsPlaying(4));
}

TEST(VoiceClockTest, StartsAreClampedToTheClip) {
    struct Case {
        bool loop;
        double offset;
        bool playing;
        double reads;
    };
    for (const Case& c : {Case{false, -1, true, 0}, Case{false, 3, false, 0}, Case{false, 99, false, 0},
                          Case{true, 3, true, 0}, Case{true, 2.5, true, 2.5}}) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << ", offset " << c.offset);
        VoiceClock clock(3);
        clock.SetLoop(0, c.loop);
        clock.Start(0, c.offset);
        EXPECT_EQ(clock.IsPlaying(0), c.playing);
        EXPECT_NEAR(clock.Offset(0), c.reads, kTight);
    }
}

TEST(VoiceClockTest, AHoldStandsStillAndGoesOnFromWhereItWas) {
    VoiceClock clock(10);
    clock.Start(0, 0);
    clock.Hold(1);
    EXPECT_TRUE(clock.IsHeld());
    EXPECT_TRUE(clock.IsPlaying(500));  // a held voice counts as playing, at its place
    EXPECT_NEAR(clock.Offset(500), 1, kTight);
    clock.SetRate(600, 2);  // changed while held: no time passes at either rate
    EXPECT_NEAR(clock.Offset(700), 1, kTight);
    clock.Release(700);
    EXPECT_FALSE(clock.IsHeld());
    EXPECT_NEAR(clock.Offset(701), 3, kTight);
    // A release of a clock that is not held changes nothing.
    clock.Release(702);
    EXPECT_NEAR(clock.Offset(702), 5, kTight);
}

TEST(VoiceClockTest, AHoldAfterTheEndFindsItEnded) {
    VoiceClock clock(1);
    clock.Start(0, 0);
    clock.Hold(2);
    EXPECT_FALSE(clock.IsHeld());
    EXPECT_FALSE(clock.IsPlaying(2));
}

TEST(VoiceClockTest, ASeekIsAFreshStartAndANewClipStops) {
    VoiceClock clock(4);
    clock.Start(0, 0);
    clock.SetRate(0, 1.5);
    clock.Start(2, 0.25);  // seek: the rate stays
    EXPECT_NEAR(clock.Offset(3), 1.75, kTight);
    clock.SetLength(8);
    EXPECT_FALSE(clock.IsPlaying(3));
    EXPECT_EQ(clock.Offset(3), 0);
}

// A suspended audio context's time stands still: so does the clock.
TEST(VoiceClockTest, StandsStillWhileTheContextTimeDoes) {
    VoiceClock clock(4);
    clock.Start(0.5, 1);
    EXPECT_NEAR(clock.Offset(0.5), 1, kTight);
    // A reading from before the start (taken earlier, used later) counts as no time at all.
    EXPECT_NEAR(clock.Offset(0.4), 1, kTight);
}

}  // namespace
