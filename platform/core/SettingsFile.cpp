/*
 * Reads [section] headers and "key = value" lines into a map keyed "section.key", checking values
 * against a table of rules. Parse takes one line at a time and passes each value to CheckValue;
 * after the last line CheckRequired looks for missing keys. The first fault throws SettingsError,
 * so a caller never gets partly read settings. With an empty rule table, any well-formed key with
 * a value is accepted.
 */
#include "platform/core/SettingsFile.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/core/LogBuffer.h"
#include "platform/core/WebAddress.h"

namespace engine {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Dropping '\r' is what lets files with CRLF line ends work, since Parse splits at '\n' alone. The
// result is a view into the same text, empty when all is blank.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// ASCII by hand: the C library's character classes follow the locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsUnreserved(char c) { return IsDigit(c) || IsLetter(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

// Serves sections and keys alike. The dot is left out, so a joined "section.key" can be split in
// only one way.
bool IsKeyName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (!IsLetter(c) && !IsDigit(c) && c != '_' && c != '-') return false;
    }
    return true;
}

// Well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF) with no control
// characters: what a player can type and a text widget can show.
bool IsText(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7F) return false;
            ++i;
            continue;
        }
        // The lead byte gives the length; 0 marks a continuation byte (0x80 to 0xBF) standing
        // where a character should begin.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || i + length > s.size()) return false;
        // Keeps the lead's payload bits: for E2 82 AC the mask is 0x0F, and the point grows from
        // 0x2 to 0x82 to 0x20AC.
        std::uint32_t point = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        // Indexed by length. A point below its length's smallest is an overlong form: C0 AF
        // decodes to 0x2F, under 0x80.
        constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        if (point < 0xA0) return false;  // the C1 control characters
        i += length;
    }
    return true;
}

bool IsIdentifier(std::string_view s) {
    for (char c : s) {
        // Refuses bytes from 0x80 up whether char is signed (they are negative, so below the
        // space) or unsigned.
        if (c <= ' ' || c >= 0x7F) return false;
    }
    return true;
}

bool IsAddressWord(std::string_view s) {
    for (char c : s) {
        if (!IsUnreserved(c)) return false;
    }
    return true;
}

// Both bounds are inclusive, and the number must fill the whole value: "5s" stops at the 's' and
// fails.
bool IsNumberIn(std::string_view s, double low, double high) {
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // NaN and the infinities, which from_chars reads, fail the range.
    return error == std::errc() && end == s.data() + s.size() && value >= low && value <= high;
}

// The digit loop refuses signs, points and exponents. An empty value passes it but fails in
// from_chars, as does a number beyond 64 bits.
bool IsWholeNumberIn(std::string_view s, double low, double high) {
    for (char c : s) {
        if (!IsDigit(c)) return false;
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc() && end == s.data() + s.size() && static_cast<double>(value) >= low &&
           static_cast<double>(value) <= high;
}

bool IsOneOf(std::string_view s, std::span<const std::string_view> words) {
    for (std::string_view word : words) {
        if (s == word) return true;
    }
    return false;
}

// Why the value does not have the rule's type, or nothing when it has; empty when the type's
// description says it all.
std::optional<std::string_view> TypeFault(const SettingRule& rule, std::string_view value) {
    bool fits = false;
    switch (rule.type) {
        case SettingType::Text: fits = IsText(value); break;
        case SettingType::Identifier: fits = IsIdentifier(value); break;
        case SettingType::AddressWord: fits = IsAddressWord(value); break;
        case SettingType::WebAddress: {
            // The type's description already says http or https.
            const auto fault = WebAddressFault(value);
            if (fault == kNotHttp) return "";
            return fault;
        }
        case SettingType::HostName: fits = IsHostName(value); break;
        case SettingType::WholeNumber: fits = IsWholeNumberIn(value, rule.low, rule.high); break;
        // The words go first because a value such as "off" would fail as a number; they match
        // exactly, case included.
        case SettingType::Number: fits = IsOneOf(value, rule.words) || IsNumberIn(value, rule.low, rule.high); break;
        case SettingType::Seconds: fits = IsNumberIn(value, rule.low, rule.high); break;
    }
    if (fits) return std::nullopt;
    return "";
}

std::string NumberText(double value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : "?";
}

std::string Range(const SettingRule& rule) { return "from " + NumberText(rule.low) + " to " + NumberText(rule.high); }

// What the rule's values look like, as a message says it.
std::string Describe(const SettingRule& rule) {
    switch (rule.type) {
        case SettingType::Text: return "text without control characters";
        case SettingType::Identifier: return "printable characters without spaces";
        case SettingType::AddressWord: return "a word of letters, digits, '-', '.', '_' and '~'";
        case SettingType::WebAddress: return "an http or https address with a host";
        case SettingType::HostName: return "a host name";
        case SettingType::WholeNumber: return "a whole number " + Range(rule);
        case SettingType::Seconds: return "a number of seconds " + Range(rule);
        case SettingType::Number: break;
    }
    std::string words;
    for (std::string_view word : rule.words) words.append(word).append(", ");
    // Turns the last ", " into " or ": the words "off" and "auto" become "off, auto or a number
    // from 1 to 10".
    if (!words.empty()) words.replace(words.size() - 2, 2, " or ");
    return words + "a number " + Range(rule);
}

const SettingRule* RuleFor(std::span<const SettingRule> rules, std::string_view key) {
    for (const SettingRule& rule : rules) {
        if (rule.key == key) return &rule;
    }
    return nullptr;
}

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    throw SettingsError(file + ":" + std::to_string(line) + ": " + what);
}

