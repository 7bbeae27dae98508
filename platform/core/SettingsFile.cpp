#include "platform/core/SettingsFile.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

bool IsKeyName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-';
        if (!ok) return false;
    }
    return true;
}

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    throw SettingsError(file + ":" + std::to_string(line) + ": " + what);
}

}  // namespace

SettingsFile SettingsFile::Load(const std::string& path, std::span<const std::string_view> requiredKeys) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SettingsError(path + ": cannot open the settings file");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, requiredKeys);
}

SettingsFile SettingsFile::Parse(std::string_view text, const std::string& fileName,
                                 std::span<const std::string_view> requiredKeys) {
    SettingsFile settings;
    std::string section;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;

        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            if (line.back() != ']' || !IsKeyName(Trim(line.substr(1, line.size() - 2))))
                Fail(fileName, lineNumber, "expected a section header like [ads]");
            section = std::string(Trim(line.substr(1, line.size() - 2)));
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) Fail(fileName, lineNumber, "expected 'key = value'");
        const std::string_view name = Trim(line.substr(0, eq));
        if (!IsKeyName(name)) Fail(fileName, lineNumber, "'" + std::string(name) + "' is not a valid key");
        if (section.empty()) Fail(fileName, lineNumber, "key '" + std::string(name) + "' comes before any [section]");
        std::string key = section + "." + std::string(name);
        if (settings.values_.count(key)) Fail(fileName, lineNumber, "'" + key + "' is set twice");
        settings.values_[std::move(key)] = std::string(Trim(line.substr(eq + 1)));
    }
    for (std::string_view required : requiredKeys) {
        if (!settings.Find(required))
            Fail(fileName, lineNumber, "the setting '" + std::string(required) + "' is missing");
    }
    return settings;
}

const std::string* SettingsFile::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace engine
