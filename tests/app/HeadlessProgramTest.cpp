// The real program, run the way a player or a tester runs it.
#include <gtest/gtest.h>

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
    EXPECT_NE(state.find("\"frame\": 31"), std::string::npos) << state;
}

TEST(HeadlessProgram, TheSameScriptAndSeedGiveTheSameStateTwice) {
    TempDir dir;
    const std::string script =
        dir.Write("s.txt", "key-down w\nwait 1\nkey-up w\nwait 0.5\nstate " + dir.File("state.json") + "\n");
    std::string states[2];
    for (std::string& state : states) {
        const Outcome out =
            RunGame(dir, "--headless --quiet --scene Throttle --seed 11 --data-dir " + dir.path().string() + " --script " + script);
        ASSERT_EQ(out.exitCode, 0) << out.errors;
        state = ReadFile(dir.File("state.json"));
    }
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

TEST(HeadlessProgram, BrokenSettingsStopTheGameWithAClearMessage) {
    TempDir dir;
    const std::string settings = dir.Write("settings.ini", "[ads]\nbannerId = x\n");
    const Outcome out =
        RunGame(dir, "--headless --quiet --data-dir " + dir.path().string() + " --settings " + settings);
    EXPECT_EQ(out.exitCode, 1);
    EXPECT_NE(out.errors.find("settings.ini:2: the setting 'ads.interstitialId' is missing"), std::string::npos)
        << out.errors;
}

TEST(HeadlessProgram, UnknownOptionsAndScenesAreRefused) {
    TempDir dir;
    EXPECT_EQ(RunGame(dir, "--bogus").exitCode, 2);
    const Outcome out = RunGame(dir, "--headless --quiet --data-dir " + dir.path().string() + " --scene Nowhere");
    EXPECT_EQ(out.exitCode, 1);
    EXPECT_NE(out.errors.find("no scene named 'Nowhere'"), std::string::npos) << out.errors;
}

}  // namespace
