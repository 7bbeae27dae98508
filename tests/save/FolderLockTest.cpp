// One game at a time on a data folder: a second one is refused while the first runs, and what an
// interrupted save left behind is cleared at the next start, under the folder's lock.
#include <gtest/gtest.h>

#include <filesystem>

#include "Assets/Scripts/RunState.h"
#include "Assets/Scripts/SaveData.h"
#include "app/GameDriver.h"
#include "platform/posix/DataFolderLock.h"
#include "save/SaveTestSupport.h"
#include "support/TempDir.h"

namespace {

using revstand::SaveData;
using testsupport::ReadFile;
using testsupport::TempDir;

// Starts real GameDrivers on a temporary folder and checks who may hold it and what a start clears
// away. On gives the options each driver starts with, and savetest::OtherGame plays the rival that
// holds the folder's lock. The tests then look at the error raised, at whether the lock can be
// taken, and at the files left in the folder.
revstand::app::DriverOptions On(const TempDir& dir) {
    revstand::app::DriverOptions o;
    o.scene = "Throttle";
    o.dataDir = dir.path().string();
    o.assetDir = REVSTAND_ASSET_DIR;
    return o;
}

TEST(FolderLock, ASecondGameOnTheFolderIsRefusedAndTouchesNothingOfTheFirst) {
    TempDir dir;
    const std::string save = SaveData().Serialize();
    dir.Write("gamesave.save", save);
    // Named like a leftover that a start clears away, so it survives only if the refusal comes
    // before the clearing.
    const std::string itsTemporary = dir.Write("gamesave.save.tmp-a1B2c3", "the other game's save in progress");
    const savetest::OtherGame other(dir.path().string());
    ASSERT_TRUE(other.held());

    revstand::ResetRunState();
    EXPECT_THROW(revstand::app::GameDriver{On(dir)}, engine::posix::FolderInUseError);
    // The same refusal seen from the command line: 2>&1 brings the error text into the captured
    // output, and the exit code is 1.
    const auto run = savetest::RunCommand(std::string(REVSTAND_BINARY) + " --headless --quiet --data-dir '" +
                                          dir.path().string() + "' 2>&1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(
        run.out.find("cannot start: " + dir.path().string() + ": the data folder is held by another running game"),
        std::string::npos)
        << run.out;
    EXPECT_EQ(ReadFile(dir.File("gamesave.save")), save);
    EXPECT_TRUE(std::filesystem::exists(itsTemporary)) << "another game's file is never removed";
}

TEST(FolderLock, GamesOneAfterAnotherOrSideBySideInOneProgramShareTheFolder) {
    TempDir dir;
    revstand::ResetRunState();
    auto first = std::make_unique<revstand::app::GameDriver>(On(dir));
    auto beside = std::make_unique<revstand::app::GameDriver>(On(dir));
    // Both games must have ended before OtherGame tries the folder; its success shows that neither
    // left the lock behind.
    beside.reset();
    first.reset();
    const savetest::OtherGame other(dir.path().string());
    EXPECT_TRUE(other.held()) << "the lock goes with the last game";
}

TEST(FolderLock, WhatAnInterruptedSaveLeftIsRemovedAtTheNextStartAndNothingElse) {
    TempDir dir, outside;
    const std::string precious = outside.Write("precious.txt", "not the game's");
    const std::string save = SaveData().Serialize();
    dir.Write("gamesave.save", save);
    dir.Write("gamesave.save.tmp-Xy12Zq", save.substr(0, 100));
    // A link under a temporary file's name: the link itself must go, while the file it points at,
    // outside the folder, keeps its contents.
    std::filesystem::create_symlink(precious, dir.File("gamesave.save.tmp-Qq00Ww"));
    dir.Write("gamesave.save.unreadable", "a damaged save kept for a look");

    revstand::ResetRunState();
    revstand::app::GameDriver driver(On(dir));
    EXPECT_TRUE(driver.engine().log().Contains("Game Loaded."));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives names in no fixed order, so they are sorted before the
    // comparison. The driver is still running here, and .lock is among them.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".lock", "gamesave.save", "gamesave.save.unreadable"}));
    EXPECT_EQ(ReadFile(precious), "not the game's");
}

}  // namespace
