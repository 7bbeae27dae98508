// The command line of revstand.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace revstand::app {

struct CommandLine {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool quiet = false;
    std::string scene;     // empty: the game's first scene
    std::string dataDir;   // empty: the player's data folder
    std::string settings;  // empty: settings.ini in the asset folder
    std::optional<std::uint64_t> seed;
    double step = 1.0 / 60.0;
    std::optional<std::pair<int, int>> window;
    std::string script;
    std::string dumpSave;  // a save file to print as JSON, instead of running the game
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws UsageError with a message that names the bad option.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace revstand::app
