// The save file as a player meets it: the game started on the stand, revved, and left by the
// back button, which banks the bonus and saves.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/Game.h"
#include "Assets/Scripts/RunState.h"
#include "Assets/Scripts/Translate.h"
#include "app/GameDriver.h"
#include "platform/posix/FolderStore.h"
#include "save/SaveTestSupport.h"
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
        revstand::ResetRunState();
        engine::posix::FolderStore::SetUnread("");
    }
    void StartStand() { StartStand(dir_.path().string()); }
    void StartStand(const std::string& dataDir) {
        revstand::app::DriverOptions o;
        o.scene = "Throttle";
        o.dataDir = dataDir;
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
    // The text of the save notice on the screen; empty while none is up.
    static std::string NoticeShown() {
        const engine::GameObject* notice = engine::FindObject("Canvas/saveNotice");
        if (!notice || !notice->activeInHierarchy()) return "";
        return notice->transform().Find("txtSaveNotice")->gameObject().GetComponent<engine::Text>()->text;
    }
    static std::string NoticeText(const char* key) { return revstand::Translate::GetTranslation(key); }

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
    EXPECT_EQ(NoticeShown(), NoticeText("saveSetAside"));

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
    EXPECT_TRUE(Logged("The game was not saved: the save file that could not be read is kept"));
    EXPECT_EQ(NoticeShown(), NoticeText("saveKept"));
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

// What the system refuses to read is not known to be damaged: it may be the player's good save
// behind a wrong permission or a folder left in its place, so it stays exactly where it is.
TEST_F(SaveScene, ASaveThatCannotBeReadIsLeftAsItIsToldOnScreenAndNeverSavedOver) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> plant;
    };
    const Case cases[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        // A pipe no one writes to: the start must not wait on it.
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a link to a device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        TempDir dir;
        const std::string save = dir.File("gamesave.save");
        c.plant(save);
        const auto kind = std::filesystem::symlink_status(save).type();

        StartStand(dir.path().string());
        EXPECT_TRUE(Logged("The save file cannot be opened (" + save + ": is a "));
        EXPECT_EQ(NoticeShown(), NoticeText("saveKept"));
        RevAndLeave();
        EXPECT_TRUE(Logged("The game was not saved: the save file that could not be read is kept"));
        EXPECT_FALSE(Logged("Game Saved."));
        EXPECT_EQ(NoticeShown(), NoticeText("saveKept")) << "said again on the garage's screen";
        EXPECT_EQ(std::filesystem::symlink_status(save).type(), kind);
        EXPECT_FALSE(std::filesystem::exists(save + ".unreadable"));
        driver_.reset();
    }
}

TEST_F(SaveScene, AFileFarTooLargeToBeASaveIsSetAsideUnreadAndTheNewGameSaves) {
    const std::string save = dir_.Write("gamesave.save", "");
    ASSERT_EQ(::truncate(save.c_str(), 3LL << 30), 0);  // sparse: nothing on the disk
    StartStand();
    EXPECT_TRUE(Logged("is too large to be read"));
    EXPECT_EQ(NoticeShown(), NoticeText("saveSetAside"));
    EXPECT_EQ(std::filesystem::file_size(save + ".unreadable"), 3ULL << 30);

    const float bonus = RevAndLeave();
    EXPECT_TRUE(Logged("Game Saved."));
    EXPECT_EQ(SaveData::ReadFile(save).m, 2000 + bonus);
    EXPECT_EQ(NoticeShown(), "");
}

// A save that does not reach the disk is told on the screen, is not the anti-tamper refusal, and
// is tried again at the next save, which then carries everything earned since.
TEST_F(SaveScene, AFailedSaveIsShownAndTheNextSaveAfterTheCauseIsMendedKeepsEverything) {
    const std::string folder = dir_.Write("data", "a file where the data folder should be");
    StartStand(folder);
    const float bonus = RevAndLeave();
    EXPECT_TRUE(Logged("The game could not be saved: " + folder + "/gamesave.save: cannot create the temporary file"));
    EXPECT_EQ(NoticeShown(), NoticeText("saveFailed")) << "on the garage, the screen the failed save led to";
    EXPECT_FALSE(DataManager::wasHacked);
    EXPECT_EQ(engine::FindObject("Canvas/popupHacked"), nullptr);
    driver_->Tap("saveNotice");
    driver_->Frames(1);
    EXPECT_EQ(NoticeShown(), "") << "a tap puts it away";

    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    driver_->Tap("btBike1/btBuy");  // bike 1 costs $1000, and buying saves at once
    driver_->Wait(0.2);
    EXPECT_TRUE(Logged("Game Saved."));
    EXPECT_EQ(NoticeShown(), "");
    const SaveData saved = SaveData::ReadFile(folder + "/gamesave.save");
    EXPECT_EQ(saved.m, 2000 + bonus - 1000);
    EXPECT_EQ(*saved.dicBikes->Find("bike1_unlocked"), "1");
}

