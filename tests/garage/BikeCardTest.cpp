// A bike card as the player uses it: buying with enough money and with too little, a card that is
// already bought, a bike the save does not know, and choosing a bike for the stand.
#include <set>

#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/SaveData.h"
#include "GarageFixture.h"
#include "platform/files.h"
#include "support/TempDir.h"

namespace garagetest {
namespace {

// Page 2's first card carries bike 12 ($2000); the second page opens on its own for bike 12.
constexpr int kBike12 = 9;

// Reads the file afresh, so it shows what was really written and not what DataManager holds in
// memory.
SaveData SavedGame(const std::string& path) { return SaveData::ReadFile(path); }

TEST_F(GarageTest, BuyingWithExactlyEnoughMoneyUnlocksTheCardAndSavesAtOnce) {
    // The run starts with $2000, exactly the price of bike 12, so the purchase must leave zero.
    StartGarage({.bike = 12});
    driver->Wait(0.5);
    ASSERT_EQ(CardOf(kBike12).bike, 12);
    ASSERT_EQ(BikesManager::GetBikePrice(12), 2000);
    driver->Tap("btBike9/btBuy");

    // Checked straight after the tap: money, flag and sound change with the purchase, while the
    // buy button and the lock are looked for one frame later.
    EXPECT_EQ(DataManager::m, 0);
    EXPECT_EQ(TextOf(Object("Canvas/txtMoney")), "$0");
    EXPECT_TRUE(CardOf(kBike12).unlocked);
    EXPECT_EQ(*DataManager::dicBikes.Find("bike12_unlocked"), "1");
    EXPECT_EQ(Played("money"), 1);
    driver->Frames(1);
    EXPECT_EQ(Part(kBike12, "btBuy"), nullptr);
    EXPECT_EQ(Part(kBike12, "imgLock"), nullptr);
    const Rect go = ScreenRectOf(Part(kBike12, "btGo")), card = ScreenRectOf(Card(kBike12));
    EXPECT_GE(go.y, card.y) << "the go button is on the card";
    EXPECT_LE(go.y + go.height, card.y + card.height);

    // Nothing has left the garage or closed the game yet, so the file can only come from the
    // purchase itself.
    const SaveData saved = SavedGame(SavePath());
    EXPECT_EQ(saved.m, 0);
    EXPECT_EQ(*saved.dicBikes->Find("bike12_unlocked"), "1");
}

TEST_F(GarageTest, OneDollarTooLittleBlinksThePriceTenTimesAndChangesNothing) {
    StartGarage({.bike = 12});
    DataManager::AddMoney(-1);  // $1999, sealed as the game seals every change
    driver->Wait(0.5);
    GameObject* price = Part(kBike12, "btBuy/txtBuy");
    // Taken before the tap, as the text and the visibility must be the same again once the
    // blinking ends.
    const std::string before = TextOf(price);
    bool shown = price->activeSelf();
    int changes = 0;
    driver->Tap("btBike9/btBuy");
    // The tap may already have switched the price once, so it is compared here before the loop
    // starts counting. Each change flips the expected state, and so on and off both count.
    if (price->activeSelf() != shown) ++changes, shown = !shown;
    // 60 frames are one second, a little longer than the blinking, which leaves time to catch a
    // change too many.
    for (int frame = 0; frame < 60; ++frame) {
        driver->Frames(1);
        if (price->activeSelf() != shown) ++changes, shown = !shown;
    }
    EXPECT_EQ(changes, 10) << "ten blinks in 0.9 s";
    EXPECT_TRUE(price->activeSelf()) << "the price stays on show after";
    EXPECT_EQ(TextOf(price), before);
    EXPECT_EQ(DataManager::m, 1999);
    EXPECT_FALSE(CardOf(kBike12).unlocked);
    EXPECT_EQ(*DataManager::dicBikes.Find("bike12_unlocked"), "0");
    EXPECT_EQ(Played("money"), 0);
    EXPECT_FALSE(FileExists(SavePath())) << "nothing to save";
}

TEST_F(GarageTest, TheSavesFlagsDecideTheLocksAndABikeItDoesNotKnowIsAddedWhenBought) {
    // A save that knows only bike 14, bought, and bike 2 with a flag no version wrote.
    DataManager::dicBikes.Set("bike14_unlocked", "1");
    DataManager::dicBikes.Set("bike2_unlocked", "yes");
    StartGarage();
    driver->Wait(0.5);
    ASSERT_EQ(CardOf(2).bike, 14);
    EXPECT_TRUE(CardOf(2).unlocked);
    EXPECT_EQ(Part(2, "btBuy"), nullptr);
    EXPECT_FALSE(CardOf(3).unlocked) << "bike 2: a flag that is not a number counts as locked";
    EXPECT_FALSE(CardOf(1).unlocked);
    // A bike without an entry shows as locked, but looking it up must not add one. The entry
    // appears only with the purchase below.
    EXPECT_EQ(DataManager::dicBikes.Find("bike1_unlocked"), nullptr) << "the save's table is not filled in";

    driver->Tap("btBike1/btBuy");  // bike 1, $1000
    EXPECT_TRUE(CardOf(1).unlocked);
    EXPECT_EQ(*DataManager::dicBikes.Find("bike1_unlocked"), "1");
    // $2000 at the start less $1000 for bike 1.
    EXPECT_EQ(DataManager::m, 1000);
    EXPECT_EQ(*SavedGame(SavePath()).dicBikes->Find("bike1_unlocked"), "1");
}

// A save from elsewhere was written for a reader that takes a flag as .NET's int.Parse does: its
// own white space, sign and trailing NULs are part of a number, and no leading number is enough.
TEST_F(GarageTest, AFlagIsABoughtBikeWhenItReadsAsAWholeNumberOtherThanZeroAndALockedOneIsKeptAsItCame) {
    using namespace std::string_literals;
    const struct {
        std::string flag;
        bool unlocked;
    } cases[] = {
        {"1", true},
        {" 1", true},
        {"+1", true},
        {"-1", true},
        {"\t\n\v\f\r7 ", true},
        {"1\0\0"s, true},
        {"1 \0"s, true},
        {"0000000000000000000001", true},
        {"2147483647", true},
        {"-2147483648", true},
        {"0", false},
        {"-0", false},
        {" +0 ", false},
        {"1x", false},
        {"1 1", false},
        {"1\0 "s, false},
        {"\0001"s, false},
        {"", false},
        {" ", false},
        {"+", false},
        {"- 1", false},
        {"+-1", false},
        {"0x1", false},
        {"1.0", false},
        {"2147483648", false},
        {"-2147483649", false},
        {"\u00a01", false},  // a no-break space is no white space here
        {"\uff11", false},   // nor is a full-width digit a digit
        {"yes", false},
    };
    // Bike 1 stays out of the table: buying it saves the game.
    const auto keyOf = [](std::size_t i) { return "bike" + std::to_string(i + 2) + "_unlocked"; };
    for (std::size_t i = 0; i < std::size(cases); ++i) DataManager::dicBikes.Set(keyOf(i), cases[i].flag);
    StartGarage();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::PrintToString(cases[i].flag));
        const int position = BikesManager::GetBikeOrdened(static_cast<int>(i) + 2);
        EXPECT_EQ(CardOf(position).unlocked, cases[i].unlocked);
        EXPECT_EQ(Part(position, "btBuy") == nullptr, cases[i].unlocked) << "the price is shown on a locked card";
    }

