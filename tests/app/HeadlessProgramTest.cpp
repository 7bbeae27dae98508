// The real program, run the way a player or a tester runs it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "Assets/Scripts/SaveData.h"
#include "app/Version.h"
#include "support/GameProcess.h"

namespace {

using testsupport::Outcome;
using testsupport::ReadFile;
using testsupport::RunGame;
using testsupport::TempDir;

TEST(HeadlessProgram, RunsAScriptAndWritesTheState) {
    TempDir dir;
    const std::string script = dir.Write("s.txt", "wait 0.5\nstate " + dir.File("state.json") + "\n");
    const Outcome out = RunGame(dir, "--headless --quiet --data-dir " + dir.path().string() + " --script " + script);
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    const std::string state = ReadFile(dir.File("state.json"));
    EXPECT_NE(state.find("\"scene\": \"intro\""), std::string::npos) << state;
    // Booting runs one frame and `wait 0.5` at the default step of 1/60 s runs 30 more, so the
    // state is written at frame 31.
    EXPECT_NE(state.find("\"frame\": 31"), std::string::npos) << state;
}

TEST(HeadlessProgram, TheSameScriptAndSeedGiveTheSameStateTwice) {
    TempDir dir;
    const std::string script =
        dir.Write("s.txt", "key-down w\nwait 1\nkey-up w\nwait 0.5\nstate " + dir.File("state.json") + "\n");
    std::string states[2];
    // Both runs share one data folder and one state file, so each state is read back before the
    // next run overwrites it, and the second run starts from whatever the first left in the
    // folder.
    for (std::string& state : states) {
        const Outcome out = RunGame(dir, "--headless --quiet --scene Throttle --seed 11 --data-dir " +
                                             dir.path().string() + " --script " + script);
        ASSERT_EQ(out.exitCode, 0) << out.errors;
        state = ReadFile(dir.File("state.json"));
    }
    // Two empty strings would compare equal too, so the first state must hold something before the
    // comparison means anything.
    EXPECT_FALSE(states[0].empty());
    EXPECT_EQ(states[0], states[1]);
}

TEST(HeadlessProgram, ABadScriptStopsWithStatusTwoNamingTheLine) {
    TempDir dir;
    const std::string script = dir.Write("bad.txt", "wait 1\nfly away\n");
    const Outcome out = RunGame(dir, "--headless --quiet --data-dir " + dir.path().string() + " --script " + script);
    EXPECT_EQ(out.exitCode, 2);
    EXPECT_NE(out.errors.find("bad.txt:2: unknown command 'fly'"), std::string::npos) << out.errors;
}

// A script, an argument or a file's name may hold a terminal's escape sequences and bytes that are
// not UTF-8: the messages that quote them reach the terminal escaped.
TEST(HeadlessProgram, MessagesQuotingOutsideTextWriteItsControlBytesAndNonAsciiEscaped) {
    TempDir dir;
    // The byte 0xC3 opens a two-byte UTF-8 character and `(` cannot continue one, so the text is
    // not valid UTF-8. In `shown` the doubled backslashes make plain text: the single byte 0x1B
    // becomes the four characters `\x1b`, while printable ones such as `(` stay as they are.
    const std::string raw = "\x1b]0;owned\x07\xc3(", shown = "\\x1b]0;owned\\x07\\xc3(";
    const std::string data = " --data-dir " + dir.path().string();
    // A save whose table names one key twice: the reader's reason quotes the key.
    revstand::SaveData twice;
    twice.dicBikes = std::make_shared<engine::StringDictionary>();
    twice.dicBikes->Set(raw + "1", "1");
    twice.dicBikes->Set(raw + "2", "1");
    std::string bytes = twice.Serialize();
    // The new key is as long as the one it replaces, so the bytes after it keep their places. This
    // relies on keys being stored byte for byte: if the search found nothing, `replace` would
    // throw.
    bytes.replace(bytes.find(raw + "2"), raw.size() + 1, raw + "1");
    const struct {
        std::string args;  // for the shell, in single quotes where they hold the bytes
        std::string message;
        // Status 2 goes with input the program read and refused, here a script, an option and a
        // save; a file that cannot be opened gives 1.
        int exitCode;
    } cases[] = {
        {data + " --script '" + dir.Write("bad" + raw + ".txt", "fly" + raw + "\n") + "'",
         dir.File("bad" + shown + ".txt") + ":1: unknown command 'fly" + shown + "'", 2},
        {data + " '--" + raw + "'", "unrecognized option '--" + shown + "'", 2},
        {" --dump-save '" + dir.Write(raw + ".save", bytes) + "'", "the key '" + shown + "1' occurs twice", 2},
        {" --dump-save '" + dir.File(raw + ".none") + "'", dir.File(shown + ".none") + ": cannot open", 1},
    };
    for (const auto& c : cases) {
        const Outcome out = RunGame(dir, "--headless --quiet" + c.args);
        EXPECT_EQ(out.exitCode, c.exitCode) << out.errors;
        EXPECT_NE(out.errors.find(c.message), std::string::npos) << out.errors;
        // Newlines end the messages, so they may pass. Where `char` is signed, a byte such as 0xC3
        // is negative and fails the lower bound; where it is unsigned, it fails the upper one.
        EXPECT_TRUE(std::all_of(out.errors.begin(), out.errors.end(), [](char b) {
            return b == '\n' || (b >= 0x20 && b < 0x7F);
        })) << testing::PrintToString(out.errors);
    }
}

TEST(HeadlessProgram, BrokenSettingsStopTheGameWithAClearMessage) {
    TempDir dir;
    // The section is there but lacks `interstitialId`, so the message has to name the absent key,
    // written as section and key joined by a dot.
    const std::string settings = dir.Write("settings.ini", "[ads]\nbannerId = x\n");
    const Outcome out =
        RunGame(dir, "--headless --quiet --data-dir " + dir.path().string() + " --settings " + settings);
    EXPECT_EQ(out.exitCode, 1);
    EXPECT_NE(out.errors.find("settings.ini: the setting 'ads.interstitialId' is missing"), std::string::npos)
        << out.errors;
}

// A wrong command line gets one line saying what is wrong, and where to look, as GNU programs do.
TEST(HeadlessProgram, AWrongCommandLineGetsOneLineNamingItAndAPointerToTheHelp) {
    TempDir dir;
    // In the fourth case `--` ends the options, so the `--quiet` after it counts as an operand,
    // and the program takes none.
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"--x", "unrecognized option '--x'"},
        {"--headless --seed", "option '--seed' requires an argument"},
        {"--headless=1", "option '--headless' doesn't allow an argument"},
        {"--headless -- --quiet", "extra operand '--quiet'"},
        {"--headless --scene=Nowhere",
         "--scene: there is no scene named 'Nowhere' (the scenes are intro, Bikes, Throttle)"},
    };
    for (const auto& c : cases) {
        // With no `--data-dir`, a run that got as far as its data would use the folder under
        // XDG_DATA_HOME; `timeout 20` ends a run that starts playing instead of stopping.
        const Outcome out = RunGame(dir, c.args, "XDG_DATA_HOME=" + dir.File("home") + " timeout 20");
        EXPECT_EQ(out.exitCode, 2) << c.args;
        EXPECT_EQ(out.errors, "revstand: " + c.message + "\nTry 'revstand --help' for more information.\n");
    }
    // The refusal has to come before any data folder is made.
    EXPECT_FALSE(std::filesystem::exists(dir.File("home")));
}

