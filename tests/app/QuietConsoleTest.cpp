// A windowed run says nothing on the console unless something is wrong, and remembers its window:
// the log's echo, the command line that chooses it, and the real program in a window of an X
// server of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopPrefs.h"
#include "platform/core/LogBuffer.h"
#include "support/GameProcess.h"
#include "support/XServer.h"

namespace {

using engine::LogBuffer;
using revstand::app::DesktopPrefs;
using revstand::app::LogEchoOf;
using revstand::app::ParseCommandLine;
using revstand::app::UsageError;
using testsupport::Outcome;
using testsupport::ReadFile;
using testsupport::RunGame;
using testsupport::TempDir;
using testsupport::XServer;

TEST(LogEcho, ErrorsOnlyLeavesTheOrdinaryLinesInTheLogAlone) {
    const struct {
        LogBuffer::Echo echo;
        std::string printed;
    } cases[] = {
        {LogBuffer::Echo::All, "loaded\nerror: lost\nsaved to x.png\n"},
        {LogBuffer::Echo::Errors, "error: lost\nsaved to x.png\n"},
        {LogBuffer::Echo::None, ""},
    };
    for (const auto& c : cases) {
        LogBuffer log;
        log.SetEcho(c.echo);
        testing::internal::CaptureStderr();
        log.Write("loaded");
        log.Write("lost", true);
        log.WriteAnswer("saved to x.png");  // what the player asked for: shown where the errors are
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed);
        // Kept whatever is shown.
        EXPECT_EQ(log.Last(3), (std::vector<std::string>{"loaded", "error: lost", "saved to x.png"}));
    }
}

TEST(CommandLine, VerboseShowsTheWholeLogAndAWindowOtherwiseOnlyItsErrors) {
    using Echo = LogBuffer::Echo;
    const struct {
        std::vector<std::string> args;
        Echo echo;
    } cases[] = {
        {{}, Echo::Errors},
        {{"--verbose"}, Echo::All},
        {{"--quiet"}, Echo::None},
        {{"--headless"}, Echo::All},  // as before: scripts and testers read it
        {{"--headless", "--verbose"}, Echo::All},
        {{"--headless", "--quiet"}, Echo::None},
    };
    for (const auto& c : cases) EXPECT_EQ(LogEchoOf(ParseCommandLine(c.args)), c.echo) << c.args.size();
    EXPECT_THROW(ParseCommandLine({"--quiet", "--verbose"}), UsageError);
    EXPECT_NE(std::string(revstand::app::UsageText()).find("--verbose"), std::string::npos);
}

// The program in a window for a few frames, with its configuration folder in `dir`. What it
// writes on standard error, less the lines that the frame count asks for; under the sanitizers,
// any report fails the run.
Outcome RunWindowed(const XServer& x, const TempDir& dir, const std::string& args = "") {
    Outcome out = RunGame(dir, "--data-dir " + dir.File("data") + " " + args,
                          testsupport::WindowEnvironment(x.display(), dir, 5) + " timeout 30");
    for (const std::string marker : {"revstand: first frame presented\n", "revstand: last frame presented\n"}) {
        if (const auto at = out.errors.find(marker); at != std::string::npos) out.errors.erase(at, marker.size());
    }
    return out;
}

std::string PrefsPath(const TempDir& dir) { return dir.File("config/Brivanta/RevStand/desktop.ini"); }

TEST(WindowedRun, SaysNothingAndRemembersTheWindowAndTheMute) {
    const XServer x;
    if (x.display().empty()) GTEST_SKIP() << "Xvfb does not start here";
    TempDir dir;
    Outcome out = RunWindowed(x, dir);
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    EXPECT_EQ(out.errors, "");  // neither the log nor ALSA's search for a sound card
    std::string problem;
    const DesktopPrefs first = DesktopPrefs::Load(PrefsPath(dir), problem);
    EXPECT_EQ(problem, "");
    ASSERT_TRUE(first.window) << ReadFile(PrefsPath(dir));
    EXPECT_EQ(first.window->width, 540);
    EXPECT_EQ(first.window->height, 960);

    // Closed muted on a display that is gone: back on the screen there is, still muted.
    DesktopPrefs gone;
    gone.window = engine::sdl::WindowPlacement{6000, -4000, 400, 700, false};
    gone.masterMuted = true;
    gone.Save(PrefsPath(dir));
    out = RunWindowed(x, dir, "--verbose");
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    EXPECT_NE(out.errors.find("the sound is muted, as it was at the last close"), std::string::npos) << out.errors;
    const DesktopPrefs back = DesktopPrefs::Load(PrefsPath(dir), problem);
    ASSERT_TRUE(back.window) << problem;
    EXPECT_EQ(back.window->x, (1280 - 400) / 2);
    EXPECT_EQ(back.window->y, (1024 - 700) / 2);
    EXPECT_TRUE(back.masterMuted);

    // A size on the command line wins over the remembered one; the place stays.
    out = RunWindowed(x, dir, "--window 360x640");
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    const DesktopPrefs sized = DesktopPrefs::Load(PrefsPath(dir), problem);
    ASSERT_TRUE(sized.window) << problem;
    EXPECT_EQ(sized.window->width, 360);
    EXPECT_EQ(sized.window->height, 640);
    EXPECT_EQ(sized.window->x, back.window->x);
}

TEST(WindowedRun, ADamagedFileIsNamedOnStandardErrorAndWrittenAnew) {
    const XServer x;
    if (x.display().empty()) GTEST_SKIP() << "Xvfb does not start here";
    TempDir dir;
    std::filesystem::create_directories(dir.File("config/Brivanta/RevStand"));
    dir.Write("config/Brivanta/RevStand/desktop.ini", "[window]\nwidth = wide\n");
    const Outcome out = RunWindowed(x, dir);
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    EXPECT_EQ(out.errors, "error: " + PrefsPath(dir) +
                              ": the window needs all of x, y, width and height; the window opens as it would the "
                              "first time\n");
    std::string problem;
    EXPECT_TRUE(DesktopPrefs::Load(PrefsPath(dir), problem).window) << problem;
}

}  // namespace
