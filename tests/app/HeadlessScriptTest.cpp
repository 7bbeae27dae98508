/*
 * Checks the script language first as bare text and files, then by running parsed scripts on a
 * GameDriver inside the test's own process. Parse refuses unknown commands and wrong argument
 * counts before anything runs, while a duration or frame count out of range is refused when Run
 * reaches its line, after the earlier lines have taken effect. Both report by throwing
 * ScriptError, and the tests compare its text, which opens with the script's name and the line
 * number. Booting a driver already runs one frame, so frame counts here are one higher than the
 * script's own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "app/HeadlessScript.h"
#include "support/TempDir.h"

namespace {

using revstand::app::DriverOptions;
using revstand::app::GameDriver;
using revstand::app::HeadlessScript;
using revstand::app::ScriptError;
using testsupport::TempDir;

std::string ErrorOf(const std::string& text) {
    try {
        HeadlessScript::Parse(text, "s.txt");
    } catch (const ScriptError& e) {
        // The text is copied into the returned string before the exception is gone; an empty
        // result means that Parse accepted the script.
        return e.what();
    }
    return "";
}

TEST(HeadlessScript, RefusesBadLinesBeforeAnythingRunsNamingTheLine) {
    EXPECT_EQ(ErrorOf("wait 1\n\n# fine\njump 3\n"), "s.txt:4: unknown command 'jump'");
    EXPECT_EQ(ErrorOf("frames\n"), "s.txt:1: 'frames' takes 1 argument(s), got 0");
    EXPECT_EQ(ErrorOf("trace a.csv\n"), "s.txt:1: 'trace' takes 2 argument(s), got 1");
    EXPECT_EQ(ErrorOf("tap btGo 1 2\n"), "s.txt:1: 'tap' takes 1 to 2 argument(s), got 3");
    // Without the cut at `#`, the words after it would count as further arguments to `wait`.
    EXPECT_EQ(ErrorOf("wait 1 # half a minute less\nquit\n"), "");
}

std::string LoadErrorOf(const std::string& path) {
    try {
        HeadlessScript::Load(path);
    } catch (const ScriptError& e) {
        return e.what();
    }
    return "";
}

TEST(HeadlessScript, LoadRefusesWhatIsNotAScriptFileSayingWhy) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    // Comment lines only: read whole, it would be a script that does nothing.
    const std::string comments(HeadlessScript::kMaxFileBytes + 1, '#');
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {dir.File("folder"), "cannot read the script: " + dir.File("folder") + ": is a folder, not a file"},
        {dir.Write("big.txt", comments),
         "cannot read the script: " + dir.File("big.txt") + ": is too large to be read (more than 1048576 bytes)"},
        {dir.File("none.txt"),
         "cannot read the script: " + dir.File("none.txt") + ": cannot open: No such file or directory"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadErrorOf(c.path), c.message);
    // One byte fewer is exactly 1048576, the limit itself, which still loads: a single long
    // comment line.
    EXPECT_EQ(LoadErrorOf(dir.Write("fits.txt", comments.substr(1))), "");
}

TEST(HeadlessScript, SecondsBecomeFramesOnlyWhenAnIntHoldsThem) {
    // Being a constant that a double holds exactly, it may stand in the braces below as a
    // `double`; an ordinary int variable there would be a narrowing error.
    constexpr int kMost = std::numeric_limits<int>::max();
    const struct {
        double seconds, step;
        int frames;
    } counts[] = {
        {0.2, 1.0 / 60, 12}, {0, 1.0 / 60, 0}, {1.0 / 60, 1.0 / 60, 1}, {kMost, 1, kMost}, {1e-300, 1e-300, 1},
    };
    for (const auto& c : counts) EXPECT_EQ(GameDriver::FramesFor(c.seconds, c.step), c.frames) << c.seconds;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN needs its own cases because every ordering comparison with it is false, so a check such
    // as `seconds < 0` lets it through. `kMost + 1.0` is computed as a double, giving 2147483648
    // without int overflow: the first count too large.
    const struct {
        double seconds, step;
    } refused[] = {{inf, 1.0 / 60}, {nan, 1.0 / 60},  {-1, 1.0 / 60},   {1, 0},     {1, nan},
                   {1, -1},         {kMost + 1.0, 1}, {1e10, 1.0 / 60}, {1, 1e-300}};
    for (const auto& c : refused) {
        EXPECT_THROW(GameDriver::FramesFor(c.seconds, c.step), std::logic_error) << c.seconds << " at " << c.step;
    }
}

class DriverTest : public ::testing::Test {
protected:
    GameDriver Boot(double step = 1.0 / 60) {
        DriverOptions o;
        o.dataDir = dir.path().string();
        o.assetDir = REVSTAND_ASSET_DIR;
        o.step = step;
        return GameDriver(o);
    }
    // A member, so the folder outlives the drivers, which are locals of the test bodies.
    TempDir dir;
};

// Each used to run no frames (or one drag step) and go on: a float-to-int conversion out of range.
TEST_F(DriverTest, TimesAndCountsBeyondAnIntOfFramesStopTheScriptAtTheirLine) {
    const struct {
        double step;
        std::string line;
        std::string message;
    } cases[] = {
        {1.0 / 60, "wait inf", "s.txt:2: 'inf' is not a number of seconds"},
        {1.0 / 60, "wait 1e10", "s.txt:2: 1e+10 s at 0.0166667 s a frame is more than 2147483647 frames"},
        {1e-300, "wait 1", "s.txt:2: 1 s at 1e-300 s a frame is more than 2147483647 frames"},
        {1.0 / 60, "drag 0 0 100 100 1e10", "s.txt:2: 1e+10 s at 0.0166667 s a frame is more than 2147483647 frames"},
        {1.0 / 60, "drag 0 0 100 100 nan", "s.txt:2: 'nan' is not a number of seconds"},
        {1.0 / 60, "frames 2147483648", "s.txt:2: '2147483648' is more than 2147483647 frames"},
        {1.0 / 60, "wait -1", "s.txt:2: '-1' is not a number of seconds"},
    };
    for (const auto& c : cases) {
        GameDriver driver = Boot(c.step);
        std::string message;
        try {
            HeadlessScript::Parse("frames 1\n" + c.line + "\nframes 5\n", "s.txt").Run(driver);
        } catch (const ScriptError& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message) << c.line;
        // The boot's frame and the first line's; nothing of the refused line or after it.
        EXPECT_EQ(driver.State()["frame"].ScalarText(), "2") << c.line;
    }
}

TEST_F(DriverTest, WaitStepsGameTimeAndQuitEndsTheScript) {
    GameDriver driver = Boot();
    // `state` and `quit` run no frames, so the file and the driver agree on 1 + 3 + 12 = 16. Had
    // `quit` not ended the script, the count would be 116.
    HeadlessScript::Parse("frames 3\nwait 0.2\nstate " + dir.File("a.json") + "\nquit\nframes 100\n", "s.txt")
        .Run(driver);
    // Booting ran frame 0; then 3 frames, then 12.
    EXPECT_EQ(driver.State()["frame"].ScalarText(), "16");
    EXPECT_NE(testsupport::ReadFile(dir.File("a.json")).find("\"frame\": 16"), std::string::npos);
}

TEST_F(DriverTest, FingersAreNumberedFromOne) {
    GameDriver driver = Boot();
    for (const std::string line : {"press btLangEn 0", "tap btLangEn -1", "drag 0 0 9 9 0.1 2147483648"}) {
        std::string message;
        try {
            HeadlessScript::Parse(line + "\n", "s.txt").Run(driver);
        } catch (const ScriptError& e) {
            message = e.what();
        }
        // The finger is the last word of each line, so for the drag this yields `2147483648`, one
        // more than an int holds.
        const std::string finger = line.substr(line.rfind(' ') + 1);
        EXPECT_EQ(message, "s.txt:1: '" + finger + "' is not a finger number (1, 2, ...)") << line;
    }
}

TEST_F(DriverTest, RunTimeErrorsNameTheLine) {
    GameDriver driver = Boot();
    EXPECT_THROW(
        {
            try {
                HeadlessScript::Parse("frames 1\nkey-down hyperdrive\n", "s.txt").Run(driver);
            } catch (const ScriptError& e) {
                EXPECT_STREQ(e.what(), "s.txt:2: unknown key 'hyperdrive'");
                // Thrown on so that EXPECT_THROW sees it; a script that raised nothing would skip
                // the text check above and fail there.
                throw;
            }
        },
        ScriptError);
}

// What a script says may be anything: a terminal's escape sequence, bytes that are not UTF-8.
constexpr const char* kHostile = "\x1b]0;owned\x07\xc3(";
constexpr const char* kHostileShown = "\\x1b]0;owned\\x07\\xc3(";

bool AllPrintable(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

TEST_F(DriverTest, EveryMessageShowsTheScriptsOwnTextWithItsControlBytesAndNonAsciiEscaped) {
    const std::string raw = kHostile, shown = kHostileShown;
    const std::string missingFolder = dir.File(raw), missingFolderShown = dir.File(shown);
    // The hostile text holds no space, so it stays one argument. A backslash typed in the script
    // is itself shown as `\x5c`, as in the `paste` case, which keeps it distinct from an escaped
    // byte. The folder named by `missingFolder` is not created, so the four commands that write a
    // file there fail.
    const struct {
        std::string line;
        std::string quoted;
    } cases[] = {
        {"fly" + raw, "unknown command 'fly" + shown + "'"},
        {"wait " + raw, "'" + shown + "' is not a number of seconds"},
        {"frames " + raw, "'" + shown + "' is not a frame count"},
        {"drag 0 " + raw + " 0 0 1", "'" + shown + "' is not a coordinate"},
        {"key-down " + raw, "unknown key '" + shown + "'"},
        {"pad " + raw, "unknown gamepad button '" + shown + "'"},
        {"focus " + raw, "'focus' takes 'lost' or 'back', not '" + shown + "'"},
        {"paste \\q" + raw, "unknown escape in '\\x5cq" + shown + "'"},
        {"trace " + dir.File("t.csv") + " frame,," + raw, "empty field name in 'frame,," + shown + "'"},
        {"tap " + raw, "no active object '" + shown + "'"},
        {"press btLangEn " + raw, "'" + shown + "' is not a finger number"},
        {"state " + missingFolder + "/s.json", "cannot write '" + missingFolderShown + "/s.json'"},
        {"trace " + missingFolder + "/t.csv frame", "cannot write '" + missingFolderShown + "/t.csv'"},
        {"screenshot " + missingFolder + "/s.png", "cannot write '" + missingFolderShown + "/s.png'"},
        {"record " + missingFolder + "/r.wav", "cannot write '" + missingFolderShown + "/r.wav'"},
    };
    GameDriver driver = Boot();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.line));
        std::string message;
        try {
            HeadlessScript::Parse(c.line + "\n", "s" + raw + ".txt").Run(driver);
        } catch (const ScriptError& e) {
            message = e.what();
        }
        // The script's name is quoted as well and gets the same escaping; Parse is given the text
        // directly, so no file of that name is needed.
        EXPECT_TRUE(message.starts_with("s" + shown + ".txt:1: ")) << message;
        EXPECT_NE(message.find(c.quoted), std::string::npos) << message;
        EXPECT_TRUE(AllPrintable(message)) << testing::PrintToString(message);
    }
}

TEST_F(DriverTest, TraceWritesOneLineAFrameWithTheNamedFields) {
    // `frame` counts the frames run so far; booting ran the first.
    GameDriver driver = Boot();
    // `trace` itself writes the header but no row, so the first row is frame 2, after the boot's
    // frame. A field the game does not know, here `nothing`, leaves its column empty and keeps the
    // comma.
    HeadlessScript::Parse("trace " + dir.File("t.csv") + " frame,scene,nothing\nframes 3\n", "s.txt").Run(driver);
    EXPECT_EQ(testsupport::ReadFile(dir.File("t.csv")), "frame,scene,nothing\n2,intro,\n3,intro,\n4,intro,\n");
}

}  // namespace
