// The game's state and its save file, as the game's own steps use them: a first run, a save and
// a later run that loads it, the bonus, the anti-tamper check, and files that cannot be read or
// written.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/Game.h"
#include "Assets/Scripts/RunState.h"
#include "platform/core/Engine.h"
#include "support/TempDir.h"

namespace {

using revstand::BikesManager;
using revstand::DataManager;
using revstand::Game;
using revstand::SaveData;
using testsupport::ReadFile;
using testsupport::TempDir;

// Plays whole game runs against one temporary folder per test and compares three things:
// DataManager's static state, the lines in the engine's log, and the save file decoded from disk.
// The state lives in statics, so a run begins only when NewRun has built a new engine and reset
// them; the folder outlives this, and so a later run finds the earlier one's file. OpenGarage then
// loads that file, and the tests go on to change money, bikes or the file itself before they save.
// A test that needs another start calls NewRun and OpenGarage again, in that order.
class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { NewRun(dir_.path().string()); }

    // The app starting again: every static at its first value, the file left as it is.
    void NewRun(const std::string& dataDir) {
        // Ends the old engine before the new one is constructed; the assignment below alone would
        // build the new one while the old still lived.
        engine_.reset();
        engine::EngineOptions options;
        options.dataDir = dataDir;
        options.echoLog = false;
        options.settings = engine::SettingsFile::Parse("[save]\ncheckKey = test-key\n", "test.ini", {});
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        revstand::ResetRunState();
        // Set after the reset, so that the reset cannot undo it. The tests count on 40 entries in
        // a new game's table.
        BikesManager::allBikes = 40;
    }
    // What the garage does on its first frame.
    void OpenGarage() {
        // The load comes first, because SetBikes works on what it left: with no file the table is
        // filled with 40 locked bikes, while a loaded table of one entry stays at one.
        DataManager::LoadGame();
        DataManager::SetBikes();
    }
    bool Logged(std::string_view line) const { return engine_->log().Contains(line); }
    std::string SaveFile() const { return dir_.File("gamesave.save"); }

