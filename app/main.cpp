// revstand: the game. With --headless, the same game on a fixed time step, driven by a script.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Assets/Scripts/SaveData.h"
#include "app/CommandLine.h"
#include "app/GameDriver.h"
#include "app/HeadlessScript.h"
#include "app/SaveDocument.h"
#include "app/Version.h"
#include "app/WindowedGame.h"
#include "platform/core/LogBuffer.h"
#include "platform/posix/XdgFolders.h"
#include "platform/sdl/ErrorBox.h"
#include "platform/sdl/SdlPaths.h"

namespace {

using namespace revstand::app;

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitRefused = 2;

// The build puts the asset folder beside the program; an install puts it under the prefix's data
// folder (REVSTAND_INSTALLED_ASSETS, relative to the program's folder). Both are found from
// where the program is, so an installed tree can be moved as a whole.
std::string AssetDir() {
    const std::string beside = engine::sdl::BasePath() + "/assets";
    const std::string installed = engine::sdl::BasePath() + "/" REVSTAND_INSTALLED_ASSETS;
    std::error_code ignored;
    if (std::filesystem::is_directory(beside, ignored)) return beside;
    // With neither there, the messages about missing files name the build's folder.
    return std::filesystem::is_directory(installed, ignored) ? installed : beside;
}

std::string DataDir(const CommandLine& cl) {
    if (!cl.dataDir.empty()) return cl.dataDir;
    const std::string data = engine::posix::DataHome();
    if (data.empty())
        throw std::runtime_error(
            "there is no folder for the save file: neither XDG_DATA_HOME nor HOME is an absolute path; "
            "name one with --data-dir");
    return data + "/Brivanta/RevStand";
}

// The same seed gives the same game; the player gets a new one every run unless they ask.
std::uint64_t Seed(const CommandLine& cl, bool headless) {
    if (cl.seed) return *cl.seed;
    if (headless) return 0;
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

DriverOptions GameOptions(const CommandLine& cl) {
    DriverOptions options;
    options.scene = cl.scene;
    options.dataDir = DataDir(cl);
    options.assetDir = AssetDir();
    options.settingsPath = cl.settings;
    options.seed = Seed(cl, cl.headless);
    options.step = cl.step;
    if (cl.window) std::tie(options.screenWidth, options.screenHeight) = *cl.window;
    options.echoLog = LogEchoOf(cl) == engine::LogBuffer::Echo::All;
    return options;
}

int RunHeadless(const CommandLine& cl) {
    // Check the script before the game boots, so that a typo costs nothing.
    const HeadlessScript script = cl.script.empty() ? HeadlessScript() : HeadlessScript::Load(cl.script);
    GameDriver driver(GameOptions(cl));
    script.Run(driver);
    return kExitOk;
}

// The file's name, and the reader's reason, which may quote what the file holds, in full.
std::string Shown(std::string_view text) { return engine::Printable(text, text.size()); }

// Prints the record a save file holds; a file that is not one gets the reader's reason.
int DumpSave(const std::string& path) {
    try {
        const revstand::SaveData record = revstand::SaveData::ReadFile(path);
        std::fputs((SaveDocument::Build(record).Dump() + "\n").c_str(), stdout);
        return kExitOk;
    } catch (const engine::SaveFormatError& e) {
        std::fprintf(stderr, "revstand: %s is not a save file this game can read: %s\n", Shown(path).c_str(),
                     Shown(e.what()).c_str());
        return kExitRefused;
    } catch (const engine::StorageError& e) {
        std::fprintf(stderr, "revstand: %s\n", Shown(e.what()).c_str());
        return kExitFailure;
    }
}

// A second game on a data folder is refused, on standard error and, for a game that was to open a
// window, in a box on the screen too: one started from the desktop's menu has no terminal to show
// the words.
int RefuseSecondGame(const engine::posix::FolderInUseError& e, bool onScreen) {
    const std::string text = std::string("cannot start: ") + e.what() +
                             ".\nClose the other game first, or give this one another data folder with --data-dir.";
    std::fprintf(stderr, "revstand: %s\n", text.c_str());
    if (onScreen) engine::sdl::ShowErrorBox("Rev Stand", text);
    return kExitFailure;
}

int RunWindowed(const CommandLine& cl) {
    try {
        DesktopOptions desktop;
        desktop.echo = LogEchoOf(cl);
        desktop.prefsPath = DesktopPrefs::DefaultPath();
        desktop.sizeGiven = cl.window.has_value();
        WindowedGame game(GameOptions(cl), std::move(desktop));
        game.Run();
        return kExitOk;
    } catch (const engine::sdl::NoDisplayError& e) {
        std::fprintf(stderr,
                     "revstand: cannot open the game's window: %s.\n"
                     "To play without a screen, run it with --headless (see --help).\n",
                     e.what());
        return kExitFailure;
    } catch (const engine::posix::FolderInUseError& e) {
        return RefuseSecondGame(e, true);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (cl.help) {
            std::fputs(UsageText(), stdout);
            return kExitOk;
        }
        if (cl.version) {
            std::printf("revstand %s\n%s\n", kVersion, kCopyright);
            return kExitOk;
        }
        if (!cl.dumpSave.empty()) return DumpSave(cl.dumpSave);
        return cl.headless ? RunHeadless(cl) : RunWindowed(cl);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "revstand: %s\nTry 'revstand --help' for more information.\n", e.what());
        return kExitUsage;
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "revstand: %s\n", e.what());
        return kExitUsage;
    } catch (const engine::posix::FolderInUseError& e) {
        return RefuseSecondGame(e, false);
    } catch (const engine::SettingsError& e) {
        std::fprintf(stderr, "revstand: the settings cannot be used: %s\n", e.what());
        return kExitFailure;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "revstand: %s\n", e.what());
        return kExitFailure;
    }
}
