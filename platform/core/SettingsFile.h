// The settings file: `[section]` headers and `key = value` lines, `#` comments. A key is read as
// "section.key". A file that is missing, malformed, or lacks a key the game declares is refused
// as a whole, with the file and line in the message: the game never runs on half its settings.
#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SettingsFile {
public:
    // Throws SettingsError.
    static SettingsFile Load(const std::string& path, std::span<const std::string_view> requiredKeys);
    static SettingsFile Parse(std::string_view text, const std::string& fileName,
                              std::span<const std::string_view> requiredKeys);

    const std::string* Find(std::string_view key) const;
    void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
