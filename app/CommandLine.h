// The command line of revstand.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/LogBuffer.h"

namespace revstand::app {

struct CommandLine {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool quiet = false;    // no log on standard error
    bool verbose = false;  // every log line on standard error (a window shows only errors unless asked)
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
// What of the log goes to standard error: a window shows only what went wrong unless asked, a
// headless run (a tester's or a script's) every line unless told to be quiet.
engine::LogBuffer::Echo LogEchoOf(const CommandLine& cl);

}  // namespace revstand::app
