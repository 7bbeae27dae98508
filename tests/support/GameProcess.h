// Runs the real program as a shell would, for tests of what a player or tester sees.
#pragma once

#include <sys/wait.h>
#include <cstdlib>
#include <string>

#include "support/TempDir.h"

namespace testsupport {

struct Outcome {
    int exitCode;
    std::string errors;  // what it wrote to standard error
};

// `environment` goes before the program, as in "env -u DISPLAY"; REVSTAND_BINARY is the build's.
inline Outcome RunGame(const TempDir& dir, const std::string& args, const std::string& environment = "") {
    const std::string errors = dir.File("stderr.txt");
    const std::string command = environment + " " + REVSTAND_BINARY + " " + args + " 2>" + errors + " </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(errors)};
}

}  // namespace testsupport
