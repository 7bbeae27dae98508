// The desktop game's remembered window and mute: the file written, read back, set aside when
// damaged, and a remembered place that no display shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/DesktopPrefs.h"
#include "platform/files.h"
#include "support/ScopedVariable.h"
#include "support/TempDir.h"

namespace {

using engine::sdl::PlaceOnDisplays;
using engine::sdl::WindowPlacement;
using revstand::app::DesktopPrefs;
using testsupport::ScopedVariable;
using testsupport::TempDir;

bool Same(const WindowPlacement& a, const WindowPlacement& b) {
    // Every field counts, fullscreen too, so a window that comes back in the right place but in
    // the wrong mode is not the same.
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.fullscreen == b.fullscreen;
}

TEST(DesktopPrefs, WhatIsSavedIsReadBackAndItsFolderIsMade) {
    TempDir dir;
    // None of these folders exists in the new temporary one, so Save has to make the whole chain.
    const std::string path = dir.File("config/Brivanta/RevStand/desktop.ini");
    // The second round saves over the first one's file. Fullscreen and mute are opposites in both
    // rounds, so swapping the two would be noticed.
    for (const bool fullscreen : {false, true}) {
        DesktopPrefs saved;
        // A negative x is an ordinary place, on a display to the left of the main one, and has to
        // survive the round trip.
        saved.window = WindowPlacement{-1280, 40, 612, 1088, fullscreen};
        saved.masterMuted = !fullscreen;
        saved.Save(path);
        // Starts with text in it, so the empty string expected below shows that Load clears it on
        // success.
        std::string problem = "unset";
        const DesktopPrefs read = DesktopPrefs::Load(path, problem);
        EXPECT_EQ(problem, "");
        ASSERT_TRUE(read.window);
        EXPECT_TRUE(Same(*read.window, *saved.window)) << testsupport::ReadFile(path);
        EXPECT_EQ(read.masterMuted, saved.masterMuted);
    }
    EXPECT_NE(testsupport::ReadFile(path).find("width = 612\n"), std::string::npos);
}

TEST(DesktopPrefs, NoFileMeansTheDefaultsAndNoComplaint) {
    TempDir dir;
    std::string problem;
    const DesktopPrefs read = DesktopPrefs::Load(dir.File("absent.ini"), problem);
    EXPECT_EQ(problem, "");
    // The window is optional: left empty, it says that no place is remembered, which a window at
    // 0,0 would not.
    EXPECT_FALSE(read.window);
    EXPECT_FALSE(read.masterMuted);
    // A file with the mute alone, as a player may trim it, keeps the window's defaults.
    const DesktopPrefs muted = DesktopPrefs::Load(dir.Write("m.ini", "[audio]\nmasterMuted = true\n"), problem);
    EXPECT_EQ(problem, "");
    EXPECT_FALSE(muted.window);
    EXPECT_TRUE(muted.masterMuted);
}

TEST(DesktopPrefs, ADamagedFileIsSetAsideWithTheReason) {
    // A complete, valid section. Cases that add a line to it fail for that line alone, such as the
    // second x, 11 after 10.
    const std::string window = "[window]\nx = 10\ny = 20\nwidth = 540\nheight = 960\n";
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"\x01\x02garbage", ":1: expected 'key = value'"},
        {window + "colour = red\n", "colour"},
        {window + "x = 11\n", "set twice"},
        {"[window]\nx = 10\ny = 20\n", "needs all of x, y, width and height"},
        {"[window]\nfullscreen = true\n", "without the window"},
        {"[window]\nx = 1.5\ny = 20\nwidth = 540\nheight = 960\n", "window.x must be a whole number"},
        {"[window]\nx = 10\ny = 20\nwidth = 20\nheight = 960\n", "window.width must be a whole number from 64"},
        {"[window]\nx = 10\ny = 20\nwidth = 540\nheight = 99999999999\n", "window.height must be a whole number"},
        {window + "fullscreen = yes\n", "window.fullscreen must be true or false, not 'yes'"},
        {"[audio]\nmasterMuted = 1\n", "audio.masterMuted must be true or false"},
        {"[audio]\nmasterMuted = true\n" + std::string(DesktopPrefs::kMaxBytes, '#'), "too large"},
    };
    // Each case gets its own folder, so that nothing left by one damaged file can be found by the
    // next.
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.Write("desktop.ini", c.text);
        std::string problem;
        const DesktopPrefs read = DesktopPrefs::Load(path, problem);
        EXPECT_NE(problem.find(path), std::string::npos) << c.text << "\n" << problem;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.text << "\n" << problem;
        // One bad line costs the whole file: the good window before "colour = red" is not used,
        // nor is the mute that was set to true before the text grew past kMaxBytes.
        EXPECT_FALSE(read.window) << c.text;
        EXPECT_FALSE(read.masterMuted) << c.text;
    }
}

