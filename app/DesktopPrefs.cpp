/*
 * Turns the remembered window placement and mute choice into a small ini text and back. Loading
 * runs the bytes through the settings parser with kRules, then through Placement and YesOrNo,
 * which check the values that the rules accept only as text. A refusal anywhere on that path is an
 * exception, and Load turns the kinds it expects into default values plus a message. Saving goes
 * the other way: Text builds the whole content before the file is touched.
 */
#include "app/DesktopPrefs.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/core/SettingsFile.h"
#include "platform/files.h"
#include "platform/posix/XdgFolders.h"

namespace revstand::app {

namespace {

using engine::SettingRule;
using engine::SettingType;

// Every key is optional: a file from an older game, or one the player trimmed, keeps the defaults
// for what it lacks. A key the game does not know means the file is not one it wrote.
constexpr std::array kRules = {
    SettingRule{"window.x", SettingType::Text, false},
    SettingRule{"window.y", SettingType::Text, false},
    SettingRule{"window.width", SettingType::Text, false},
    SettingRule{"window.height", SettingType::Text, false},
    SettingRule{"window.fullscreen", SettingType::Text, false},
    SettingRule{"audio.masterMuted", SettingType::Text, false},
};

// Further than any desktop reaches; the size takes what --window takes.
constexpr int kMaxPosition = 100000;
constexpr int kMinSize = 64;
constexpr int kMaxSize = 8192;

// The key must be present, since the result of Find is used unchecked; Placement counts the keys
// before it calls this. Both limits are themselves allowed.
int WholeNumber(const engine::SettingsFile& file, std::string_view key, int low, int high) {
    const std::string& text = *file.Find(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12px" stops at the p and is refused, as are an empty
    // value and one too large for an int.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw std::invalid_argument(std::string(key) + " must be a whole number from " + std::to_string(low) + " to " +
                                    std::to_string(high) + ", not '" + text + "'");
    return value;
}

// A missing key reads as false, the same as the field defaults. Only the exact lower-case words
// count, so "True" or "1" is refused.
bool YesOrNo(const engine::SettingsFile& file, std::string_view key) {
    const std::string* text = file.Find(key);
    if (!text) return false;
    if (*text == "true") return true;
    if (*text == "false") return false;
    throw std::invalid_argument(std::string(key) + " must be true or false, not '" + *text + "'");
}

// The window is remembered whole or not at all: a position without a size means nothing.
std::optional<engine::sdl::WindowPlacement> Placement(const engine::SettingsFile& file) {
    const std::array<std::string_view, 4> keys = {"window.x", "window.y", "window.width", "window.height"};
    int present = 0;
    for (std::string_view key : keys) present += file.Find(key) ? 1 : 0;
    if (present == 0) {
        // Full screen says nothing without a window to apply it to, so on its own it is refused,
        // not ignored.
        if (file.Find("window.fullscreen")) throw std::invalid_argument("window.fullscreen comes without the window");
        return std::nullopt;
    }
    if (present < 4) throw std::invalid_argument("the window needs all of x, y, width and height");
    engine::sdl::WindowPlacement window;
    window.x = WholeNumber(file, "window.x", -kMaxPosition, kMaxPosition);
    window.y = WholeNumber(file, "window.y", -kMaxPosition, kMaxPosition);
    window.width = WholeNumber(file, "window.width", kMinSize, kMaxSize);
    window.height = WholeNumber(file, "window.height", kMinSize, kMaxSize);
    window.fullscreen = YesOrNo(file, "window.fullscreen");
    return window;
}

const char* YesOrNoText(bool value) { return value ? "true" : "false"; }

}  // namespace

// Without a configuration folder the path stays empty, which Load takes as no file at all. Adding
// the rest anyway would give a path at the root of the disk.
std::string DesktopPrefs::DefaultPath() {
    const std::string config = engine::posix::ConfigHome();
    return config.empty() ? "" : config + "/Brivanta/RevStand/desktop.ini";
}

// The message is cleared first, so an old one never outlives a good load. No path or no file is an
// ordinary first run: defaults, and no problem told.
DesktopPrefs DesktopPrefs::Load(const std::string& path, std::string& problem) {
    problem.clear();
    if (path.empty() || !engine::FileExists(path)) return {};
    try {
        return Parse(engine::ReadWholeFile(path, kMaxBytes), path);
    } catch (const engine::StorageError& e) {
        problem = e.what();
    } catch (const engine::SettingsError& e) {
        problem = e.what();
    } catch (const std::invalid_argument& e) {
        // The checks in this file name only the key, so the path is put in front here.
        problem = path + ": " + e.what();
    }
    return {};
}

void DesktopPrefs::Save(const std::string& path) const {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A folder that already exists is not an error to this call, so only a real failure reaches
    // the throw.
    std::filesystem::create_directories(folder, error);
    if (error) throw engine::StorageError("cannot make the folder " + folder.string() + ": " + error.message());
    engine::WriteFileSafely(path, Text());
}

// With no window the section is left out entirely, because Placement refuses a partial one. When
// it is written, all four numbers go with it, and x under [window] is what the rules call
// window.x.
std::string DesktopPrefs::Text() const {
    std::string text = "# Rev Stand keeps here where its window was and whether the sound was muted.\n";
    if (window) {
        text += "[window]\n";
        text += "x = " + std::to_string(window->x) + "\n";
        text += "y = " + std::to_string(window->y) + "\n";
        text += "width = " + std::to_string(window->width) + "\n";
        text += "height = " + std::to_string(window->height) + "\n";
        text += std::string("fullscreen = ") + YesOrNoText(window->fullscreen) + "\n";
    }
    text += "[audio]\n";
    text += std::string("masterMuted = ") + YesOrNoText(masterMuted) + "\n";
    return text;
}

// Builds the result only from checked values: a throw from any step leaves the caller with no
// half-filled preferences.
DesktopPrefs DesktopPrefs::Parse(std::string_view text, const std::string& fileName) {
    const engine::SettingsFile file = engine::SettingsFile::Parse(text, fileName, kRules);
    DesktopPrefs prefs;
    prefs.window = Placement(file);
    prefs.masterMuted = YesOrNo(file, "audio.masterMuted");
    return prefs;
}

}  // namespace revstand::app
