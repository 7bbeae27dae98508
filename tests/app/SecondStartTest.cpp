// A second game on a data folder that a running game holds: refused with status 1 and the same
// words on standard error as ever, and, for a game that was to open its window, in a box on the
// screen too, since a game started from the desktop's menu has no terminal. The real program, under
// an Xvfb of the test's own; the box is found and closed with xdotool.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "platform/posix/DataFolderLock.h"
#include "support/GameProcess.h"
#include "support/XServer.h"

namespace {

using testsupport::Outcome;
using testsupport::RunGame;
using testsupport::TempDir;
using testsupport::XServer;

// What a command prints on standard output.
std::string OutputOf(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// SDL's box draws its words in the X server's own fonts, which a bare Xvfb lacks: the DejaVu face
// the game draws with, served by the test's server.
std::string FontFolder(const TempDir& dir) {
    const std::string folder = dir.File("fonts");
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(OutputOf("fc-match -f '%{file}' 'DejaVu Sans'"), folder + "/face.ttf");
    dir.Write("fonts/fonts.dir",
              "2\nface.ttf -misc-dejavu sans-medium-r-normal--0-0-0-0-p-0-iso10646-1\n"
              "face.ttf -misc-dejavu sans-medium-r-normal--0-0-0-0-p-0-iso8859-1\n");
    return folder;
}

// The id of the shown top-level window titled `title`, once there is one; "" when none comes
// within 40 s (a loaded machine's Xvfb is slow to open the face the box asks for).
std::string ShownWindow(const XServer& x, const std::string& title) {
    const std::string xdotool = "DISPLAY=" + x.display() + " xdotool ";
    for (int attempt = 0; attempt < 400; ++attempt) {
        std::istringstream ids(OutputOf(xdotool + "search --onlyvisible --maxdepth 1 --class '' 2>/dev/null"));
        for (std::string id; ids >> id;)
            if (OutputOf(xdotool + "getwindowname " + id + " 2>/dev/null") == title + "\n") return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "";
}

std::string Refusal(const std::string& folder) {
    return "revstand: cannot start: " + folder +
           ": the data folder is held by another running game.\n"
           "Close the other game first, or give this one another data folder with --data-dir.\n";
}

TEST(SecondStart, InAWindowTheRefusalShowsInABoxAndTheGameEndsWhenItIsClosed) {
    TempDir dir;
    const XServer x(FontFolder(dir));
    if (x.display().empty()) GTEST_SKIP() << "Xvfb does not start here";
    const std::string data = dir.File("data");
    const auto first = engine::posix::DataFolderLock::Acquire(data);
    ASSERT_TRUE(first->IsHeld());

    std::future<Outcome> second = std::async(std::launch::async, [&] {
        return RunGame(dir, "--data-dir " + data, "env DISPLAY=" + x.display() + " SDL_VIDEODRIVER=x11 timeout 60");
    });
    const std::string box = ShownWindow(x, "Rev Stand");
    ASSERT_NE(box, "") << "no box showed; the game said: " << second.get().errors;
    EXPECT_EQ(second.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "the game waits for the player to close the box";
    OutputOf("DISPLAY=" + x.display() + " xdotool key --window " + box + " Return");
    ASSERT_EQ(second.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the box went, the game not";
    const Outcome out = second.get();
    EXPECT_EQ(out.exitCode, 1);
    EXPECT_EQ(out.errors, Refusal(data));
}

// With no screen to show a box on, or no window to be opened, the refusal goes to standard error
// alone, at once: none of these runs waits for anyone to close anything.
TEST(SecondStart, HeadlessOrWithoutAScreenOnlyStandardErrorTellsIt) {
    TempDir dir;
    const XServer x(FontFolder(dir));
    if (x.display().empty()) GTEST_SKIP() << "Xvfb does not start here";
    const std::string data = dir.File("data");
    const auto first = engine::posix::DataFolderLock::Acquire(data);
    ASSERT_TRUE(first->IsHeld());
    const std::string display = " DISPLAY=" + x.display();
    const struct {
        std::string args, environment;
    } cases[] = {
        {"--headless --quiet", display + " SDL_VIDEODRIVER=x11"},
        {"--headless", display + " SDL_VIDEODRIVER=x11"},
        {"", display + " SDL_VIDEODRIVER=dummy"},
        {"", " -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"},
    };
    for (const auto& c : cases) {
        const Outcome out = RunGame(dir, c.args + " --data-dir " + data, "env" + c.environment + " timeout 10");
        EXPECT_EQ(out.exitCode, 1) << c.args << c.environment;
        EXPECT_EQ(out.errors, Refusal(data)) << c.args << c.environment;
    }
}

}  // namespace
