// The ad counter and the interstitial that the garage shows when it opens once 240 seconds have
// been counted, played through the headless driver.
#include "tests/ads/AdsFixture.h"

namespace adstest {
namespace {

// The counter reads 1 on the first frame, so after n whole seconds it reads n + 1: 239 just before
// second 239 and 240 just after it. The scene change on the way shows that the count carries over.
TEST_F(AdsTest, TheCounterTicksAtOnceAndThenEverySecondAcrossScenes) {
    Start();
    EXPECT_EQ(ads().adTimeElapsed, 1);
    driver->Wait(100);
    GoTo("Bikes");
    // Bounded: a clock that stopped would otherwise hold the test for ever.
    const auto waitUntil = [this](double seconds) {
        for (int i = 0; i < 60 * 300 && driver->engine().time() < seconds; ++i) driver->Frames(1);
        ASSERT_GE(driver->engine().time(), seconds) << "the clock reaches " << seconds << " s";
    };
    waitUntil(238.95);
    EXPECT_EQ(ads().adTimeElapsed, 239);
    waitUntil(239.05);
    EXPECT_EQ(ads().adTimeElapsed, 240);
    EXPECT_EQ(FindObjectOfType<AdmobManager>(), AdmobManager::instance.get()) << "one manager for the run";
}

TEST_F(AdsTest, TheGarageShowsTheInterstitialOnlyOnceTheCounterHasReached240) {
    Start();
    driver->Wait(2);  // the interstitial asked for at the start has loaded
    ASSERT_TRUE(ads().interstitialLoaded);
    GoTo("Bikes");
    EXPECT_EQ(FindObject("adInterstitial"), nullptr) << "too early";
    GoTo("Throttle");
    WaitForCounter(240);
    EXPECT_EQ(FindObject("adInterstitial"), nullptr) << "never on the stand";
    GoTo("intro");
    EXPECT_EQ(FindObject("adInterstitial"), nullptr) << "never on the title screen";

    GoTo("Bikes");
    GameObject* shown = FindObject("adInterstitial");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(ads().adTimeElapsed, 0);
    EXPECT_EQ(TextOf(Under(shown, "txtAdvertisement")), "Advertisement");
    EXPECT_EQ(TextOf(Under(shown, "txtAdCountdown")), "Close in 5");
    EXPECT_FALSE(Under(shown, "btAdClose")->activeSelf()) << "closable once it has counted down";

    driver->Wait(5);
    EXPECT_EQ(TextOf(Under(shown, "txtAdCountdown")), "");
    EXPECT_EQ(FindObject("adBanner"), nullptr) << "the loaded banner waits: nothing goes over the ad";
    driver->Tap("btAdClose");
    driver->Frames(1);
    EXPECT_EQ(FindObject("adInterstitial"), nullptr);
    EXPECT_NE(FindObject("adBanner"), nullptr);
    // The overlay shown before the ad went with it: the garage takes a tap at once.
    const float money = DataManager::m;
    driver->Wait(0.05);
    driver->Tap("btBike1/btBuy");
    EXPECT_LT(DataManager::m, money) << "the tap after the ad bought the bike";
    EXPECT_FALSE(ads().interstitialLoaded) << "destroyed, and the next one asked for";
    driver->Wait(1);
    EXPECT_TRUE(ads().interstitialLoaded);
    GoTo("intro");
    GoTo("Bikes");
    EXPECT_EQ(FindObject("adInterstitial"), nullptr) << "the counter started again at the ad";
}

TEST_F(AdsTest, WithoutALoadedInterstitialTheGarageShowsNothingAndTheCounterRuns) {
    Start({.fill = "never"});
    WaitForCounter(240);
    GoTo("Bikes");
    EXPECT_EQ(FindObject("adInterstitial"), nullptr);
    EXPECT_FALSE(ads().interstitialLoaded);
    // A shown ad would have reset the count to 0, so 240 or more proves that nothing was shown. It
    // is not an exact match because time also passes in GoTo.
    EXPECT_GE(ads().adTimeElapsed, 240);
    driver->Wait(1);
    EXPECT_GE(ads().adTimeElapsed, 241);
}

// The manager heard its interstitial load, but the network no longer has it (a network lets an
// ad go after a while): entering the garage still spends the counter on it.
TEST_F(AdsTest, TheGarageResetsTheCounterEvenWhenTheNetworkSaysItsInterstitialIsNotLoaded) {
    Start({.fill = "never"});
    WaitForCounter(240);
    ads().interstitialLoaded = true;
    GoTo("Bikes");
    EXPECT_EQ(ads().adTimeElapsed, 0);
    EXPECT_EQ(FindObject("adInterstitial"), nullptr);
    driver->Wait(1);
    EXPECT_EQ(ads().adTimeElapsed, 1) << "and counting on";
}

// A scene may carry an ads manager of its own; it is not the run's, and goes with its scene.
TEST_F(AdsTest, AManagerMadeWhileAnotherIsRegisteredIsNotRegisteredAndDoesNotOutliveItsScene) {
    Start();
    AdmobManager& registered = ads();
    const Ref<AdmobManager> second = CreateObject("SecondAds")->AddComponent<AdmobManager>();
    driver->Frames(1);
    EXPECT_EQ(AdmobManager::instance.get(), &registered);
    const auto managers = [] {
        int count = 0;
        for (GameObject* object : AllObjects()) count += object->GetComponent<AdmobManager>() != nullptr;
        return count;
    };
    EXPECT_EQ(managers(), 2);
    for (const char* scene : {"Bikes", "Throttle", "intro"}) {
        SCOPED_TRACE(scene);
        GoTo(scene);
        EXPECT_FALSE(second);
        EXPECT_EQ(AdmobManager::instance.get(), &registered);
        EXPECT_EQ(managers(), 1) << "the scene's controller makes no other";
    }
}

TEST_F(AdsTest, EachGarageEntryMakesABannerInTheBottomBandAndLeavingRemovesIt) {
    Start({.scene = "Bikes"});
    EXPECT_EQ(FindObject("adBanner"), nullptr) << "shown once it has loaded";
    driver->Wait(1);
    GameObject* first = FindObject("adBanner");
    ASSERT_NE(first, nullptr);
    auto* rect = first->GetComponent<RectTransform>();
    EXPECT_EQ(rect->size().x, 640);
    EXPECT_EQ(rect->size().y, 100);
    const Rect onScreen = rect->screenRect();
    EXPECT_NEAR(onScreen.y, 0, 0.5) << "at the bottom";
    // On the fixture's default width of 540 the centre must lie at 270, give or take half a pixel.
    EXPECT_NEAR(onScreen.x + onScreen.width / 2, App::screenWidth() / 2.0, 0.5) << "centred";
    // The handle is copied while the banner exists: the object is gone by the time of the
    // comparison, and a new one could reuse its address.
    const Handle firstHandle = first->handle();

    GoTo("Throttle");
    // Longer than a banner takes to load, so one that arrived late, after the garage was left,
    // would be caught too.
    driver->Wait(2);
    EXPECT_EQ(FindObject("adBanner"), nullptr);
    GoTo("Bikes");
    driver->Wait(1);
    GameObject* second = FindObject("adBanner");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->handle(), firstHandle) << "a new banner";
    GoTo("intro");
    driver->Wait(2);
    EXPECT_EQ(FindObject("adBanner"), nullptr);
}

TEST_F(AdsTest, ATappedBannerTellsTheGameItOpenedAndLeftTheApp) {
    Start({.scene = "Bikes"});
    driver->Wait(1);
    driver->Tap("adBanner");
    driver->Frames(1);
    const auto& log = driver->engine().log();
    EXPECT_TRUE(log.Contains("BannerAdOpened event received"));
    EXPECT_TRUE(log.Contains("BannerAdLeavingApplication event received"));
    EXPECT_TRUE(log.Contains("BannerAdClosed event received"));
    EXPECT_EQ(Scene(), "Bikes");
}

// A missing banner alone could mean that the answer is still pending; the log line proves that the
// request was answered with a failure.
TEST_F(AdsTest, ABannerThatFindsNoAdIsLoggedAndNothingIsShown) {
    Start({.scene = "Bikes", .fill = "never"});
    driver->Wait(1);
    EXPECT_EQ(FindObject("adBanner"), nullptr);
    EXPECT_TRUE(driver->engine().log().Contains("BannerFailedToReceiveAd event received with message: No fill."));
}

}  // namespace
}  // namespace adstest
