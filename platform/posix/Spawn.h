// Starting another program without a shell: its arguments reach it exactly as they are given, so
// no text inside them can turn into a command.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine::posix {

struct SpawnResult {
    pid_t pid = -1;     // the child, when it started
    int errorCode = 0;  // the errno value of a start that failed
    std::string error;  // why it did not start; empty when it did
};

// Starts argv[0], found on PATH, with argv as its arguments and this process's environment, and
// returns at once. A detached thread waits for the child's end, so it never lingers as a zombie,
// without a SIGCHLD handler that would change the whole process. The child starts with every
// signal at its default and none blocked, and inherits no open file beyond the standard three.
SpawnResult SpawnDetached(const std::vector<std::string>& argv);

}  // namespace engine::posix
