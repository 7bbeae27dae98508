// The desktop's own keys and the focus, as a script drives them through the real program: `focus
// lost` stops the game's clock and `focus back` starts it again; F12 saves a screenshot into the
// player's pictures folder and says where.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "support/GameProcess.h"

namespace {

using testsupport::Outcome;
using testsupport::ReadFile;
using testsupport::RunGame;
using testsupport::TempDir;

TEST(DesktopKeys, AScriptLosesAndGetsBackTheFocus) {
    TempDir dir;
    // The clock should read 1 when the focus goes, still 1 after two more seconds of script, and
    // 1.5 half a second after it returns. Each state is written to its own file, since the program
    // runs to its end before the test looks.
    const std::string script = dir.Write("s.txt", "wait 1\nfocus lost\nwait 2\nstate " + dir.File("away.json") +
                                                      "\nfocus back\nwait 0.5\nstate " + dir.File("back.json") + "\n");
    const Outcome out =
        RunGame(dir, "--headless --quiet --scene Throttle --data-dir " + dir.path().string() + " --script " + script);
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    // The comma closes the number, so 1.5 or 1.02 would not match.
    EXPECT_NE(ReadFile(dir.File("away.json")).find("\"time\": 1,"), std::string::npos) << "stood still at 1 s";
    EXPECT_NE(ReadFile(dir.File("back.json")).find("\"time\": 1.5"), std::string::npos);
    EXPECT_NE(ReadFile(dir.File("back.json")).find("focus lost: the game is paused"), std::string::npos);

    const std::string bad = dir.Write("bad.txt", "focus away\n");
    const Outcome refused = RunGame(dir, "--headless --quiet --data-dir " + dir.path().string() + " --script " + bad);
    // A bad script ends the run with exit code 2 and names the script's file and line, which tells
    // it apart from a game that failed while running.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.errors.find("bad.txt:1: 'focus' takes 'lost' or 'back'"), std::string::npos) << refused.errors;
}

TEST(DesktopKeys, F12SavesAScreenshotInThePicturesFolderAndSaysWhere) {
    TempDir dir;
    // The folder is not created here, and the space in its name checks that the path survives
    // whole. The variable is set through env for the child process only, so the test's own
    // environment stays as it was.
    const std::filesystem::path pictures = dir.path() / "My Pictures";
    const std::string script = dir.Write("s.txt", "wait 0.5\nkey f12\nstate " + dir.File("state.json") + "\n");
    const Outcome out = RunGame(dir, "--headless --quiet --data-dir " + dir.path().string() + " --script " + script,
                                "env XDG_PICTURES_DIR='" + pictures.string() + "'");
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    const std::filesystem::path folder = pictures / "Rev Stand";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) shots.push_back(entry.path());
    // Exactly one file, which also makes the shots[0] below valid.
    ASSERT_EQ(shots.size(), 1u);
    const std::string name = shots[0].filename().string();
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(revstand-\d{8}-\d{6}\.png)"))) << name;
    // A PNG file starts with a non-text byte and then these three letters, hence the offset of 1.
    EXPECT_EQ(ReadFile(shots[0].string()).substr(1, 3), "PNG");
    EXPECT_NE(ReadFile(dir.File("state.json")).find("screenshot saved to " + shots[0].string()), std::string::npos);
}

TEST(DesktopKeys, LeavingFromTheTitleEndsTheRunAndNothingAfterItRuns) {
    TempDir dir;
    // The last command would write after.json. Its absence proves that leaving stopped the script,
    // since exit code 0 alone would look the same if the script had simply run out.
    const std::string script = dir.Write(
        "s.txt", "wait 0.5\nkey escape\nwait 0.1\ntap popupQuit/btLeave\nstate " + dir.File("after.json") + "\n");
    const Outcome out = RunGame(dir, "--headless --quiet --data-dir " + dir.path().string() + " --script " + script);
    EXPECT_EQ(out.exitCode, 0) << out.errors;
    EXPECT_FALSE(std::filesystem::exists(dir.File("after.json"))) << "the game had ended";
}

}  // namespace
