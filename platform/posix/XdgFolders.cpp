#include "platform/posix/XdgFolders.h"

#include <cstdlib>
#include <optional>

#include "platform/files.h"

namespace engine::posix {

namespace {

// A user-dirs.dirs is a dozen short lines; a larger file is not one its tools wrote.
constexpr std::size_t kMostUserDirsBytes = 64 * 1024;

std::string Under(const std::string& base, const char* rest) { return base.empty() ? "" : base + rest; }

void SkipBlanks(std::string_view& text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
}

// What a double-quoted word holds up to its closing quote, a backslash taking the next character as
// it is; none when the quote does not close.
std::optional<std::string> UpToClosingQuote(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') return value;
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        value += text[i];
    }
    return std::nullopt;
}

// The folder one line gives `key` (KEY="..."), or "".
std::string FolderOnLine(std::string_view line, std::string_view key, const std::string& home) {
    SkipBlanks(line);
    if (!line.starts_with(key)) return "";
    line.remove_prefix(key.size());
    SkipBlanks(line);
    if (!line.starts_with('=')) return "";
    line.remove_prefix(1);
    SkipBlanks(line);
    if (!line.starts_with('"')) return "";
    line.remove_prefix(1);
    // $HOME is expanded only as the first word of the path, as the file's own tools write it.
    constexpr std::string_view kHome = "$HOME";
    const bool fromHome = line.starts_with(kHome) && line.size() > kHome.size() &&
                          (line[kHome.size()] == '/' || line[kHome.size()] == '"');
    if (fromHome) line.remove_prefix(kHome.size());
    const std::optional<std::string> path = UpToClosingQuote(line);
    if (!path) return "";
    if (fromHome) return home.empty() ? "" : home + *path;
    return path->starts_with('/') ? *path : "";
}

std::string UserDirsText() {
    const std::string config = ConfigHome();
    if (config.empty()) return "";
    try {
        return ReadWholeFile(config + "/user-dirs.dirs", kMostUserDirsBytes);
    } catch (const StorageError&) {
        return "";  // none, or none the game can read: the folder of a desktop without one
    }
}

}  // namespace

std::string AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

std::string DataHome() {
    if (std::string data = AbsolutePathIn("XDG_DATA_HOME"); !data.empty()) return data;
    return Under(AbsolutePathIn("HOME"), "/.local/share");
}

std::string ConfigHome() {
    if (std::string config = AbsolutePathIn("XDG_CONFIG_HOME"); !config.empty()) return config;
    return Under(AbsolutePathIn("HOME"), "/.config");
}

std::string PicturesFolder() {
    if (std::string pictures = AbsolutePathIn("XDG_PICTURES_DIR"); !pictures.empty()) return pictures;
    const std::string home = AbsolutePathIn("HOME");
    if (std::string named = PicturesFolderIn(UserDirsText(), home); !named.empty()) return named;
    return Under(home, "/Pictures");
}

std::string PicturesFolderIn(std::string_view userDirs, const std::string& home) {
    std::string folder;
    while (!userDirs.empty()) {
        const std::size_t end = userDirs.find('\n');
        const std::string_view line = userDirs.substr(0, end);
        userDirs.remove_prefix(end == std::string_view::npos ? userDirs.size() : end + 1);
        if (std::string named = FolderOnLine(line, "XDG_PICTURES_DIR", home); !named.empty()) folder = std::move(named);
    }
    return folder;
}

}  // namespace engine::posix
