// A save stopped dead after any of its write steps (the process ends there, as in a crash)
// leaves the old file or the new one, whole and readable.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/posix/SafeFileWrite.h"
#include "save/SaveTestSupport.h"
#include "support/TempDir.h"

namespace {

using engine::posix::SafeFileWrite;
using testsupport::ReadFile;
using testsupport::TempDir;

// The temporary files of `path` in its folder.
std::size_t TemporaryFiles(const TempDir& dir, const std::string& path) {
    const std::string prefix = SafeFileWrite::TemporaryPrefix(path);
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        count += entry.path().string().starts_with(prefix);
    return count;
}

// Runs the write in a child process that dies right after step number `stopAfter`.
void WriteAndDie(const std::string& path, const std::string& bytes, int stopAfter) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int step = 0;
        SafeFileWrite::Write(path, bytes, [&](SafeFileWrite::Step) {
            if (step++ == stopAfter) ::_exit(0);
        });
        ::_exit(3);  // the write finished before the step: the test miscounted
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "step " << stopAfter;
}

TEST(CrashSafety, EveryStepOfASaveLeavesTheOldOrTheNewFileWhole) {
    engine::SaveRecord oldRecord;
    oldRecord.m = 1;
    const std::string oldBytes = engine::SerializeSaveRecord(oldRecord, "RevStand");
    const std::string newBytes = engine::SerializeSaveRecord(savetest::TypicalRecord(), "RevStand");
    ASSERT_GT(newBytes.size(), SafeFileWrite::kChunkBytes);  // so that a crash can fall between two chunks

    std::vector<SafeFileWrite::Step> steps;
    TempDir dir;
    const std::string path = dir.File("gamesave.save");
    SafeFileWrite::Write(path, newBytes, [&](SafeFileWrite::Step s) { steps.push_back(s); });
    ASSERT_EQ(steps.size(), 7u);

    for (int stop = 0; stop < static_cast<int>(steps.size()); ++stop) {
        SafeFileWrite::Write(path, oldBytes);
        WriteAndDie(path, newBytes, stop);
        const bool renamed = stop >= 5;
        ASSERT_EQ(steps[5], SafeFileWrite::Step::Renamed);
        const std::string left = ReadFile(path);
        EXPECT_EQ(left, renamed ? newBytes : oldBytes) << "stopped after step " << stop;
        EXPECT_NO_THROW(engine::DeserializeSaveRecord(left)) << "stopped after step " << stop;
    }
    // Temporary files a crash left behind do not stand in the way of the next save, which
    // leaves none of its own.
    const std::size_t leftBehind = TemporaryFiles(dir, path);
    SafeFileWrite::Write(path, oldBytes);
    EXPECT_EQ(ReadFile(path), oldBytes);
    EXPECT_EQ(TemporaryFiles(dir, path), leftBehind);
}

TEST(CrashSafety, ALinkPlantedWhereTheTemporaryFileUsedToBeIsNeitherFollowedNorReplaced) {
    TempDir dir, elsewhere;
    const std::string path = dir.File("gamesave.save");
    const std::string victim = elsewhere.Write("precious.txt", "keep me");
    const std::string bytes = engine::SerializeSaveRecord(savetest::TypicalRecord(), "RevStand");
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard link" : "symbolic link");
        const std::string planted = path + ".tmp";
        ::unlink(planted.c_str());
        ASSERT_EQ(hard ? ::link(victim.c_str(), planted.c_str()) : ::symlink(victim.c_str(), planted.c_str()), 0);
        SafeFileWrite::Write(path, bytes);
        EXPECT_EQ(ReadFile(path), bytes);
        EXPECT_EQ(ReadFile(victim), "keep me");
        EXPECT_EQ(TemporaryFiles(dir, path), 0u);
    }
}

// The new file is in place once renamed, but only the folder's flush makes the rename outlive a
// power cut: a flush that fails is a failed write, unless the file system cannot flush folders.
TEST(CrashSafety, AFolderFlushThatFailsFailsTheWriteUnlessTheFileSystemCannotFlushFolders) {
    struct Case {
        int error;
        bool fails;
    };
    for (const Case c : {Case{EIO, true}, Case{ENOSPC, true}, Case{EINVAL, false}, Case{ENOTSUP, false}}) {
        SCOPED_TRACE(std::strerror(c.error));
        TempDir dir;
        const std::string path = dir.File("gamesave.save");
        const savetest::FailingFolderFlush failing(c.error);
        std::string error;
        try {
            SafeFileWrite::Write(path, "new");
        } catch (const engine::StorageError& e) {
            error = e.what();
        }
        const std::string expected =
            path + ": replaced, but its folder cannot be flushed to the disk: " + std::strerror(c.error);
        EXPECT_EQ(error, c.fails ? expected : "");
        EXPECT_EQ(ReadFile(path), "new");
        EXPECT_EQ(TemporaryFiles(dir, path), 0u);
    }
}

}  // namespace
