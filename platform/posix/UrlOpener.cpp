/*
 * Runs the spawner once and turns its result into the caller's message.
 */
#include "platform/posix/UrlOpener.h"

#include <cerrno>

namespace engine::posix {

std::string UrlOpener::Open(const std::string& address) const {
    const SpawnResult started = spawn_({kProgram, address});
    // Success is judged by the error text alone, so a spawner must fill it on failure.
    if (started.error.empty()) return {};
    if (started.errorCode == ENOENT) return std::string(kProgram) + " is not installed (Debian's xdg-utils has it)";
    return std::string(kProgram) + " did not start: " + started.error;
}

}  // namespace engine::posix
