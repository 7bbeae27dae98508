// The real program's window and pointer commands, run as a tester runs it.
#include <gtest/gtest.h>

#include "platform/sdl/PngFile.h"
#include "support/GameProcess.h"

namespace uitest {
namespace {

using testsupport::Outcome;
using testsupport::RunGame;
using testsupport::TempDir;

// Runs the game as a separate process in a temporary directory and judges it from outside, by its
// exit code, its error text and the files it leaves.
TEST(Program, WithoutADisplayTheWindowSaysSoAndPointsToHeadless) {
    TempDir dir;
    const std::string data = " --data-dir " + dir.path().string();
    // SDL's dummy driver opens windows that nobody can see, so the program has to refuse it just
    // like a missing display.
    for (const std::string environment : {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                                          "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy"}) {
        SCOPED_TRACE(environment);
        const Outcome out = RunGame(dir, data, environment);
        EXPECT_EQ(out.exitCode, 1);
        EXPECT_NE(out.errors.find("cannot open the game's window"), std::string::npos) << out.errors;
        EXPECT_NE(out.errors.find("--headless"), std::string::npos) << out.errors;
    }
}

TEST(Program, ScreenshotsHaveTheWindowSizeAndAMissingWidgetStopsTheScript) {
    TempDir dir;
    const std::string png = dir.File("shot.png");
    const std::string script = dir.Write("s.txt", "wait 0.1\nscreenshot " + png + "\ntap btNowhere\nwait 1\n");
    const Outcome out =
        RunGame(dir, "--headless --quiet --window 360x780 --data-dir " + dir.path().string() + " --script " + script);
    EXPECT_EQ(out.exitCode, 2);
    EXPECT_NE(out.errors.find("s.txt:3: no active object 'btNowhere'"), std::string::npos) << out.errors;
    std::string error;
    const auto shot = engine::ReadPngSize(png, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width, 360);
    EXPECT_EQ(shot->height, 780);
}

}  // namespace
}  // namespace uitest