// A game whose data folder could not be locked at its start tries again before each save: while
// a game started on the folder since holds it, the saves are refused rather than mixed into that
// game's, and once it has gone the lock is this game's.
TEST_F(SaveScene, AGameThatCouldNotLockItsFolderAtStartSavesOnlyOnceItHoldsTheLock) {
    const std::string folder = dir_.Write("data", "a file where the data folder should be");
    StartStand(folder);
    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    float bonus = 0;
    {
        const savetest::OtherGame other(folder);
        ASSERT_TRUE(other.held());
        bonus = RevAndLeave();
        EXPECT_TRUE(
            Logged("The game could not be saved: " + folder + ": the data folder is held by another running game"));
        EXPECT_EQ(NoticeShown(), NoticeText("saveFailed"));
        EXPECT_FALSE(std::filesystem::exists(folder + "/gamesave.save"));
    }

    driver_->Tap("btBike1/btBuy");
    driver_->Wait(0.2);
    EXPECT_TRUE(Logged("Game Saved."));
    EXPECT_EQ(SaveData::ReadFile(folder + "/gamesave.save").m, 2000 + bonus - 1000);
    EXPECT_FALSE(savetest::OtherGame(folder).held()) << "this game holds the folder now";
}

// A save whose folder cannot be flushed after the rename might be undone by a power cut: it is a
// failed save like any other, though the new file is already there for the rest of the run.
TEST_F(SaveScene, ASaveWhoseFolderCannotBeFlushedIsToldAsFailedAndTheNextSaveRetries) {
    StartStand();
    float bonus = 0;
    {
        const savetest::FailingFolderFlush failing(EIO);
        bonus = RevAndLeave();
    }
    const std::string save = dir_.File("gamesave.save");
    EXPECT_TRUE(Logged("The game could not be saved: " + save +
                       ": replaced, but its folder cannot be flushed to the disk: Input/output error"));
    EXPECT_FALSE(Logged("Game Saved."));
    EXPECT_EQ(NoticeShown(), NoticeText("saveFailed"));
    EXPECT_EQ(SaveData::ReadFile(save).m, 2000 + bonus) << "the new file is in place";

    driver_->Tap("btBike1/btBuy");
    driver_->Wait(0.2);
    EXPECT_TRUE(Logged("Game Saved."));
    EXPECT_EQ(SaveData::ReadFile(save).m, 2000 + bonus - 1000);
}

// Where the platform copies the folder on into a store of its own (the browser's IndexedDB), the
// copy's failure comes after "Game Saved.": it is told as a failed save, and the close says so.
TEST_F(SaveScene, ASaveThePlatformsStoreLaterRefusesIsToldAsFailed) {
    StartStand();
    RevAndLeave();
    EXPECT_TRUE(Logged("Game Saved."));
    EXPECT_EQ(NoticeShown(), "");

    engine::posix::FolderStore::Failed("the store is full");
    driver_->Frames(1);
    EXPECT_TRUE(Logged("error: The game could not be saved: the store is full"));
    EXPECT_EQ(NoticeShown(), NoticeText("saveFailed"));
    DataManager::SayWhatIsUnsaved();
    EXPECT_TRUE(Logged("The game closes with progress that is not saved: the store is full."));
}

// A store that could not be read back may hold the player's save: as with a file the system
// refuses, the game says so and never writes over it.
TEST_F(SaveScene, AStoreThatCouldNotBeReadBackIsToldAndNeverSavedOver) {
    engine::posix::FolderStore::SetUnread("the store did not open");
    StartStand();
    EXPECT_TRUE(Logged("The save file cannot be opened (the store did not open); it is left as it is"));
    EXPECT_EQ(NoticeShown(), NoticeText("saveKept"));
    RevAndLeave();
    EXPECT_TRUE(Logged("The game was not saved: the save file that could not be read is kept"));
    EXPECT_FALSE(std::filesystem::exists(dir_.File("gamesave.save")));
}

// A value this version does not know may be another version's: it is shown as the first bike,
// and kept in the file as it came until the player changes it.
TEST_F(SaveScene, UnknownValuesInASaveAreShownAsTheFirstBikeAndWrittenBackAsTheyCame) {
    for (const std::int32_t curBike : {0, 99, -1}) {
        SCOPED_TRACE(curBike);
        SetUp();
        TempDir dir;
        SaveData stored;
        stored.curBike = curBike;
        stored.dicBikes = std::make_shared<engine::StringDictionary>();
        stored.dicBikes->Set("bike1_unlocked", "2");
        stored.dicBikes->Set("bike2_unlocked", "yes");
        dir.Write("gamesave.save", stored.Serialize());

        StartStand(dir.path().string());
        EXPECT_TRUE(Logged("Game Loaded."));
        EXPECT_EQ(driver_->State().Find("curBike")->ScalarText(), std::to_string(curBike));
        RevAndLeave();
        driver_.reset();
        const SaveData saved = SaveData::ReadFile(dir.File("gamesave.save"));
        EXPECT_EQ(saved.curBike, curBike);
        EXPECT_EQ(*saved.dicBikes->Find("bike1_unlocked"), "2");
        EXPECT_EQ(*saved.dicBikes->Find("bike2_unlocked"), "yes");
    }
}

}  // namespace
