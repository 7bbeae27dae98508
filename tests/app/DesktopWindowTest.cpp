// The real program in a window of an X server of the test's own, as the desktop sees it and as a
// player's keys reach it: the window carries its icon and the menu entry's name, F12 says on the
// console where the picture went, and Ctrl+Q closes the game.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/GameProcess.h"
#include "support/XServer.h"

namespace {

using testsupport::Outcome;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::XServer;

bool Installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null").c_str()) == 0;
}

// The shell's `wait_for TEXT`: until the game's standard error holds TEXT, for 20 s at most.
constexpr const char* kWaitFor = R"(wait_for() {
  for _ in $(seq 400); do
    grep -q "$1" stderr.txt && return 0
    sleep 0.05
  done
  return 1
}
)";

// The program in a window of `x` for at most `frames` frames, and `steps` (shell commands, with
// DISPLAY set and `wait_for`) run once its first frame is on the screen. `environment` goes before
// the program. What the game wrote on standard error, and its exit status.
Outcome PlayInWindow(const XServer& x, const TempDir& dir, int frames, const std::string& steps,
                     const std::string& environment = "") {
    const std::string game = environment + " " + testsupport::WindowEnvironment(x.display(), dir, frames) +
                             " timeout 40 " REVSTAND_BINARY " --data-dir data 2>stderr.txt </dev/null";
    const std::string script =
        dir.Write("play.sh", "cd '" + dir.path().string() + "'\nexport DISPLAY=" + x.display() + "\n" + kWaitFor +
                                 game + " &\ngame=$!\nwait_for 'first frame presented'\n" + steps + "\nwait $game\n");
    const int status = std::system(("bash " + script).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir.File("stderr.txt"))};
}

// The value of `key` in the menu entry.
std::string EntryValue(const std::string& key) {
    const std::string entry = ReadFile(REVSTAND_SOURCE_DIR "/packaging/io.brivanta.RevStand.desktop");
    const auto at = entry.find("\n" + key + "=");
    if (at == std::string::npos) return "";
    const auto from = at + key.size() + 2;
    return entry.substr(from, entry.find('\n', from) - from);
}

TEST(DesktopWindow, TheWindowCarriesItsIconAndTheMenuEntrysName) {
    const XServer x;
    if (x.display().empty()) GTEST_SKIP() << "Xvfb does not start here";
    if (!Installed("xprop")) GTEST_SKIP() << "xprop (x11-utils) is not installed";
    TempDir dir;
    const std::string props = dir.File("props.txt");
    const Outcome out = PlayInWindow(x, dir, 120,
                                     "xprop -name 'Rev Stand' -notype -f _NET_WM_ICON 32c ' = $0 x $1\\n' "
                                     "_NET_WM_ICON WM_CLASS >'" +
                                         props + "'");
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    EXPECT_EQ(out.errors.find("error"), std::string::npos) << out.errors;
    const std::string said = ReadFile(props);
    EXPECT_NE(said.find("_NET_WM_ICON = 64 x 64\n"), std::string::npos) << said;
    // The desktop finds the menu entry, and its icon, by the window's class.
    EXPECT_EQ(EntryValue("Icon"), "io.brivanta.RevStand");
    EXPECT_EQ(EntryValue("StartupWMClass"), "io.brivanta.RevStand");
    EXPECT_NE(said.find("WM_CLASS = \"io.brivanta.RevStand\", \"io.brivanta.RevStand\"\n"), std::string::npos) << said;
}

TEST(DesktopWindow, F12SaysOnTheConsoleWhereThePictureWentAndCtrlQClosesTheGame) {
    const XServer x;
    if (x.display().empty()) GTEST_SKIP() << "Xvfb does not start here";
    if (!Installed("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    TempDir dir;
    // No window manager: the keys go to the window under the pointer.
    const Outcome out = PlayInWindow(x, dir, 1800,
                                     "xdotool mousemove 640 512 key F12\n"
                                     "wait_for 'screenshot saved'\n"
                                     "xdotool key ctrl+q",
                                     "env -u XDG_PICTURES_DIR HOME=" + dir.path().string());
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    // Without --verbose the console shows errors, and this.
    EXPECT_NE(out.errors.find("\nscreenshot saved to " + dir.File("Pictures/Rev Stand/revstand-")), std::string::npos)
        << out.errors;
    EXPECT_EQ(out.errors.find("last frame presented"), std::string::npos) << "Ctrl+Q closed it first";
    EXPECT_TRUE(std::filesystem::exists(dir.File("config/Brivanta/RevStand/desktop.ini")))
        << "closed as the window's close button closes it, the window kept for the next start";
}

}  // namespace
