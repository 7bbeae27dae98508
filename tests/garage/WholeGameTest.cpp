// A whole game as a player plays it: the title, English, the garage, a bike bought and chosen,
// five seconds of revving, back to the garage with the bonus banked; then a new start.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "Assets/Scripts/Game.h"
#include "Assets/Scripts/SaveData.h"
#include "GarageFixture.h"
#include "platform/saverecord.h"
#include "save/SaveTestSupport.h"

namespace garagetest {
namespace {

TEST_F(GarageTest, FromTheTitleToTheStandAndBackTheMoneyAndTheBikeAreKept) {
    Start({.scene = "intro"});
    driver->Wait(0.5);
    ChooseLanguage("btLangEn");
    driver->Wait(0.5);
    driver->Tap("btNext");
    driver->Wait(0.3);
    ASSERT_EQ(PageSwiper::currentPage, 2);
    driver->Tap("btBike9/btBuy");  // bike 12, $2000
    ASSERT_EQ(DataManager::m, 0);
    driver->Frames(1);
    driver->Tap("btBike9/btGo");
    driver->Wait(0.5);
    ASSERT_EQ(driver->engine().activeScene(), "Throttle");

    driver->KeyDown(Key::W);
    driver->Wait(5);
    driver->KeyUp(Key::W);
    driver->Wait(1);
    const float bonus = Game::totalBonus;
    ASSERT_GT(bonus, 0);
    driver->Tap("btBack");
    driver->Wait(0.6);
    ASSERT_EQ(driver->engine().activeScene(), "Bikes");
    EXPECT_EQ(PageSwiper::currentPage, 2);
    EXPECT_FLOAT_EQ(StripX(), RestX(2));
    EXPECT_EQ(TextOf(Object("Canvas/txtMoney")), "$" + FloatToText(bonus));
    EXPECT_TRUE(CardOf(9).unlocked);

    const SaveData saved = SaveData::ReadFile(SavePath());
    EXPECT_EQ(saved.m, bonus);
    EXPECT_EQ(saved.curBike, 12);
    EXPECT_EQ(*saved.dicBikes->Find("bike12_unlocked"), "1");

    // A new start of the app on the same data folder.
    driver.reset();
    ResetRunState();
    Start({.scene = "intro"});
    driver->Wait(0.5);
    ChooseLanguage("btLangPt");
    driver->Wait(0.5);
    EXPECT_EQ(PageSwiper::currentPage, 2);
    EXPECT_FLOAT_EQ(StripX(), RestX(2));
    EXPECT_EQ(DataManager::m, bonus);
    EXPECT_TRUE(CardOf(9).unlocked);

    // What a .NET program reads from the file.
    const savetest::Peer peer;
    const savetest::Run read = peer.Read(SavePath());
    ASSERT_EQ(read.exitCode, 0) << read.out;
    char money[32];
    std::snprintf(money, sizeof money, "m=bits:0x%08X\n", std::bit_cast<std::uint32_t>(bonus));
    EXPECT_NE(read.out.find(money), std::string::npos) << read.out;
    EXPECT_NE(read.out.find("curBike=12\n"), std::string::npos) << read.out;
    EXPECT_NE(read.out.find("bike12_unlocked"), std::string::npos) << read.out;
}

// The run after a reset begins as the program's first one did, whatever the run before it left:
// the same state document at the same moment of the same way into the garage.
TEST_F(GarageTest, ARunAfterTheResetStartsAsTheProgramsFirstRunDid) {
    const auto intoTheGarage = [this] {
        Start({.scene = "intro"});
        driver->Wait(0.5);
        ChooseLanguage("btLangEn");
        driver->Wait(0.5);
        app::Json state = driver->State();
        state["log"] = app::Json();  // names the test's folder
        return state;
    };
    const app::Json first = intoTheGarage();
    // The run goes on: a page turned, a bike bought and chosen, its engine revved with the echo
    // on, and the stand left without banking the bonus.
    driver->Tap("btNext");
    driver->Wait(0.3);
    driver->Tap("btBike9/btBuy");
    driver->Frames(1);
    driver->Tap("btBike9/btGo");
    driver->Wait(0.5);
    driver->Tap("btEcho");
    driver->KeyDown(Key::W);
    driver->Wait(3);
    ASSERT_GT(Game::totalBonus, 0);
    driver.reset();
    std::filesystem::remove(SavePath());

    ResetRunState();
    app::Json again = intoTheGarage();
    for (const auto& [field, value] : first.members()) EXPECT_EQ(again[field].Dump(), value.Dump()) << field;
}

}  // namespace
}  // namespace garagetest
