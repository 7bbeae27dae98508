// The save file as a player meets it: the game started on the stand, revved, and left by the
// back button, which banks the bonus and saves.
#include <gtest/gtest.h>

#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/Game.h"
#include "app/GameDriver.h"
#include "support/TempDir.h"

namespace {

using revstand::DataManager;
using revstand::Game;
using revstand::SaveData;
using testsupport::ReadFile;
using testsupport::TempDir;

class SaveScene : public ::testing::Test {
protected:
    // A new start of the app.
    void SetUp() override {
        DataManager::ResetState();
        Game::totalBonus = 0;
    }
    void StartStand() {
        revstand::app::DriverOptions o;
        o.scene = "Throttle";
        o.dataDir = dir_.path().string();
        o.assetDir = REVSTAND_ASSET_DIR;
        driver_ = std::make_unique<revstand::app::GameDriver>(o);
        driver_->Wait(0.5);
    }
    // Holds the throttle, lets go, and leaves by the back button; gives the bonus banked.
    float RevAndLeave() {
        driver_->KeyDown(engine::Key::W);
        driver_->Wait(3);
        driver_->KeyUp(engine::Key::W);
        driver_->Wait(1);
        const float bonus = Game::totalBonus;
        EXPECT_GT(bonus, 0);
        driver_->Tap("btBack");
        driver_->Wait(0.5);
        return bonus;
    }
    bool Logged(std::string_view line) { return driver_->engine().log().Contains(line); }

    TempDir dir_;
    std::unique_ptr<revstand::app::GameDriver> driver_;
};

TEST_F(SaveScene, ADamagedSaveIsKeptAsideAndTheStandSavesANewOne) {
    const std::string damaged = SaveData().Serialize().substr(0, 2000);
    dir_.Write("gamesave.save", damaged);
    StartStand();
    EXPECT_TRUE(Logged("The save file cannot be read (at byte 1961: a string of 146 bytes runs past the end"));
    EXPECT_EQ(ReadFile(dir_.File("gamesave.save.unreadable")), damaged);
    EXPECT_EQ(DataManager::m, 2000);

    const float bonus = RevAndLeave();
    EXPECT_TRUE(Logged("Game Saved."));
    EXPECT_EQ(SaveData::Deserialize(ReadFile(dir_.File("gamesave.save"))).m, 2000 + bonus);
}

TEST_F(SaveScene, ADamagedSaveThatCannotBeMovedAsideIsNeverSavedOver) {
    const std::string damaged = SaveData().Serialize().substr(0, 2000);
    dir_.Write("gamesave.save", damaged);
    dir_.Write("gamesave.save.unreadable", "an older damaged save");
    for (int n = 2; n <= 1000; ++n) dir_.Write("gamesave.save.unreadable-" + std::to_string(n), "");
    StartStand();
    EXPECT_TRUE(Logged("nor moved aside"));
    EXPECT_EQ(DataManager::m, 2000) << "a new game starts";

    RevAndLeave();
    EXPECT_TRUE(Logged("The game was not saved: the damaged save file could not be moved aside"));
    EXPECT_FALSE(Logged("Game Saved."));
    EXPECT_EQ(ReadFile(dir_.File("gamesave.save")), damaged);
}

TEST_F(SaveScene, MoneyEditedInTheFileIsNotSavedAgain) {
    SaveData forged;
    forged.m = 999999;  // its check value still belongs to other money
    dir_.Write("gamesave.save", forged.Serialize());
    StartStand();
    EXPECT_TRUE(Logged("Game Loaded."));
    EXPECT_EQ(driver_->State().Find("money")->ScalarText(), "999999");

    RevAndLeave();
    EXPECT_TRUE(Logged("Save refused"));
    EXPECT_FALSE(Logged("Game Saved."));
    EXPECT_TRUE(DataManager::wasHacked);
    EXPECT_NE(engine::FindObject("Canvas/popupHacked"), nullptr) << "the player is told the save failed";
    EXPECT_EQ(ReadFile(dir_.File("gamesave.save")), forged.Serialize());
}

}  // namespace
