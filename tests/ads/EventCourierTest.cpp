// The network's side of the threads: events raised on the network's own thread, handed to the
// main thread whole and in order, and the handlers running on the main thread only.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "platform/ads/EventCourier.h"
#include "platform/core/SettingsFile.h"
#include "tests/ads/AdsFixture.h"

namespace adstest {
namespace {

using ads::house::AdEvent;
using ads::house::AdEventKind;
using ads::house::EventCourier;
using ads::house::HouseAdOptions;

// Collect has to wait for the worker: events posted just before it must all be in the batch it
// returns.
TEST(EventCourier, EverythingPostedIsRaisedOnItsOwnThreadAndCollectedInOrder) {
    EventCourier courier;
    EXPECT_TRUE(courier.Collect().empty());
    // Rounds of many events: a collect never returns part of what was posted before it.
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 40; ++i) {
            // Slots differ across rounds, so an event left over from an earlier one would show:
            // round 3, event 7 has slot 307, and each round ends at 39 past its hundred.
            AdEvent event = AdEvent::Of(static_cast<std::uint64_t>(round * 100 + i), AdEventKind::Loaded);
            event.message = std::to_string(i);
            courier.Post(std::move(event));
        }
        const auto events = courier.Collect();
        // Fatal, because the loop below indexes all forty.
        ASSERT_EQ(events.size(), 40u);
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(events[static_cast<std::size_t>(i)].slot, static_cast<std::uint64_t>(round * 100 + i));
            EXPECT_EQ(events[static_cast<std::size_t>(i)].raisedOn, courier.workerId());
        }
    }
    EXPECT_NE(courier.workerId(), std::this_thread::get_id());
}

// Each courier collects a batch that is still on its way to the network's thread when the collect
// begins, then stops with a second batch posted and not yet raised.
TEST(EventCourier, StopsCleanlyWithEventsStillOnTheWay) {
    // Repeated because the outcome depends on how the two threads happen to interleave.
    for (int round = 0; round < 20; ++round) {
        EventCourier courier;
        for (std::uint64_t slot = 1; slot <= 10; ++slot) courier.Post(AdEvent::Of(slot, AdEventKind::Closed));
        const auto collected = courier.Collect();
        ASSERT_EQ(collected.size(), 10u) << "round " << round;
        for (std::size_t i = 0; i < collected.size(); ++i) {
            EXPECT_EQ(collected[i].slot, i + 1);
            EXPECT_EQ(collected[i].kind, AdEventKind::Closed);
            EXPECT_EQ(collected[i].raisedOn, courier.workerId());
        }
        // The courier is destroyed at the end of this round with these perhaps still queued.
        // Nothing is checked afterwards: the test passes if the destructor returns.
        for (int i = 0; i < 10; ++i) courier.Post(AdEvent::Of(99, AdEventKind::Closed));
    }
}

// Puts the lines under the [ads] heading, so a test writes only the keys it is about; an empty
// string leaves every key to its default.
SettingsFile AdSettings(const std::string& lines) { return SettingsFile::Parse("[ads]\n" + lines, "test.ini", {}); }

