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

// What goes before the program for a run in a window of the X server on `display`, drawn by the
// software renderer, that closes itself after `frames` frames and says on standard error when the
// first and the last are on the screen; its configuration folder in `dir`. ALSA is SDL's choice
// where there is no sound server, and the one that complains of a missing card. Under the
// sanitizers this is the real window under them, with the suppressions every program has.
inline std::string WindowEnvironment(const std::string& display, const TempDir& dir, int frames) {
    return "env DISPLAY=" + display + " SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=alsa" +
           " REVSTAND_EXIT_AFTER_FRAMES=" + std::to_string(frames) + " XDG_CONFIG_HOME=" + dir.File("config") +
           " LSAN_OPTIONS='suppressions=" REVSTAND_SOURCE_DIR "/tests/lsan.supp print_suppressions=0'";
}

}  // namespace testsupport
