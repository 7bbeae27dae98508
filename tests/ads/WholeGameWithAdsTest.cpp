// A whole game with the codes and the ads, as a player plays it: the title's hidden code, a
// bike bought and ridden, the interstitial on coming back after 240 s of play, and a rewarded
// video watched to the end; the money at every step, and the file as .NET reads it.
#include <bit>
#include <cstdint>
#include <cstdio>

#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/BtBike.h"
#include "Assets/Scripts/Game.h"
#include "Assets/Scripts/GameSettings.h"
#include "save/SaveTestSupport.h"
#include "tests/ads/AdsFixture.h"

namespace adstest {
namespace {

TEST_F(AdsTest, CodesABikeTheInterstitialAndAVideoInOneGame) {
    Start({.scene = "intro"});
    for (int i = 0; i < 5; ++i) driver->Tap("btSecret");
    driver->Tap("inputCode");
    driver->Type(App::Setting(settings::kCode50k));
    driver->Tap("btOk");
    EXPECT_EQ(DataManager::m, 52000);
    driver->Wait(2.5);  // the code popup closes itself

    driver->Tap("btLangEn");
    driver->Wait(0.5);
    ASSERT_EQ(Scene(), "Bikes");
    for (int page = 1; page < 5; ++page) driver->TapKey(Key::Right);
    driver->Wait(0.3);
    ASSERT_EQ(FindObject("btBike40")->GetComponent<BtBike>()->bike, 40);
    driver->Tap("btBike40/btBuy");
    EXPECT_EQ(DataManager::m, 47000);
    EXPECT_EQ(SavedMoney(), 47000);
    driver->Frames(1);
    driver->Tap("btBike40/btGo");
    driver->Wait(0.5);
    ASSERT_EQ(Scene(), "Throttle");
    EXPECT_EQ(FindObjectOfType<Bike>()->curBike, 40);

    driver->KeyDown(Key::W);
    driver->Wait(5);
    driver->KeyUp(Key::W);
    WaitForCounter(240);  // the rest of four minutes of play on the stand
    const float bonus = Game::totalBonus;
    ASSERT_GT(bonus, 0);
    driver->Tap("btBack");
    driver->Wait(0.5);
    ASSERT_EQ(Scene(), "Bikes");
    EXPECT_EQ(DataManager::m, 47000 + bonus);
    ASSERT_NE(FindObject("adInterstitial"), nullptr) << "shown on entering the garage at 240";
    EXPECT_EQ(ads().adTimeElapsed, 0);
    driver->Wait(5.5);
    driver->Tap("btAdClose");
    driver->Frames(1);
    EXPECT_EQ(FindObject("adInterstitial"), nullptr);
    driver->Wait(1.1);  // the loading overlay shown before the ad goes a second after it

    // Back on the stand until the counter allows the next offer, then the video to its end.
    driver->Tap("btBike40/btGo");
    driver->Wait(0.5);
    ASSERT_EQ(Scene(), "Throttle");
    WaitForCounter(240);
    driver->Frames(1);
    driver->Tap("btGiftReward");
    driver->Tap("btWatchAd");
    driver->Wait(15.2);
    EXPECT_EQ(DataManager::m, 47000 + bonus + 250);
    driver->Tap("btAdClose");
    driver->Frames(1);

    const SaveData saved = SaveData::ReadFile(dir.File("gamesave.save"));
    EXPECT_EQ(saved.m, 47000 + bonus + 250);
    EXPECT_EQ(saved.curBike, 40);
    EXPECT_EQ(*saved.dicBikes->Find("bike40_unlocked"), "1");

    const savetest::Peer peer;
    const savetest::Run read = peer.Read(dir.File("gamesave.save"));
    ASSERT_EQ(read.exitCode, 0) << read.out;
    char money[32];
    std::snprintf(money, sizeof money, "m=bits:0x%08X\n", std::bit_cast<std::uint32_t>(47000 + bonus + 250));
    EXPECT_NE(read.out.find(money), std::string::npos) << read.out;
    EXPECT_NE(read.out.find("curBike=40\n"), std::string::npos) << read.out;
}

}  // namespace
}  // namespace adstest
