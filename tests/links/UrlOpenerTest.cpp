// How the window starts the browser: xdg-open with the address as its one argument, no shell in
// between, never waited for by the frame, and reaped when it ends.
#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/posix/Spawn.h"
#include "platform/posix/UrlOpener.h"
#include "support/TempDir.h"

namespace {

using engine::posix::SpawnDetached;
using engine::posix::SpawnResult;
using engine::posix::UrlOpener;

// The child's state letter in /proc ('Z' for a zombie), or nothing once it is gone and reaped.
std::string ProcessState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return {};
    const std::size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() ? std::string() : line.substr(close + 2, 1);
}

// Polls for up to ten seconds; these wait for another process, never time the game.
template <class Done>
bool Eventually(Done done) {
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(UrlOpenerTest, TheBrowserIsXdgOpenWithTheAddressAsItsOneArgument) {
    std::vector<std::vector<std::string>> started;
    const UrlOpener opener([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return SpawnResult{4242, 0, {}};
    });
    const std::string page = "https://brivanta.example/?ref=revstand&x=$(id);y";
    EXPECT_EQ(opener.Open(page), "");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", page}));
}

TEST(UrlOpenerTest, AStartThatFailsSaysWhy) {
    const auto failing = [](int code, const char* why) {
        return UrlOpener([=](const std::vector<std::string>&) { return SpawnResult{-1, code, why}; });
    };
    const UrlOpener missing = failing(ENOENT, "No such file");
    EXPECT_EQ(missing.Open("https://brivanta.example/"), "xdg-open is not installed (Debian's xdg-utils has it)");
    const UrlOpener refused = failing(EACCES, "Permission denied");
    EXPECT_EQ(refused.Open("https://brivanta.example/"), "xdg-open did not start: Permission denied");
}

TEST(SpawnTest, ArgumentsReachTheProgramUntouchedByAnyShell) {
    const testsupport::TempDir dir;
    // A shell would split this, run the substitution and stop at the semicolon.
    const std::string name = dir.File("a b;c$(touch x)'\"*");
    const SpawnResult started = SpawnDetached({"touch", name});
    ASSERT_EQ(started.error, "");
    EXPECT_GT(started.pid, 0);
    EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(name); }));
    EXPECT_TRUE(Eventually([&] { return ProcessState(started.pid).empty(); }));
    // One file of that whole name, not the pieces a shell would have split it into.
    const auto entries = std::distance(std::filesystem::directory_iterator(dir.path()), {});
    EXPECT_EQ(entries, 1);
}

TEST(SpawnTest, TheCallerGoesOnWhileTheChildRunsAndTheChildLeavesNoZombie) {
    const SpawnResult started = SpawnDetached({"sleep", "30"});
    ASSERT_EQ(started.error, "");
    // Back while the child still runs (a wait for it would have taken its whole life).
    const std::string running = ProcessState(started.pid);
    EXPECT_FALSE(running.empty());
    EXPECT_NE(running, "Z");
    ASSERT_EQ(kill(started.pid, SIGTERM), 0);
    EXPECT_TRUE(Eventually([&] { return ProcessState(started.pid).empty(); })) << ProcessState(started.pid);
}

TEST(SpawnTest, AProgramThatIsNotThereIsAnErrorAndNoChild) {
    const SpawnResult started = SpawnDetached({"revstand-no-such-program"});
    EXPECT_EQ(started.pid, -1);
    EXPECT_EQ(started.errorCode, ENOENT);
    EXPECT_FALSE(started.error.empty());
    EXPECT_EQ(SpawnDetached({}).errorCode, EINVAL);
}

}  // namespace