// An unknown key is reported before an empty value. Empty is refused even without a rule, so the
// type checks, some of which would accept it, never see one.
void CheckValue(const std::string& file, int line, const std::string& key, std::string_view value,
                std::span<const SettingRule> rules) {
    const SettingRule* rule = RuleFor(rules, key);
    if (!rules.empty() && !rule) Fail(file, line, "'" + key + "' is not a setting of this program");
    if (value.empty()) Fail(file, line, key + " has no value" + (rule ? "; it must be " + Describe(*rule) : ""));
    if (!rule) return;
    if (const auto fault = TypeFault(*rule, value)) {
        Fail(file, line,
             key + " must be " + Describe(*rule) + ", not " + Quoted(value) +
                 (fault->empty() ? "" : " (" + std::string(*fault) + ")"));
    }
}

// A missing key has no line to name: the message names the file and the keys.
void CheckRequired(const SettingsFile& settings, const std::string& file, std::span<const SettingRule> rules) {
    // Names the first missing key in the rules' order and counts the others: three missing give
    // "(and 2 more)".
    std::string first;
    int missing = 0;
    for (const SettingRule& rule : rules) {
        if (!rule.required || settings.Find(rule.key)) continue;
        if (missing++ == 0) first = rule.key;
    }
    if (missing == 0) return;
    std::string what = file + ": ";
    if (settings.values().empty()) what += "the file holds no settings: ";
    what += "the setting '" + first + "' is missing";
    if (missing > 1) what += " (and " + std::to_string(missing - 1) + " more)";
    throw SettingsError(what);
}

}  // namespace

SettingsFile SettingsFile::Parse(std::string_view text, const std::string& fileName,
                                 std::span<const SettingRule> rules) {
    SettingsFile settings;
    std::string section;
    int lineNumber = 0;
    // Some editors begin a UTF-8 file with a byte order mark.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without '\n' leaves the text empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and comments are skipped, so messages give the number an
        // editor shows.
        ++lineNumber;

        line = Trim(line);
        // '#' starts a comment only at the front of a line; after a value it is part of the value.
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // A lone "[" fails the first test, so the length is at least 2 when 2 is subtracted.
            // Blanks inside the brackets are allowed: "[ ads ]" is "ads".
            if (line.back() != ']' || !IsKeyName(Trim(line.substr(1, line.size() - 2))))
                Fail(fileName, lineNumber, "expected a section header like [ads]");
            section = std::string(Trim(line.substr(1, line.size() - 2)));
            continue;
        }
        // Splits at the first '=', so a value may itself contain '='.
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) Fail(fileName, lineNumber, "expected 'key = value'");
        const std::string_view name = Trim(line.substr(0, eq));
        if (!IsKeyName(name)) Fail(fileName, lineNumber, Quoted(name) + " is not a valid key");
        if (section.empty()) Fail(fileName, lineNumber, "key '" + std::string(name) + "' comes before any [section]");
        std::string key = section + "." + std::string(name);
        // Compares full names: the same key may stand in two sections, and a section may be
        // reopened, but not to set a key again.
        if (settings.values_.count(key)) Fail(fileName, lineNumber, "'" + key + "' is set twice");
        const std::string_view value = Trim(line.substr(eq + 1));
        CheckValue(fileName, lineNumber, key, value, rules);
        settings.values_[std::move(key)] = std::string(value);
    }
    CheckRequired(settings, fileName, rules);
    return settings;
}

// Takes the full "section.key" name. Parse stores no empty values, so a key written without one is
// an error there, not a null here.
const std::string* SettingsFile::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace engine