    // Declared before engine_, so it is destroyed after it: the folder is still there while the
    // engine shuts down.
    TempDir dir_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(DataManagerTest, AFirstRunStartsWithEveryBikeLockedAndTheStartingMoney) {
    OpenGarage();
    EXPECT_TRUE(Logged("No game saved!"));
    EXPECT_TRUE(DataManager::dontLoad);
    EXPECT_EQ(DataManager::m, 2000);
    ASSERT_EQ(DataManager::dicBikes.size(), 40u);
    // Bikes are numbered from 1 and table places from 0, so bike 1 is at place 0 and bike 40 at
    // place 39. Looking up by place checks the order too.
    for (int n = 1; n <= 40; ++n) {
        EXPECT_EQ(DataManager::dicBikes.at(static_cast<std::size_t>(n - 1)).first,
                  "bike" + std::to_string(n) + "_unlocked");
        EXPECT_EQ(DataManager::dicBikes.at(static_cast<std::size_t>(n - 1)).second, "0");
    }
    EXPECT_TRUE(DataManager::MoneyIsGenuine());
}

TEST_F(DataManagerTest, WhatASaveKeepsComesBackInTheNextRun) {
    OpenGarage();
    // The money over the whole test: 2000 - 1000 for the bike + 500 = 1500, which the next run
    // must load.
    DataManager::SpendMoney(1000);  // buys bike 3
    DataManager::dicBikes.Set("bike3_unlocked", "1");
    DataManager::SaveGame(false);
    BikesManager::curBike = 3;  // chooses it
    DataManager::SaveGame(false);
    DataManager::listCodes.Add("5163");  // the gift code
    DataManager::AddMoney(500);
    DataManager::lastDailyReward = 20240315;
    DataManager::SaveGame(false);
    EXPECT_TRUE(Logged("Game Saved."));
    // Changed after the last save, so the next run must show their first values again, 1 and
    // false.
    DataManager::scenario = 2;
    DataManager::echo = true;

    NewRun(dir_.path().string());
    OpenGarage();
    EXPECT_TRUE(Logged("Game Loaded."));
    EXPECT_TRUE(Logged("listCodes=1"));
    EXPECT_EQ(DataManager::m, 1500);
    EXPECT_EQ(BikesManager::curBike, 3);
    EXPECT_EQ(DataManager::lastDailyReward, 20240315);
    EXPECT_EQ(*DataManager::dicBikes.Find("bike3_unlocked"), "1");
    EXPECT_EQ(DataManager::dicBikes.size(), 40u);
    EXPECT_TRUE(DataManager::listCodes.Contains("5163"));
    EXPECT_TRUE(DataManager::MoneyIsGenuine());
    EXPECT_EQ(DataManager::scenario, 1);
    EXPECT_FALSE(DataManager::echo);

    // Decodes the file apart from DataManager, to see the members this run never touched: numbers
    // at zero, and a dicLevels that is present but empty, not null.
    const SaveData file = SaveData::Deserialize(ReadFile(SaveFile()));
    EXPECT_EQ(file.allFalls + file.allRaceFinishes + file.cristal + file.level, 0);
    EXPECT_EQ(file.allMoneyEarned + file.allTopSpeed + file.allDistance, 0.0f);
    EXPECT_TRUE(file.dicLevels && file.dicLevels->empty());
}

TEST_F(DataManagerTest, TheFileIsReadOncePerRunAndAShortTableGetsNoNewBikes) {
    SaveData saved;
    saved.m = 2000;
    saved.dicBikes = std::make_shared<engine::StringDictionary>();
    saved.dicBikes->Set("bike1_unlocked", "1");
    dir_.Write("gamesave.save", saved.Serialize());
    OpenGarage();
    EXPECT_EQ(DataManager::dicBikes.size(), 1u);  // bikes 2 to 40 count as locked

    // No NewRun comes between the two loads, so the second must leave the 2000 of the first in
    // place although the file now says 999999.
    saved.m = 999999;
    dir_.Write("gamesave.save", saved.Serialize());
    DataManager::LoadGame();
    EXPECT_EQ(DataManager::m, 2000);
}

TEST_F(DataManagerTest, ABonusIsBankedOnlyWhenTheStandIsLeft) {
    OpenGarage();
    Game::totalBonus = 120;
    DataManager::AddMoney(250);  // a video reward
    // With true the bonus stays pending: 2000 + 250 = 2250. The save with false adds the 120 and
    // gives 2370, in memory and in the file.
    DataManager::SaveGame(true);
    EXPECT_EQ(DataManager::m, 2250);
    DataManager::SaveGame(false);  // the back button
    EXPECT_EQ(DataManager::m, 2370);
    EXPECT_EQ(SaveData::Deserialize(ReadFile(SaveFile())).m, 2370);
}

// The game's own changes pass at every size of money, also beyond 2^24 where a float's steps are
// larger than a dollar and an amount may round away.
TEST_F(DataManagerTest, EveryChangeTheGameMakesPassesTheCheck) {
    OpenGarage();
    // The starts lie on both sides of 2^24 = 16777216 and run up to the largest float. In float
    // arithmetic 16777216 + 1 rounds back to 16777216, and near the maximum even 50000 vanishes;
    // the check must hold there as well.
    const float starts[] = {0, 2000, 16777215, 16777216, 16777218, 1e9f, 3e38f, std::numeric_limits<float>::max()};
    const float amounts[] = {1, 250, 999, 1000, 50000};
    for (float start : starts) {
        DataManager::ResetState();
        // Counts on the reset leaving 2000, so that adding start - 2000 arrives at start; for a
        // start of 0 it adds -2000. The reset also drops the money loaded at the end of the
        // previous round.
        DataManager::AddMoney(start - 2000);
        for (float amount : amounts) {
            DataManager::AddMoney(amount);
            DataManager::SpendMoney(amount / 2);
            ASSERT_TRUE(DataManager::MoneyIsGenuine()) << start << " " << amount;
        }
        Game::totalBonus = 7;
        DataManager::SaveGame(false);
        ASSERT_FALSE(DataManager::wasHacked) << start;
        // Taken after the save, which has banked the bonus of 7, and before NewRun resets the
        // static.
        const float money = DataManager::m;
        NewRun(dir_.path().string());
        OpenGarage();
        EXPECT_EQ(DataManager::m, money);
        EXPECT_TRUE(DataManager::MoneyIsGenuine()) << start;
    }
}

TEST_F(DataManagerTest, MoneyChangedInMemoryIsRefusedForTheRestOfTheRun) {
    OpenGarage();
    DataManager::SaveGame(false);
    const std::string before = ReadFile(SaveFile());
    DataManager::m += 100000;   // behind the game's back
    DataManager::AddMoney(10);  // a later genuine change does not launder it
    DataManager::SaveGame(false);
    EXPECT_TRUE(DataManager::wasHacked);
    EXPECT_TRUE(Logged("Save refused"));
    EXPECT_EQ(ReadFile(SaveFile()), before);

    // Both values are put right by hand, yet the file must stay as it was: the refusal rests on
    // wasHacked, not on the money of the moment.
    DataManager::m = 2000;
    DataManager::mCheck = 0;  // money in order again
    DataManager::SaveGame(false);
    EXPECT_EQ(ReadFile(SaveFile()), before);
}

TEST_F(DataManagerTest, MoneyEditedInTheFileFailsTheCheck) {
    OpenGarage();
    DataManager::AddMoney(10);
    DataManager::SaveGame(false);
    SaveData edited = SaveData::Deserialize(ReadFile(SaveFile()));
    // Only m changes, from 2010; the rest of the record is written back as it was decoded, so the
    // money no longer agrees with it.
    edited.m = 999999;
    dir_.Write("gamesave.save", edited.Serialize());

    NewRun(dir_.path().string());
    OpenGarage();
    // The load takes the edited number as it stands. The mismatch shows in MoneyIsGenuine, and the
    // refusal comes with the next save.
    EXPECT_EQ(DataManager::m, 999999);
    EXPECT_FALSE(DataManager::MoneyIsGenuine());
    DataManager::SaveGame(false);
    EXPECT_TRUE(DataManager::wasHacked);
    EXPECT_EQ(SaveData::Deserialize(ReadFile(SaveFile())).m, 999999);  // not rewritten
}

TEST_F(DataManagerTest, AnUnreadableSaveIsKeptAsideAndANewGameStarts) {
    const std::string damaged = SaveData().Serialize().substr(0, 700);
    // One file is cut short and the other is in another format altogether. The second replaces the
    // good save that the first pass ended with.
    for (const std::string& contents : {damaged, std::string("{\"m\": 2000}")}) {
        dir_.Write("gamesave.save", contents);
        NewRun(dir_.path().string());
        OpenGarage();
        EXPECT_TRUE(Logged("The save file cannot be read (at byte")) << engine_->log().Last(1)[0];
        EXPECT_FALSE(DataManager::gameLoaded);
        EXPECT_EQ(DataManager::m, 2000);
        EXPECT_EQ(DataManager::dicBikes.size(), 40u);
        DataManager::SaveGame(false);
        EXPECT_TRUE(Logged("Game Saved."));
        EXPECT_NO_THROW(SaveData::Deserialize(ReadFile(SaveFile())));
    }
    // Each unreadable file keeps its own name and exact bytes; the second gets a number, so it
    // does not overwrite the first.
    EXPECT_EQ(ReadFile(dir_.File("gamesave.save.unreadable")), damaged);
    EXPECT_EQ(ReadFile(dir_.File("gamesave.save.unreadable-2")), "{\"m\": 2000}");
}

TEST_F(DataManagerTest, ASaveThatCannotBeWrittenIsReportedAndTheGamePlaysOn) {
    // A regular file stands where the data folder should be, so no path below it can be created.
    const std::string notAFolder = dir_.Write("not-a-folder", "x");
    NewRun(notAFolder);
    OpenGarage();
    DataManager::AddMoney(250);
    DataManager::SaveGame(false);
    EXPECT_TRUE(Logged("The game could not be saved: " + notAFolder + "/gamesave.save"));
    EXPECT_FALSE(Logged("Game Saved."));
    EXPECT_EQ(DataManager::m, 2250);
    // A failed write is not a refusal: the money stays in memory and later saves are not barred.
    EXPECT_FALSE(DataManager::wasHacked);
}

}  // namespace
