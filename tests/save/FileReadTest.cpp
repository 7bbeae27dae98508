// Reading a file whole: only regular files, only up to a limit, and every failure named at once,
// whatever stands at the path.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "support/TempDir.h"

namespace {

using engine::FileTooLargeError;
using engine::ReadWholeFile;
using engine::StorageError;
using testsupport::TempDir;

constexpr std::size_t kLimit = 1 << 20;

std::string ErrorReading(const std::string& path, std::size_t limit = kLimit) {
    try {
        ReadWholeFile(path, limit);
    } catch (const StorageError& e) {
        return e.what();
    }
    return "(read)";
}

TEST(FileRead, WhatIsNotARegularFileIsRefusedAtOnceWithItsKind) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    // A pipe with no writer: an open that waited for one would hang here for ever.
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir.File("zeros"));
    const struct {
        std::string path;
        const char* expected;
    } cases[] = {
        {dir.File("folder"), "is a folder, not a file"},
        {dir.File("pipe"), "is a pipe, not a file"},
        {dir.File("zeros"), "is a device, not a file"},
        {dir.File("missing"), "cannot open: No such file or directory"},
    };
    for (const auto& c : cases) {
        const std::string message = ErrorReading(c.path);
        EXPECT_NE(message.find(c.path + ": " + c.expected), std::string::npos) << message;
    }
}

TEST(FileRead, AFileBeyondTheLimitIsRefusedUnreadAndOneAtTheLimitIsReadWhole) {
    TempDir dir;
    // Sparse: three gigabytes on paper, nothing on the disk, and nothing read.
    const std::string huge = dir.Write("huge", "");
    ASSERT_EQ(::truncate(huge.c_str(), 3LL << 30), 0);
    EXPECT_THROW(ReadWholeFile(huge, kLimit), FileTooLargeError);
    EXPECT_NE(ErrorReading(huge).find("is too large to be read (more than 1048576 bytes)"), std::string::npos);

    const std::string bytes(4096, 'x');
    const std::string exact = dir.Write("exact", bytes);
    EXPECT_EQ(ReadWholeFile(exact, bytes.size()), bytes);
    EXPECT_THROW(ReadWholeFile(exact, bytes.size() - 1), FileTooLargeError);
    EXPECT_EQ(ReadWholeFile(dir.Write("empty", ""), kLimit), "");
}

TEST(FileRead, AFileThatSaysItIsEmptyIsStillReadToItsEndWithinTheLimit) {
    // Files under /proc report no size and have contents; the limit holds on what is read.
    EXPECT_FALSE(ReadWholeFile("/proc/self/status", kLimit).empty());
    EXPECT_THROW(ReadWholeFile("/proc/self/status", 16), FileTooLargeError);
}

}  // namespace