TEST(HouseAdSettings, FillDelaysAndLengthsComeFromTheSettingsWithTheShippedDefaults) {
    const HouseAdOptions defaults = HouseAdOptions::FromSettings(AdSettings(""));
    EXPECT_EQ(defaults.fill, HouseAdOptions::Fill::Always);
    EXPECT_EQ(defaults.loadDelay, 1);
    EXPECT_EQ(defaults.rewardedSeconds, 15);

    const HouseAdOptions never = HouseAdOptions::FromSettings(AdSettings("fill = never\n"));
    EXPECT_EQ(never.fill, HouseAdOptions::Fill::Never);
    const HouseAdOptions rate =
        HouseAdOptions::FromSettings(AdSettings("fill = 0.25\nfillSeed = 9\nloadDelay = 2.5\nrewardedSeconds = 30\n"));
    EXPECT_EQ(rate.fill, HouseAdOptions::Fill::Rate);
    EXPECT_EQ(rate.fillRate, 0.25);
    EXPECT_EQ(rate.fillSeed, 9u);
    EXPECT_EQ(rate.loadDelay, 2.5);
    EXPECT_EQ(rate.rewardedSeconds, 30);

    // One bad line at a time, so each is refused on its own account: unknown words, a share
    // outside 0 to 1, a negative delay, and values that are not usable numbers.
    for (const char* bad : {"fill = sometimes\n", "fill = 1.5\n", "fill = -0.1\n", "loadDelay = -1\n",
                            "loadDelay = soon\n", "rewardedSeconds = nan\n", "fillSeed = x\n"}) {
        EXPECT_THROW(HouseAdOptions::FromSettings(AdSettings(bad)), SettingsError) << bad;
    }
}

// A seeded rate fills about its share of loads, and the same seed the same loads.
TEST_F(AdsTest, ASeededFillRateFillsItsShareTheSameWayEveryRun) {
    // Boots a fresh game, loads 200 interstitials at once and returns a string with a 1 for each
    // that filled and a 0 for each that did not, in the order asked.
    const auto fills = [this](std::uint64_t seed) {
        Start({.scene = "Bikes"});
        auto options =
            HouseAdOptions::FromSettings(AdSettings("fill = 0.3\nfillSeed = " + std::to_string(seed) + "\n"));
        auto network = std::make_shared<ads::house::HouseAdNetwork>(options);
        // After Start, whose boot sets up a network of its own, and before the ads are made, so
        // that their loads are drawn from this seed.
        ads::house::HouseAdNetwork::Install(network);
        std::vector<std::unique_ptr<ads::InterstitialAd>> loads;
        for (int i = 0; i < 200; ++i) {
            loads.push_back(std::make_unique<ads::InterstitialAd>("unit"));
            loads.back()->LoadAd(ads::AdRequest::Builder().Build());
        }
        // Just past the default load delay of one second, so every load has been answered.
        driver->Wait(1.1);
        std::string pattern;
        for (const auto& ad : loads) pattern += ad->IsLoaded() ? '1' : '0';
        // The ads go before the driver they were loaded under, and the driver goes before the next
        // call boots another.
        loads.clear();
        driver.reset();
        return pattern;
    };
    const std::string first = fills(4);
    EXPECT_EQ(first, fills(4));
    EXPECT_NE(first, fills(5));
    const auto filled = std::count(first.begin(), first.end(), '1');
    // A rate of 0.3 over 200 loads gives 60 on average, with a standard deviation of about 6.5.
    // The bounds lie 25 to either side, wide enough for any ordinary seed.
    EXPECT_GT(filled, 35);
    EXPECT_LT(filled, 85);
}

// The game's handlers run on the main thread, in the frame the event fell due, never inside the
// call that caused it.
TEST_F(AdsTest, HandlersRunOnTheMainThreadAtTheFrameTheEventIsDue) {
    Start({.scene = "Bikes"});
    const auto main = std::this_thread::get_id();
    ads::BannerView banner("unit", ads::AdSize::Banner(), ads::AdPosition::Bottom);
    std::vector<std::thread::id> seenOn;
    std::vector<double> seenAt;
    banner.OnAdLoaded += [&] {
        seenOn.push_back(std::this_thread::get_id());
        seenAt.push_back(Time::unscaledTime());
    };
    const double asked = Time::unscaledTime();
    banner.LoadAd(ads::AdRequest::Builder().Build());
    EXPECT_TRUE(seenOn.empty()) << "never inside the call";
    // The load is due after one second: 0.98 s stops just short of it, and the next 0.05 s goes
    // just past.
    driver->Wait(0.98);
    EXPECT_TRUE(seenOn.empty()) << "not before its delay";
    driver->Wait(0.05);
    ASSERT_EQ(seenOn.size(), 1u);
    EXPECT_EQ(seenOn[0], main);
    // The small allowance is for rounding in the summed frame times. The upper bound of a step and
    // a half lets the event wait for the next frame, but not for the one after.
    EXPECT_GE(seenAt[0] - asked, 1.0 - 1e-9);
    EXPECT_LT(seenAt[0] - asked, 1.0 + driver->step() * 1.5);
    EXPECT_EQ(network().misroutedEvents(), 0) << "every event came through the network's thread";
    banner.Destroy();
}

