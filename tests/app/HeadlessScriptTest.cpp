#include <gtest/gtest.h>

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
        return e.what();
    }
    return "";
}

TEST(HeadlessScript, RefusesBadLinesBeforeAnythingRunsNamingTheLine) {
    EXPECT_EQ(ErrorOf("wait 1\n\n# fine\njump 3\n"), "s.txt:4: unknown command 'jump'");
    EXPECT_EQ(ErrorOf("frames\n"), "s.txt:1: 'frames' takes 1 argument(s), got 0");
    EXPECT_EQ(ErrorOf("trace a.csv\n"), "s.txt:1: 'trace' takes 2 argument(s), got 1");
    EXPECT_EQ(ErrorOf("wait 1 # half a minute less\nquit\n"), "");
}

class DriverTest : public ::testing::Test {
protected:
    GameDriver Boot() {
        DriverOptions o;
        o.dataDir = dir.path().string();
        o.assetDir = REVSTAND_ASSET_DIR;
        return GameDriver(o);
    }
    TempDir dir;
};

TEST_F(DriverTest, WaitStepsGameTimeAndQuitEndsTheScript) {
    GameDriver driver = Boot();
    HeadlessScript::Parse("frames 3\nwait 0.2\nstate " + dir.File("a.json") + "\nquit\nframes 100\n", "s.txt")
        .Run(driver);
    // Booting ran frame 0; then 3 frames, then 12.
    EXPECT_EQ(driver.State()["frame"].ScalarText(), "16");
    EXPECT_NE(testsupport::ReadFile(dir.File("a.json")).find("\"frame\": 16"), std::string::npos);
}

TEST_F(DriverTest, RunTimeErrorsNameTheLine) {
    GameDriver driver = Boot();
    EXPECT_THROW(
        {
            try {
                HeadlessScript::Parse("frames 1\nkey-down hyperdrive\n", "s.txt").Run(driver);
            } catch (const ScriptError& e) {
                EXPECT_STREQ(e.what(), "s.txt:2: unknown key 'hyperdrive'");
                throw;
            }
        },
        ScriptError);
}

TEST_F(DriverTest, TraceWritesOneLineAFrameWithTheNamedFields) {
    // `frame` counts the frames run so far; booting ran the first.
    GameDriver driver = Boot();
    HeadlessScript::Parse("trace " + dir.File("t.csv") + " frame,scene,nothing\nframes 3\n", "s.txt").Run(driver);
    EXPECT_EQ(testsupport::ReadFile(dir.File("t.csv")),
              "frame,scene,nothing\n2,intro,\n3,intro,\n4,intro,\n");
}

}  // namespace
