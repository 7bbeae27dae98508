/*
 * Checks the engine's number, random and input helpers by calling them directly, with no engine
 * booted. The number tests compare tables of inputs with expected results, then send random bit
 * patterns through text and back. The random tests seed each generator with a constant, so a
 * failure repeats from run to run. The input test queues key changes and reads them only after
 * BeginFrame, one call to a frame.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/InputState.h"
#include "platform/core/RandomGenerator.h"
#include "platform/engine.h"

namespace {

using namespace engine;

TEST(Numbers, RoundToEvenSendsHalvesToTheEvenNeighbour) {
    const std::pair<float, float> cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {3.5f, 4}, {-2.5f, -2},
                                             {23.5f, 24}, {22.5f, 22}, {2.4f, 2}, {2.6f, 3}, {0, 0}};
    for (auto [in, out] : cases) EXPECT_EQ(RoundToEven(in), out) << in;
}

// 0.5 * 255 is 127.5, cut to 127. 50 / 170 lands on step 75 itself, where a product a hair too
// small would be cut to 74.
TEST(Numbers, AlphaFromFractionTruncatesToOneOf256Steps) {
    EXPECT_FLOAT_EQ(AlphaFromFraction(0.5f), 127.0f / 255.0f);
    EXPECT_FLOAT_EQ(AlphaFromFraction(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(AlphaFromFraction(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(AlphaFromFraction(50.0f / 170.0f), 75.0f / 255.0f);
}

TEST(Numbers, FloatToTextIsShortestAndNeverAnExponentForWholeAmounts) {
    const std::pair<float, const char*> cases[] = {
        {2000, "2000"},
        {0, "0"},
        {-0.0f, "0"},
        {0.1f, "0.1"},
        {-3.5f, "-3.5"},
        {1234.5f, "1234.5"},
        {16777218, "16777218"},
        {1e10f, "10000000000"},
        {3.4028235e38f, "340282346638528859811704183484516925440"},
        {0.333333343f, "0.33333334"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(FloatToText(in), out);
    // Every text reads back to the same float.
    RandomGenerator r(7);
    for (int i = 0; i < 10000; ++i) {
        std::uint32_t bits = static_cast<std::uint32_t>(r.Next());
        float f;
        std::memcpy(&f, &bits, 4);
        // Infinities and NaNs are skipped, as a NaN never equals itself. Negative zero passes
        // though its text is "0", since the two zeros compare equal.
        if (!std::isfinite(f)) continue;
        EXPECT_EQ(std::strtof(FloatToText(f).c_str(), nullptr), f);
    }
}

TEST(Random, SameSeedSameDrawsAndRangesHonourTheirEnds) {
    RandomGenerator a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Next(), b.Next());

    RandomGenerator r(1);
    bool sawLow = false, sawHighBelowEnd = false;
    for (int i = 0; i < 10000; ++i) {
        const int v = r.Range(1, 10);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 10) << "the upper end is excluded";
        sawLow |= v == 1;
        sawHighBelowEnd |= v == 9;
        const float f = r.Range(0.75f, 1.25f);
        ASSERT_GE(f, 0.75f);
        ASSERT_LE(f, 1.25f);
        ASSERT_LE(r.InsideUnitSphere().Magnitude(), 1.0f + 1e-6f);
    }
    EXPECT_TRUE(sawLow && sawHighBelowEnd);
    // An empty range gives its low end.
    EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(Random, FractionalDrawsReachBothEnds) {
    // 2^24 steps: a draw of exactly 0 or 1 comes up about once in sixteen million.
    RandomGenerator r(3);
    // Each bound starts at the opposite end, so only real draws can move it. Of 2^20 even draws
    // about ten fall within 1e-5 of each end.
    float low = 1, high = 0;
    for (int i = 0; i < 1 << 20; ++i) {
        const float v = r.Value();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, 1e-5f);
    EXPECT_GT(high, 1 - 1e-5f);
}

TEST(Input, EdgesLastOneFrameAndARepeatedDownIsNotANewPress) {
    InputState input;
    input.QueueKey(Key::W, true);
    input.BeginFrame();
    EXPECT_TRUE(input.wentDown(Key::W));
    EXPECT_TRUE(input.held(Key::W));
    input.QueueKey(Key::W, true);
    input.BeginFrame();
    EXPECT_FALSE(input.wentDown(Key::W));
    EXPECT_TRUE(input.held(Key::W));
    input.QueueKey(Key::W, false);
    input.BeginFrame();
    EXPECT_TRUE(input.wentUp(Key::W));
    EXPECT_FALSE(input.held(Key::W));
    EXPECT_EQ(KeyFromName("UP"), Key::Up);
    EXPECT_EQ(KeyFromName("nope"), Key::Count);
}

}  // namespace
