// What the desktop game remembers between runs besides the player's progress: where its window
// was, how large, whether it filled the screen, and whether the sound was muted. A small text file
// in the player's configuration folder, laid out as settings.ini is; a file the game cannot read
// is set aside in memory (the defaults are used, and the reason goes to the log), never refused.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl/GameWindow.h"

namespace revstand::app {

class DesktopPrefs {
public:
    // A file larger than this is not one the game wrote.
    static constexpr std::size_t kMaxBytes = 4096;

    // None: the window opens where and as large as the command line says.
    std::optional<engine::sdl::WindowPlacement> window;
    bool masterMuted = false;

    // `$XDG_CONFIG_HOME/Brivanta/RevStand/desktop.ini`, or `~/.config/...` without that variable;
    // empty when neither it nor HOME is set.
    static std::string DefaultPath();

    // The file's values; the defaults when there is none. A file that cannot be read or is not
    // one this game writes gives the defaults too, with the reason in `problem`.
    static DesktopPrefs Load(const std::string& path, std::string& problem);
    // Writes the file whole or not at all, making its folder if need be. Throws engine::StorageError.
    void Save(const std::string& path) const;

    // The file's text, and back. Parse throws std::invalid_argument naming the line or key at fault.
    std::string Text() const;
    static DesktopPrefs Parse(std::string_view text, const std::string& fileName);
};

}  // namespace revstand::app
