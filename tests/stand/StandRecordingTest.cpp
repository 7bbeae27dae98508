// What a player hears and sees of a rev: a recording of the mix and screenshots of the stand.
#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "StandFixture.h"
#include "support/Picture.h"

namespace standtest {
namespace {

constexpr int kRate = 44100;

// The left channel of a recording.
std::vector<float> ReadLeft(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return {};
    std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    std::vector<float> left;
    for (std::size_t i = 0; i < frames.size(); i += static_cast<std::size_t>(info.channels)) left.push_back(frames[i]);
    return left;
}

double Level(const std::vector<float>& x, double from, double to) {
    double sum = 0;
    const auto a = static_cast<std::size_t>(from * kRate), b = static_cast<std::size_t>(to * kRate);
    for (std::size_t i = a; i < b; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / static_cast<double>(b - a));
}

// The rate of the engine's firing pulses: the strongest repeat of the loudness envelope between
// 6 and 200 a second.
double FiringRate(const std::vector<float>& x, double from, double to) {
    const auto a = static_cast<std::size_t>(from * kRate), b = static_cast<std::size_t>(to * kRate);
    constexpr std::size_t kHop = 44;  // 1 ms
    std::vector<double> envelope;
    for (std::size_t i = a; i + kHop <= b; i += kHop) {
        double sum = 0;
        for (std::size_t j = i; j < i + kHop; ++j) sum += std::abs(x[j]);
        envelope.push_back(sum);
    }
    double mean = 0;
    for (double e : envelope) mean += e;
    mean /= static_cast<double>(envelope.size());
    for (double& e : envelope) e -= mean;
    std::size_t best = 0;
    double bestScore = -1;
    for (std::size_t lag = 5; lag <= 166 && lag < envelope.size() / 2; ++lag) {
        double score = 0;
        for (std::size_t i = 0; i + lag < envelope.size(); ++i) score += envelope[i] * envelope[i + lag];
        score /= static_cast<double>(envelope.size() - lag);
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return 1000.0 / static_cast<double>(best);
}

TEST_F(StandTest, ARevIsHeardRisingWhileHeldAndSettlingBackToIdle) {
    Start();
    driver->Wait(1);
    const std::string wav = dir.File("rev.wav");
    driver->StartRecording(wav);
    driver->Wait(1);
    driver->KeyDown(Key::W);
    driver->Wait(4);
    driver->KeyUp(Key::W);
    driver->Wait(4);
    driver->StopRecording();

    const std::vector<float> x = ReadLeft(wav);
    ASSERT_EQ(x.size(), 9u * kRate);
    // A quarter of a second at a time: the throttle goes down at 1 s and up at 5 s, and the rise
    // reaches the cut-off about a second after the press.
    const auto level = [&](double t) { return Level(x, t, t + 0.25); };
    const auto rate = [&](double t) { return FiringRate(x, t, t + 0.25); };
    // An idling single fires three times in a quarter second, each firing its own strength, so
    // the idle's level is taken over half a second.
    const auto idleLevelAt = [&](double t) { return Level(x, t, t + 0.5); };
    const double idleRate = rate(0.25), idleLevel = idleLevelAt(0.25);
    EXPECT_LT(rate(1.25), rate(1.5));
    EXPECT_LT(rate(1.5), rate(1.75));
    EXPECT_GT(rate(1.75), 4 * idleRate) << "the engine turns faster as it rises";
    EXPECT_LT(level(1.25), level(2.75));
    EXPECT_GT(level(4.5), 3 * idleLevel) << "louder at the cut-off";
    EXPECT_GT(rate(5.0), rate(6.0)) << "and slower again after the release";
    EXPECT_NEAR(rate(8.5) / idleRate, 1, 0.2) << "back to idle";
    EXPECT_NEAR(idleLevelAt(8.4) / idleLevel, 1, 0.3);
}

TEST_F(StandTest, AtFullRevsAndHotTheStandShowsFlamesSmokeAndAFullGauge) {
    Boot boot;
    boot.seed = 3;
    Start(boot);
    const std::string idle = dir.File("idle.png");
    driver->Wait(1);
    driver->Screenshot(idle);
    driver->KeyDown(Key::W);
    driver->Wait(19.2);
    ASSERT_FALSE(bike().broken);
    ASSERT_GT(bike().temperature, 95);
    bike().CreateFire(1);
    const std::string hot = dir.File("hot.png");
    driver->Screenshot(hot);

    // The same frame without the flames, and without the smoke: the flames and smoke are what differ.
    bike().fire->SetActive(false);
    if (bike().fire2) bike().fire2->SetActive(false);
    const std::string noFlames = dir.File("no-flames.png");
    driver->Screenshot(noFlames);
    bike().ps->enabled = false;
    bike().ps2->enabled = false;
    const std::string noSmoke = dir.File("no-smoke.png");
    driver->Screenshot(noSmoke);

    const testsupport::Picture withAll(hot), withoutFlames(noFlames), withoutSmoke(noSmoke), atIdle(idle);
    EXPECT_GT(withAll.CountDifferences(withoutFlames), 500) << "flames are drawn";
    EXPECT_GT(withoutFlames.CountDifferences(withoutSmoke), 500) << "smoke is drawn";
    // The gauge's last lit stripe, red at the top end, dark at idle.
    const auto* mask = Object("Canvas/rpmStripes/mask")->GetComponent<RectTransform>();
    const Rect stripes = mask->screenRect();
    const float x = stripes.x + stripes.width - 10;
    const float y = static_cast<float>(withAll.height()) - (stripes.y + stripes.height / 2);
    EXPECT_GT(withAll.At(x, y) >> 24, 200u) << "a red stripe lit";
    EXPECT_LT(atIdle.At(x, y) >> 24, 120u);
}

}  // namespace
}  // namespace standtest