TEST(HeadlessProgram, OptionsTakeTheirValuesAfterAnEqualsSignToo) {
    TempDir dir;
    const std::string script = dir.Write("s.txt", "wait 0.5\nstate " + dir.File("state.json") + "\n");
    const Outcome out = RunGame(dir, "--headless --quiet --scene=Throttle --step=0.05 --data-dir=" + dir.File("data") +
                                         " --script=" + script + " --");
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    const std::string state = ReadFile(dir.File("state.json"));
    EXPECT_NE(state.find("\"scene\": \"Throttle\""), std::string::npos) << state;
    // 0.5 s at 0.05 s a frame is 10 frames, plus the boot's one; at the default step it would be
    // 31, so this also shows that `--step=` was taken.
    EXPECT_NE(state.find("\"frame\": 11"), std::string::npos) << state;
    EXPECT_TRUE(std::filesystem::exists(dir.File("data/.lock")));
}

TEST(HeadlessProgram, VersionPrintsTheVersionAndTheCopyright) {
    TempDir dir;
    // An Outcome carries the exit status and standard error, so the shell sends standard output to
    // a file to be compared.
    const Outcome out = RunGame(dir, "--version >" + dir.File("out.txt"));
    EXPECT_EQ(out.exitCode, 0) << out.errors;
    EXPECT_EQ(ReadFile(dir.File("out.txt")),
              std::string("revstand ") + revstand::app::kVersion +
                  "\nCopyright (C) 2026 Brivanta. Rev Stand is proprietary software; all rights reserved.\n");
}

