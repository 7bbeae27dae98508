// The settings file: `[section]` headers and `key = value` lines, `#` comments. A key is read as
// "section.key". The text is checked against the rules of the keys the program knows: a file that
// is malformed, holds a key no rule names, gives a key a value of the wrong type, or lacks a
// required key is refused as a whole, with the file, the line and the key in the message: the
// program never runs on half its settings. Reading the file is the caller's: the core sees text.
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

// What a setting's value must be. No value is ever empty.
enum class SettingType {
    Text,         // UTF-8 without control characters
    Identifier,   // printable ASCII without spaces
    AddressWord,  // letters, digits, '-', '.', '_' and '~': it goes into an address as it stands
    WebAddress,   // http:// or https://, a host name (and port), then address characters only
    HostName,     // labels of letters, digits and inner hyphens, joined by dots
    WholeNumber,  // decimal digits, from `low` to `high`
    Number,       // a decimal number from `low` to `high`, or one of `words`
    Seconds,      // a number of seconds from `low` to `high`
};

// A key the program knows: its type, whether the file must hold it, and a number's range.
struct SettingRule {
    std::string_view key;  // "section.key"
    SettingType type = SettingType::Text;
    bool required = true;
    double low = 0;
    double high = 0;
    std::span<const std::string_view> words = {};  // a Number may also be one of these
};

class SettingsFile {
public:
    // `fileName` is only for the messages. With no rules any key is taken, as text (test
    // fixtures and tools); with rules every key must have one. Throws SettingsError.
    static SettingsFile Parse(std::string_view text, const std::string& fileName, std::span<const SettingRule> rules);

    const std::string* Find(std::string_view key) const;
    void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
