#include "platform/posix/Spawn.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>
#include <thread>

extern char** environ;

namespace engine::posix {

namespace {

// A thread of its own per child keeps the frame free of waiting: a browser started by xdg-open
// may run as its child for as long as the player browses.
void ReapWhenItEnds(pid_t child) {
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
        }
    }).detach();
}

SpawnResult Failed(int code) { return {-1, code, std::generic_category().message(code)}; }

}  // namespace

SpawnResult SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) return Failed(EINVAL);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    // Signals the game blocks or ignores are no business of the program it starts.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // Nor are the window's and the sound device's files, should any lack close-on-exec.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    posix_spawn_file_actions_addclosefrom_np(&files, 3);
#endif

    pid_t child = -1;
    const int failed = posix_spawnp(&child, args.front(), &files, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) return Failed(failed);
    try {
        ReapWhenItEnds(child);
    } catch (const std::system_error&) {
        // No thread to be had: the child still runs, and is reaped with the game's own end.
    }
    return {child, 0, {}};
}

}  // namespace engine::posix
