// A save stopped dead after any of its write steps (the process ends there, as in a crash)
// leaves the old file or the new one, whole and readable.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/posix/SafeFileWrite.h"
#include "save/SaveTestSupport.h"
#include "support/TempDir.h"

// The name the safe write's next temporary file draws first, as if mkostemp's random draw had
// fallen there; empty: mkostemp as it is.
namespace {
struct Plant {
    std::string_view suffix;
    bool anotherNameFree = true;  // else every other name is taken too
    bool tried = false;
} plant;
}  // namespace

// save_tests link with -Wl,--wrap=mkostemp, so the safe write's mkostemp comes here: the planted
// name is created exclusively, as mkostemp creates its names; taken, another is drawn (the real
// mkostemp), or none is free and the call fails with EEXIST.
extern "C" int __real_mkostemp(char* pattern, int flags);
extern "C" int __wrap_mkostemp(char* pattern, int flags) {
    constexpr std::string_view kUnique = "XXXXXX";
    const std::string_view name(pattern);
    if (plant.suffix.empty() || !name.ends_with(kUnique)) return __real_mkostemp(pattern, flags);
    plant.tried = true;
    char* unique = pattern + name.size() - kUnique.size();
    plant.suffix.copy(unique, kUnique.size());
    const int fd = ::open(pattern, O_RDWR | O_CREAT | O_EXCL | flags, S_IRUSR | S_IWUSR);
    if (fd >= 0 || errno != EEXIST || !plant.anotherNameFree) return fd;
    kUnique.copy(unique, kUnique.size());
    return __real_mkostemp(pattern, flags);
}

namespace {

using engine::posix::SafeFileWrite;
using testsupport::ReadFile;
using testsupport::TempDir;

// While it lives, the safe write's temporary file draws `suffix` (six characters) first.
class DrawnName {
public:
    DrawnName(std::string_view suffix, bool anotherNameFree) { plant = {suffix, anotherNameFree, false}; }
    ~DrawnName() { plant = {}; }
    DrawnName(const DrawnName&) = delete;
    DrawnName& operator=(const DrawnName&) = delete;
    bool tried() const { return plant.tried; }
};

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

// A link planted under the very name the write draws for its temporary file is neither followed
// nor replaced: the write draws another name, or fails when it finds none free, and the link and
// what it points at stay as they were.
TEST(CrashSafety, ALinkPlantedUnderTheTemporaryFilesNameIsNeitherFollowedNorReplaced) {
    struct Case {
        bool hard;
        bool anotherNameFree;
    };
    for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.hard ? "hard link" : "symbolic link") +
                     (c.anotherNameFree ? ", another name free" : ", no other name free"));
        TempDir dir, elsewhere;
        const std::string path = dir.File("gamesave.save");
        SafeFileWrite::Write(path, "the old save");
        const std::string victim = elsewhere.Write("precious.txt", "keep me");
        constexpr std::string_view kName = "Plant0";
        const DrawnName drawn(kName, c.anotherNameFree);
        const std::string planted = SafeFileWrite::TemporaryPrefix(path) + std::string(kName);
        ASSERT_EQ(c.hard ? ::link(victim.c_str(), planted.c_str()) : ::symlink(victim.c_str(), planted.c_str()), 0);

        std::string error;
        try {
            SafeFileWrite::Write(path, "the new save");
        } catch (const engine::StorageError& e) {
            error = e.what();
        }
        EXPECT_TRUE(drawn.tried()) << "the write no longer makes its temporary file with mkostemp: plant elsewhere";
        EXPECT_EQ(ReadFile(victim), "keep me");
        EXPECT_TRUE(c.hard ? std::filesystem::equivalent(planted, victim)
                           : std::filesystem::is_symlink(planted) && std::filesystem::read_symlink(planted) == victim);
        EXPECT_EQ(TemporaryFiles(dir, path), 1u) << "the planted link, and no temporary file of the write's";
        if (c.anotherNameFree) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(ReadFile(path), "the new save");
        } else {
            EXPECT_EQ(error, path + ": cannot create the temporary file: " + std::strerror(EEXIST));
            EXPECT_EQ(ReadFile(path), "the old save");
        }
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