TEST(DesktopPrefs, AFolderInThePlaceOfTheFileIsNotReadAndNotWrittenThrough) {
    TempDir dir;
    // A folder with the file's own name exists but cannot be read as a file, so it is a problem to
    // report and not the quiet case of no file.
    std::filesystem::create_directories(dir.File("desktop.ini"));
    std::string problem;
    DesktopPrefs read = DesktopPrefs::Load(dir.File("desktop.ini"), problem);
    EXPECT_NE(problem.find("desktop.ini"), std::string::npos);
    EXPECT_FALSE(read.window);
    // A file where its folder should be: the save says so, for the log.
    dir.Write("plain", "x");
    // "plain" is a file, so no folder can be made beneath it. Load reports through its problem
    // string, but Save throws, and its caller has to catch that.
    EXPECT_THROW(read.Save(dir.File("plain/RevStand/desktop.ini")), engine::StorageError);
}

TEST(DesktopPrefs, LivesInTheConfigurationFolder) {
    // A null pointer stands for a variable that is not set. An empty or relative XDG_CONFIG_HOME
    // counts as unset and falls back to .config under HOME; with neither variable there is no
    // path, and the result is empty.
    const struct {
        const char* config;
        const char* home;
        std::string path;
    } cases[] = {
        {"/tmp/cfg", "/home/p", "/tmp/cfg/Brivanta/RevStand/desktop.ini"},
        {nullptr, "/home/p", "/home/p/.config/Brivanta/RevStand/desktop.ini"},
        {"", "/home/p", "/home/p/.config/Brivanta/RevStand/desktop.ini"},
        {"relative/cfg", "/home/p", "/home/p/.config/Brivanta/RevStand/desktop.ini"},  // to be ignored
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        const ScopedVariable config("XDG_CONFIG_HOME", c.config);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(DesktopPrefs::DefaultPath(), c.path) << (c.config ? c.config : "(unset)");
    }
}

TEST(WindowPlacement, AWindowNoDisplayShowsComesBackCentredOnTheFirst) {
    // Two displays side by side, the second starting at x 1920 where the first ends.
    const std::vector<SDL_Rect> displays = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    // A window is left alone while enough of it can be reached. At 1800,900 it shows 120 points on
    // the first display and the rest of its width on the second. At y -500 its lower 460 points
    // would show, but not the title bar to drag it by. Centring on the first display gives (1920 -
    // 540) / 2 = 690 and (1050 - 960) / 2 = 45. The oversized one is cut to 1920 by 1050, so its
    // centred corner is 0,0, and it stays fullscreen.
    const struct {
        WindowPlacement wanted;
        WindowPlacement placed;
    } cases[] = {
        {{100, 50, 540, 960, false}, {100, 50, 540, 960, false}},      // where it was
        {{2200, 10, 540, 960, true}, {2200, 10, 540, 960, true}},      // on the second display
        {{1800, 900, 540, 960, false}, {1800, 900, 540, 960, false}},  // a corner still to grab
        {{5000, 3000, 540, 960, false}, {690, 45, 540, 960, false}},   // a display unplugged
        {{100, -500, 540, 960, false}, {690, 45, 540, 960, false}},    // its title bar above the top
        {{-520, 100, 540, 960, false}, {690, 45, 540, 960, false}},    // 20 points of it show: too few
        {{-9000, 0, 2000, 3000, true}, {0, 0, 1920, 1050, true}},      // larger than the display
    };
    for (const auto& c : cases) {
        const WindowPlacement placed = PlaceOnDisplays(c.wanted, displays);
        EXPECT_TRUE(Same(placed, c.placed)) << c.wanted.x << "," << c.wanted.y << " went to " << placed.x << ","
                                            << placed.y << " " << placed.width << "x" << placed.height;
    }
    // With no display known, SDL centres it.
    const WindowPlacement unknown = PlaceOnDisplays({-9000, 0, 540, 960, false}, {});
    EXPECT_EQ(unknown.x, SDL_WINDOWPOS_CENTERED);
    EXPECT_EQ(unknown.y, SDL_WINDOWPOS_CENTERED);
}

}  // namespace
