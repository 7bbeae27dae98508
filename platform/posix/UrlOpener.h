// The window's way to outside pages: hands an address to xdg-open, which starts the player's
// browser. The engine has already checked the address; this only starts the program, with the
// address as its one argument, and never waits for it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/posix/Spawn.h"

namespace engine::posix {

class UrlOpener {
public:
    // Starts a program from its arguments; tests put a recorder in its place.
    using Spawner = std::function<SpawnResult(const std::vector<std::string>& argv)>;
    static constexpr const char* kProgram = "xdg-open";

    explicit UrlOpener(Spawner spawn = SpawnDetached) : spawn_(std::move(spawn)) {}

    // Why the browser could not be started; empty when it was.
    std::string Open(const std::string& address) const;

private:
    Spawner spawn_;
};

}  // namespace engine::posix