    driver->Tap("btBike" + std::to_string(BikesManager::GetBikeOrdened(1)) + "/btBuy");
    const SaveData saved = SavedGame(SavePath());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::PrintToString(cases[i].flag));
        // A bought card writes its flag as "1" when it comes up, as it always has.
        EXPECT_EQ(*saved.dicBikes->Find(keyOf(i)), cases[i].unlocked ? "1" : cases[i].flag);
    }
}

TEST_F(GarageTest, GoOnABoughtBikeChoosesItSavesAndOpensTheStandWithIt) {
    DataManager::dicBikes.Set("bike14_unlocked", "1");
    StartGarage();
    driver->Wait(0.5);
    driver->Tap("btBike2/btGo");
    // Two numbers go together here: 14 is the bike and 2 its position in the garage order. The
    // save is read before the scene changes, so choosing alone must have written it.
    EXPECT_EQ(BikesManager::curBike, 14);
    EXPECT_EQ(BikesManager::bikeOrdened, 2);
    EXPECT_EQ(SavedGame(SavePath()).curBike, 14);
    driver->Wait(0.5);
    ASSERT_EQ(driver->engine().activeScene(), "Throttle");
    // The new scene builds its own Bike, which must have picked up the choice carried over in
    // BikesManager.
    const auto* bike = FindObjectOfType<Bike>();
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(bike->curBike, 14);
}

TEST_F(GarageTest, ThePriceIsWrittenInTheChosenLanguage) {
    StartGarage({.bike = 12});
    driver->Wait(0.5);
    ASSERT_EQ(CardOf(11).bike, 10);
    EXPECT_EQ(TextOf(Part(11, "btBuy/txtBuy")), "COMPRAR POR $ 3000");

    ResetRunState();
    driver.reset();
    Start({.scene = "intro"});
    driver->Frames(2);
    ChooseLanguage("btLangEn");
    driver->Frames(2);
    ASSERT_EQ(CardOf(3).bike, 2);
    EXPECT_EQ(TextOf(Part(3, "btBuy/txtBuy")), "BUY FOR $ 5000");
}

}  // namespace
}  // namespace garagetest