TEST(HeadlessProgram, UnknownScenesAreRefused) {
    TempDir dir;
    const Outcome out = RunGame(dir, "--headless --quiet --data-dir " + dir.path().string() + " --scene Nowhere");
    EXPECT_EQ(out.exitCode, 2);
    EXPECT_NE(out.errors.find("--scene: there is no scene named 'Nowhere' (the scenes are intro, Bikes, Throttle)"),
              std::string::npos)
        << out.errors;
}

// What a wrong command line or script line gets: status 2 and a message saying what is wrong,
// before a frame runs on a number that means nothing or a file that is not a script.
TEST(HeadlessProgram, NumbersNamesAndFilesItCannotUseStopItWithStatusTwo) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    const std::string data = " --data-dir " + dir.path().string();
    const std::string oneSecond = " --script " + dir.Write("one.txt", "wait 1\n");
    // At 60 frames a second 1e10 s is 6e11 frames, and 1 s at 1e-300 s a frame is 1e300: both are
    // numbers, but neither count fits an int. `inf` reads as a floating-point value, so it needs a
    // refusal of its own.
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {data + " --script " + dir.Write("inf.txt", "wait 0.1\nwait inf\n"),
         "inf.txt:2: 'inf' is not a number of seconds"},
        {data + " --script " + dir.Write("long.txt", "wait 1e10\n"),
         "long.txt:1: 1e+10 s at 0.0166667 s a frame is more than 2147483647 frames"},
        {data + " --step 1e-300" + oneSecond, "one.txt:1: 1 s at 1e-300 s a frame is more than 2147483647 frames"},
        {" --data-dir ''" + oneSecond, "--data-dir needs a name, and got an empty one"},
        {data + " --scene nosuch", "there is no scene named 'nosuch' (the scenes are intro, Bikes, Throttle)"},
        // A pipe with no writer used to hang the start, and /dev/zero to fill the memory.
        {data + " --script " + dir.File("pipe"), dir.File("pipe") + ": is a pipe, not a file"},
        {data + " --script /dev/zero", "cannot read the script: /dev/zero: is a device, not a file"},
    };
    // The player's own data folder, should an empty --data-dir fall back to it.
    const std::string home = dir.File("home");
    for (const auto& c : cases) {
        // A run that hangs on the pipe is ended by `timeout`, whose own status 124 then fails the
        // check for 2.
        const Outcome out = RunGame(dir, "--headless --quiet" + c.args, "XDG_DATA_HOME=" + home + " timeout 20");
        EXPECT_EQ(out.exitCode, 2) << c.args << "\n" << out.errors;
        EXPECT_NE(out.errors.find(c.message), std::string::npos) << c.args << "\n" << out.errors;
    }
    // The case with the empty `--data-dir` is the one that could create this folder; the others
    // name a folder of their own.
    EXPECT_FALSE(std::filesystem::exists(home));
}

}  // namespace
