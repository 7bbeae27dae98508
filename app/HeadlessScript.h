// A script for the headless program: one command a line, `#` starts a comment.
//
//   wait SECONDS | frames N | key-down KEY | key-up KEY | key KEY | quit
//   state FILE.json | trace FILE.csv FIELD,FIELD,... | record FILE.wav | stop-record
//   tap NAME [FINGER] | press NAME [FINGER] | release NAME [FINGER] | exit NAME [FINGER]
//   drag X1 Y1 X2 Y2 SECONDS [FINGER]   (screen pixels, origin top-left, as on a screenshot)
//   type TEXT... | screenshot FILE.png
// NAME is an object's name or a path of names ("popup/btClose"): the first active match. FINGER
// is 1, 2, ...: 1 unless told; each finger presses, moves and lifts on its own.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameDriver.h"

namespace revstand::app {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HeadlessScript {
public:
    struct Command {
        int line = 0;
        std::string name;
        std::vector<std::string> args;
    };

    // A script is a page of commands; a larger file is not one.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // Reads and checks the whole script before anything runs. Throws ScriptError, also for a
    // file that is not a regular one or is larger than kMaxFileBytes.
    static HeadlessScript Load(const std::string& path);
    static HeadlessScript Parse(const std::string& text, const std::string& fileName);

    // Runs the commands in order until the end or `quit`. Throws ScriptError naming the line.
    void Run(GameDriver& driver) const;

    const std::vector<Command>& commands() const { return commands_; }

private:
    struct Verb {
        std::size_t minArgs;
        std::size_t maxArgs;
        bool restOfLine;                                       // one argument: everything after the command
        std::function<bool(GameDriver&, const Command&)> run;  // false: stop the script
    };
    static const std::map<std::string, Verb, std::less<>>& Verbs();
    [[noreturn]] void Fail(const Command& c, const std::string& what) const;

    std::string fileName_;
    std::vector<Command> commands_;
};

}  // namespace revstand::app