// Two ways for an ad to go while its load is pending: the video leaves its scope halfway through
// the delay, and the interstitial is destroyed explicitly while its object lives on. The last wait
// runs past both due times.
TEST_F(AdsTest, ADestroyedAdHearsNothingMore) {
    Start({.scene = "Bikes"});
    int heard = 0;
    {
        ads::RewardedAd video("unit");
        video.OnAdLoaded += [&] { ++heard; };
        video.LoadAd(ads::AdRequest::Builder().Build());
        driver->Wait(0.5);
    }
    auto later = std::make_unique<ads::InterstitialAd>("unit");
    later->OnAdLoaded += [&] { ++heard; };
    later->LoadAd(ads::AdRequest::Builder().Build());
    later->Destroy();
    driver->Wait(2);
    EXPECT_EQ(heard, 0);
}

TEST_F(AdsTest, AVideoIsAskedForOnceWhilePendingOrLoadedAndAgainAfterAFailedLoad) {
    Start({.scene = "Bikes", .fill = "never"});
    // The count is taken after the boot, which has already asked for ads, so the checks below
    // compare against it and not against zero.
    const auto asked = network().requests();
    ads().CheckLoadRewarded();
    EXPECT_EQ(network().requests(), asked) << "pending: nothing more";
    driver->Wait(1.1);
    EXPECT_TRUE(driver->engine().log().Contains("HandleRewardedAdFailedToLoad event received with message: No fill."));
    ads().CheckLoadRewarded();
    EXPECT_EQ(network().requests(), asked + 1) << "failed: asked again";
}

TEST_F(AdsTest, AVideoShownBeforeItHasLoadedFailsToShowAndChangesNothing) {
    Start({.scene = "Bikes"});
    ads::RewardedAd video("unit");
    std::string failure;
    int opened = 0;
    video.OnAdFailedToShow += [&](std::string message) { failure = message; };
    video.OnAdOpening += [&] { ++opened; };
    video.Show();
    // The failure is reported as an event, so it takes a frame to reach the handler.
    driver->Frames(1);
    EXPECT_EQ(failure, "The ad is not ready.");
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(FindObject("adRewarded"), nullptr);
    EXPECT_FALSE(network().showingFullScreen());
}

TEST_F(AdsTest, AFullScreenAdAsksTheGameToPauseWhileItIsUp) {
    Start({.scene = "Bikes"});
    std::vector<bool> pauses;
    auto options = HouseAdOptions::FromSettings(AdSettings(""));
    options.pauseGame = [&](bool paused) { pauses.push_back(paused); };
    // Replaces the booted game's network, so that the requests to pause land in `pauses`.
    ads::house::HouseAdNetwork::Install(std::make_shared<ads::house::HouseAdNetwork>(options));
    ads::InterstitialAd ad("unit");
    ad.LoadAd(ads::AdRequest::Builder().Build());
    driver->Wait(1.1);
    ASSERT_TRUE(ad.IsLoaded());
    ad.Show();
    // No frame has run since Show: the request to pause is made inside the call, unlike the ad's
    // events.
    EXPECT_EQ(pauses, std::vector<bool>{true});
    EXPECT_FALSE(ad.IsLoaded()) << "shown once";
    // The close button can be tapped only once the countdown has run out.
    driver->Wait(5);
    driver->Tap("btAdClose");
    driver->Frames(1);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(FindObject("adInterstitial"), nullptr);
}

}  // namespace
}  // namespace adstest
