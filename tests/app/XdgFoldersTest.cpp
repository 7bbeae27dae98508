// The player's folders as the XDG rules name them: an empty or relative variable counts as unset,
// and the pictures folder is the one the desktop's user-dirs.dirs names; the real program finds
// its save and puts its screenshots there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Assets/Scripts/SaveData.h"
#include "platform/posix/XdgFolders.h"
#include "support/GameProcess.h"
#include "support/ScopedVariable.h"

namespace {

using engine::posix::ConfigHome;
using engine::posix::DataHome;
using engine::posix::PicturesFolder;
using engine::posix::PicturesFolderIn;
using testsupport::Outcome;
using testsupport::ReadFile;
using testsupport::RunGame;
using testsupport::ScopedVariable;
using testsupport::TempDir;

// Each row puts one value in all three XDG variables. An absolute value is taken as it stands,
// even with no HOME; otherwise the folder is built on HOME, which must itself be absolute. With
// "./rel" and HOME /h, the data folder is /h/.local/share. The /h/Pictures rows also need a
// machine without /h/.config/user-dirs.dirs, since that file would be asked first.
TEST(XdgFolders, AnEmptyOrRelativeVariableCountsAsUnset) {
    const struct {
        const char* value;  // of XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_PICTURES_DIR alike
        const char* home;
        std::string data, config, pictures;
    } cases[] = {
        {"/x", "/h", "/x", "/x", "/x"},
        {nullptr, "/h", "/h/.local/share", "/h/.config", "/h/Pictures"},
        {"", "/h", "/h/.local/share", "/h/.config", "/h/Pictures"},  // once the root of the file system
        {"rel", "/h", "/h/.local/share", "/h/.config", "/h/Pictures"},
        {"./rel", "/h", "/h/.local/share", "/h/.config", "/h/Pictures"},
        {"/x", nullptr, "/x", "/x", "/x"},
        {"", nullptr, "", "", ""},
        {"", "", "", "", ""},
        {"", "rel", "", "", ""},
    };
    for (const auto& c : cases) {
        // A null pointer must not reach std::string, and "(unset)" keeps it apart from an empty
        // value in a failure's trace.
        SCOPED_TRACE(std::string(c.value ? c.value : "(unset)") + ", HOME " + (c.home ? c.home : "(unset)"));
        // These are named objects so that they last until the end of the iteration; unnamed
        // temporaries would be destroyed before the three calls below.
        const ScopedVariable data("XDG_DATA_HOME", c.value), config("XDG_CONFIG_HOME", c.value),
            pictures("XDG_PICTURES_DIR", c.value), home("HOME", c.home);
        EXPECT_EQ(DataHome(), c.data);
        EXPECT_EQ(ConfigHome(), c.config);
        EXPECT_EQ(PicturesFolder(), c.pictures);
    }
}

// The parser gets the file's text and the home folder as arguments, so no file or variable takes
// part here. The last usable line wins, and an unusable one does not cancel an earlier one: /a
// then /b gives /b, but /a then the relative Imagens still gives /a.
TEST(XdgFolders, UserDirsGivesThePicturesFolderAsItsToolsWriteIt) {
    const struct {
        // Two layers of escaping are at work: C++ removes the first, the parser the second. A file
        // that reads $HOME/a \"b\" \\c\$d between its outer quotes gives /home/p/a "b" \c$d, so an
        // escaped dollar sign is plain text.
        std::string text;
        std::string folder;
    } cases[] = {
        {"# This file is written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_PICTURES_DIR=\"$HOME/Imagens\"\nXDG_VIDEOS_DIR=\"$HOME/Vídeos\"\n",
         "/home/p/Imagens"},
        {"XDG_PICTURES_DIR=\"/srv/fotos\"\n", "/srv/fotos"},
        {" \tXDG_PICTURES_DIR = \"$HOME/Fotos de Férias\"  # blanks around", "/home/p/Fotos de Férias"},
        {"XDG_PICTURES_DIR=\"$HOME/a \\\"b\\\" \\\\c\\$d\"\n", "/home/p/a \"b\" \\c$d"},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/p"},
        {"XDG_PICTURES_DIR=\"/a/$HOME\"\n", "/a/$HOME"},  // only a leading $HOME stands for the home
        {"XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"\n", "/b"},
        {"XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"Imagens\"\n", "/a"},
        // None: relative, another variable, a commented line, unquoted, unclosed, or nothing at all.
        {"XDG_PICTURES_DIR=\"Imagens\"\n", ""},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", ""},
        {"XDG_PICTURES_DIRS=\"/x\"\nXDG_DESKTOP_DIR=\"/x\"\n", ""},
        {"#XDG_PICTURES_DIR=\"/x\"\n", ""},
        {"XDG_PICTURES_DIR=/x\n", ""},
        {"XDG_PICTURES_DIR=\"/x\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PicturesFolderIn(c.text, "/home/p"), c.folder) << c.text;
    EXPECT_EQ(PicturesFolderIn("XDG_PICTURES_DIR=\"$HOME/x\"\n", ""), "") << "no home to expand";
}

TEST(XdgFolders, ThePicturesFolderComesFromUserDirsWhenTheVariableCountsAsUnset) {
    TempDir dir;
    const std::string home = dir.File("home");
    std::filesystem::create_directories(home + "/.config");
    // The two user-dirs.dirs files name different folders, so the answer tells which one was read:
    // Imagens for the one under HOME, /srv/fotos for the one in the config folder.
    dir.Write("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Imagens\"\n");
    std::filesystem::create_directories(dir.File("config"));
    dir.Write("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/fotos\"\n");
    // The table keeps bare pointers into these strings, so they must outlive it. The folder
    // "nothing" is never created: a valid XDG_CONFIG_HOME without the file leads to the plain
    // Pictures folder, not back to the file in ~/.config.
    const std::string configFolder = dir.File("config"), noConfig = dir.File("nothing");
    const struct {
        const char* pictures;
        const char* config;
        std::string folder;
    } cases[] = {
        {nullptr, nullptr, home + "/Imagens"},  // ~/.config's file
        {"", "", home + "/Imagens"},
        {"rel", "rel", home + "/Imagens"},
        {nullptr, configFolder.c_str(), "/srv/fotos"},    // $XDG_CONFIG_HOME's file
        {"/mine", configFolder.c_str(), "/mine"},         // the variable first
        {nullptr, noConfig.c_str(), home + "/Pictures"},  // no file
    };
    for (const auto& c : cases) {
        // All three variables are set for every row, so the tester's own environment cannot decide
        // the result.
        const ScopedVariable pictures("XDG_PICTURES_DIR", c.pictures), config("XDG_CONFIG_HOME", c.config),
            homeVariable("HOME", home.c_str());
        EXPECT_EQ(PicturesFolder(), c.folder)
            << (c.pictures ? c.pictures : "(unset)") << ", " << (c.config ? c.config : "(unset)");
    }
}

// The program as a player with an empty or relative XDG_DATA_HOME starts it, from another folder:
// it plays on the save in ~/.local/share (not one at the root of the file system, nor under the
// folder it was started in), and makes nothing where it was started.
TEST(XdgFolders, TheGameFindsTheSaveInTheHomeWhenXdgDataHomeIsEmptyOrRelative) {
    for (const std::string value : {"", "rel", "./rel"}) {
        SCOPED_TRACE("XDG_DATA_HOME='" + value + "'");
        TempDir dir;
        const std::string folder = dir.File("home/.local/share/Brivanta/RevStand");
        std::filesystem::create_directories(folder);
        revstand::SaveData saved;
        saved.dicBikes = std::make_shared<engine::StringDictionary>();
        // This entry is the mark looked for in the state dump below, as the sign that this save
        // was loaded.
        saved.dicBikes->Set("bike7_unlocked", "1");
        dir.Write("home/.local/share/Brivanta/RevStand/gamesave.save", saved.Serialize());
        std::filesystem::create_directories(dir.File("started-here"));
        // The program starts after a cd, so the script and the state file need paths that do not
        // depend on the current folder.
        const std::string script = dir.Write("s.txt", "state " + dir.File("state.json") + "\n");
        // No --data-dir here, because finding the folder is what is tested. The last argument is
        // shell text put before the program: a relative value wrongly followed would lead into
        // started-here, which must stay empty.
        const Outcome out = RunGame(
            dir, "--headless --quiet --script " + script,
            "cd " + dir.File("started-here") + " && env HOME=" + dir.File("home") + " XDG_DATA_HOME='" + value + "'");
        ASSERT_EQ(out.exitCode, 0) << out.errors;
        EXPECT_NE(ReadFile(dir.File("state.json")).find("\"bike7_unlocked\": \"1\""), std::string::npos);
        EXPECT_TRUE(std::filesystem::is_empty(dir.File("started-here")));
    }
}

TEST(XdgFolders, F12SavesInThePicturesFolderThatUserDirsNames) {
    // The variable is in turn removed, empty and relative; all three must lead to user-dirs.dirs.
    for (const std::string variable : {"-u XDG_PICTURES_DIR", "XDG_PICTURES_DIR=", "XDG_PICTURES_DIR=rel"}) {
        SCOPED_TRACE(variable);
        TempDir dir;
        std::filesystem::create_directories(dir.File("home/.config"));
        dir.Write("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Imagens\"\n");
        const std::string script = dir.Write("s.txt", "wait 0.2\nkey f12\nstate " + dir.File("state.json") + "\n");
        // XDG_CONFIG_HOME is removed so that an inherited value cannot turn the search away from
        // home/.config. The variable's text comes before HOME= because env takes its -u options
        // only ahead of the first assignment.
        const Outcome out = RunGame(dir, "--headless --quiet --data-dir " + dir.File("data") + " --script " + script,
                                    "env -u XDG_CONFIG_HOME " + variable + " HOME=" + dir.File("home"));
        ASSERT_EQ(out.exitCode, 0) << out.errors;
        const std::filesystem::path shots = dir.path() / "home/Imagens/Rev Stand";
        ASSERT_TRUE(std::filesystem::is_directory(shots)) << ReadFile(dir.File("state.json"));
        // The iterator throws on a missing folder, hence the assertion before it. The empty braces
        // make the end iterator, so the distance is the number of entries.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shots), {}), 1);
        EXPECT_FALSE(std::filesystem::exists(dir.File("home/Pictures")));
    }
}

// Where no folder can be found, the message says why, and nothing is made anywhere.
TEST(XdgFolders, WithNoFolderToBeFoundTheMessageSaysWhy) {
    TempDir dir;
    // XDG_CONFIG_HOME goes too, since a user-dirs.dirs found through it could still name an
    // absolute folder. Running inside the temporary folder makes a stray relative folder show up
    // in the listing at the end.
    const std::string noHome = "cd " + dir.path().string() + " && env -u HOME -u XDG_CONFIG_HOME ";
    Outcome out = RunGame(dir, "--headless --quiet", noHome + "XDG_DATA_HOME=");
    EXPECT_EQ(out.exitCode, 1);
    EXPECT_EQ(out.errors,
              "revstand: there is no folder for the save file: neither XDG_DATA_HOME nor HOME is an absolute path; "
              "name one with --data-dir\n");

    const std::string script = dir.Write("s.txt", "key f12\nstate " + dir.File("state.json") + "\n");
    // With --data-dir the game can start without a home, so this run ends with status 0 and the
    // failed screenshot is only a logged error.
    out = RunGame(dir, "--headless --quiet --data-dir " + dir.File("data") + " --script " + script,
                  noHome + "XDG_PICTURES_DIR=rel");
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    EXPECT_NE(ReadFile(dir.File("state.json"))
                  .find("the screenshot could not be saved: there is no pictures folder: neither XDG_PICTURES_DIR, "
                        "user-dirs.dirs nor HOME names an absolute one"),
              std::string::npos)
        << ReadFile(dir.File("state.json"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted before the exact comparison; a
    // folder made from "rel" would be a fifth name.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"data", "s.txt", "state.json", "stderr.txt"}));
}

}  // namespace
