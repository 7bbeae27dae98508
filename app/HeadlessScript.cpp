/*
 * Turns a script's text into a list of commands and plays them on a GameDriver. Load reads the
 * file and hands its text to Parse, which drops comments and blank lines and checks the name and
 * argument count of each command against the table in Verbs. The values themselves are converted
 * later, while Run executes a command, so a bad number is reported when its line is reached, after
 * the lines before it have acted on the game. The helpers that convert them throw
 * std::invalid_argument without knowing the place; Run catches it and Fail puts file name and line
 * number in front.
 */
#include "app/HeadlessScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/LogBuffer.h"
#include "platform/files.h"

namespace revstand::app {

namespace {

using engine::Quoted;

// The '\r' in the set lets scripts with Windows line ends work, since std::getline leaves it on
// the line. For "  ab " first is 2 and the last kept index 3, so 3 - 2 + 1 = 2 characters remain.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The whole word must be the number: "0.5s" stops before the end and is refused. "1e3" is accepted
// as 1000.
double Seconds(const std::string& text) {
    double value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "nan" and "inf". Written as !(value >= 0), the test catches NaN,
    // for which each comparison is false; isfinite then catches infinity.
    if (ec != std::errc{} || end != text.data() + text.size() || !(value >= 0) || !std::isfinite(value))
        throw std::invalid_argument(Quoted(text) + " is not a number of seconds");
    return value;
}

// Zero is a valid count. "1.5" is refused, because reading stops at the dot.
int Count(const std::string& text) {
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A well-formed number that is too large gets a message of its own: "3000000000" is more than
    // an int holds. With a leading '-' it falls through to the general message, since it is no
    // count at any size.
    if (ec == std::errc::result_out_of_range && end == text.data() + text.size() && text[0] != '-')
        throw std::invalid_argument(Quoted(text) + " is more than " + std::to_string(std::numeric_limits<int>::max()) +
                                    " frames");
    if (ec != std::errc{} || end != text.data() + text.size() || value < 0)
        throw std::invalid_argument(Quoted(text) + " is not a frame count");
    return value;
}

// Unlike a time, a coordinate may be negative, which puts the point outside the screen.
float Coordinate(const std::string& text) {
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        throw std::invalid_argument(Quoted(text) + " is not a coordinate");
    return value;
}

// The optional last word of a pointer command: which finger, 1 unless told.
int FingerArg(const HeadlessScript::Command& c, std::size_t index) {
    // The index counts from 0, after the command's name. For "drag" it is 5: with five words
    // given, 5 <= 5 holds and the finger is 1.
    if (c.args.size() <= index) return 1;
    const std::string& text = c.args[index];
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 1)
        throw std::invalid_argument(Quoted(text) + " is not a finger number (1, 2, ...)");
    return value;
}

// KeyFromName answers Key::Count for a name it does not know. That value is no key, so it must not
// reach the driver.
engine::Key KeyArg(const std::string& text) {
    const engine::Key key = engine::KeyFromName(text);
    if (key == engine::Key::Count) throw std::invalid_argument("unknown key " + Quoted(text));
    return key;
}

// "a", "b", "x", "y", "lb", "rb", "up", "down", "left", "right", "rt": a button of the gamepad.
engine::Key PadArg(const std::string& text) {
    // The script leaves the prefix out: "pad a" looks up the key "pad-a". The error quotes the
    // word as the script has it.
    const engine::Key key = engine::KeyFromName("pad-" + text);
    if (key == engine::Key::Count) throw std::invalid_argument("unknown gamepad button " + Quoted(text));
    return key;
}

bool FocusArg(const std::string& text) {
    if (text == "lost") return false;
    if (text == "back") return true;
    throw std::invalid_argument("'focus' takes 'lost' or 'back', not " + Quoted(text));
}

// Binary mode writes the bytes unchanged on each platform, and an existing file is replaced, not
// added to.
void WriteFile(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    if (!out) throw std::runtime_error("cannot write " + Quoted(path, path.size()));
}

// A comment starts at a '#' that begins a word, so that texts may still hold one.
std::string StripComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // In "type a#b" the '#' follows a letter and stays; "type a #b" is cut to "type a ". This
        // runs before the line is split, so it holds for texts too.
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    }
    return line;
}

// Splits at commas without trimming. An empty name between two commas, as in "a,,b", is an error
// rather than a column without a field.
std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> fields;
    std::stringstream in(text);
    for (std::string field; std::getline(in, field, ',');) {
        if (field.empty()) throw std::invalid_argument("empty field name in " + Quoted(text));
        fields.push_back(field);
    }
    return fields;
}

// Returns 0 to 15, or -1 for a character that is no hex digit: 'b' is 1 + 10 = 11. Unescape tests
// for the -1 before it computes with the result.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A paste's text: `\\`, `\n`, `\r`, `\t` and `\xNN` stand for the bytes that a line of script
// cannot carry, so that a script can paste line breaks and bytes that are not UTF-8.
std::string Unescape(const std::string& text) {
    // Comments and outer spaces are gone before this runs, so an escape is the way to keep them:
    // "a \x23b" gives "a #b", and a final "\x20" gives a space at the end.
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        // A backslash at the very end has no character after it; the '\0' put in its place matches
        // no escape and ends in the error below.
        const char e = i + 1 < text.size() ? text[++i] : '\0';
        if (e == '\\') bytes += '\\';
        else if (e == 'n') bytes += '\n';
        else if (e == 'r') bytes += '\r';
        else if (e == 't') bytes += '\t';
        else if (e == 'x' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            // Here i stands on the 'x' and both digits are known to exist. "\x41" gives 4 * 16 + 1
            // = 65, the letter 'A'. The step of 2 then leaves i on the last digit, and the loop
            // moves past it.
            bytes += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            throw std::invalid_argument("unknown escape in " + Quoted(text) + " (use \\\\, \\n, \\r, \\t or \\xNN)");
        }
    }
    return bytes;
}

}  // namespace

// Maps a command's name to its argument limits and its action; built at the first call, then
// shared by Parse and Run. The actions index c.args without testing its size, so the limits in a
// row must cover each index its action uses. An action returns true to go on; "quit" returns
// false.
const std::map<std::string, HeadlessScript::Verb, std::less<>>& HeadlessScript::Verbs() {
    using C = const Command&;
    // One verb a line: the table reads as the script language's reference.
    // clang-format off
    static const std::map<std::string, Verb, std::less<>> verbs = {
        {"wait", {1, 1, false, [](GameDriver& d, C c) { d.Wait(Seconds(c.args[0])); return true; }}},
        {"frames", {1, 1, false, [](GameDriver& d, C c) { d.Frames(Count(c.args[0])); return true; }}},
        {"key-down", {1, 1, false, [](GameDriver& d, C c) { d.KeyDown(KeyArg(c.args[0])); return true; }}},
        {"key-up", {1, 1, false, [](GameDriver& d, C c) { d.KeyUp(KeyArg(c.args[0])); return true; }}},
        {"key", {1, 1, false, [](GameDriver& d, C c) { d.TapKey(KeyArg(c.args[0])); return true; }}},
        {"pad-down", {1, 1, false, [](GameDriver& d, C c) { d.KeyDown(PadArg(c.args[0])); return true; }}},
        {"pad-up", {1, 1, false, [](GameDriver& d, C c) { d.KeyUp(PadArg(c.args[0])); return true; }}},
        {"pad", {1, 1, false, [](GameDriver& d, C c) { d.TapKey(PadArg(c.args[0])); return true; }}},
        {"focus", {1, 1, false, [](GameDriver& d, C c) { d.SetFocused(FocusArg(c.args[0])); return true; }}},
        {"quit", {0, 0, false, [](GameDriver&, C) { return false; }}},
        {"state", {1, 1, false, [](GameDriver& d, C c) { WriteFile(c.args[0], d.State().Dump()); return true; }}},
        {"trace", {2, 2, false, [](GameDriver& d, C c) { d.StartTrace(c.args[0], SplitFields(c.args[1])); return true; }}},
        {"tap", {1, 2, false, [](GameDriver& d, C c) { d.Tap(c.args[0], FingerArg(c, 1)); return true; }}},
        {"press", {1, 2, false, [](GameDriver& d, C c) { d.Press(c.args[0], FingerArg(c, 1)); return true; }}},
        {"release", {1, 2, false, [](GameDriver& d, C c) { d.Release(c.args[0], FingerArg(c, 1)); return true; }}},
        {"exit", {1, 2, false, [](GameDriver& d, C c) { d.Exit(c.args[0], FingerArg(c, 1)); return true; }}},
        {"drag", {5, 6, false, [](GameDriver& d, C c) {
             d.Drag({Coordinate(c.args[0]), Coordinate(c.args[1])}, {Coordinate(c.args[2]), Coordinate(c.args[3])},
                    Seconds(c.args[4]), FingerArg(c, 5));
             return true;
         }}},
        {"type", {1, 1, true, [](GameDriver& d, C c) { d.Type(c.args[0]); return true; }}},
        {"paste", {1, 1, true, [](GameDriver& d, C c) { d.Type(Unescape(c.args[0])); return true; }}},
        {"screenshot", {1, 1, false, [](GameDriver& d, C c) { d.Screenshot(c.args[0]); return true; }}},
        {"record", {1, 1, false, [](GameDriver& d, C c) { d.StartRecording(c.args[0]); return true; }}},
        {"stop-record", {0, 0, false, [](GameDriver& d, C) { d.StopRecording(); return true; }}},
    };
    // clang-format on
    return verbs;
}

HeadlessScript HeadlessScript::Load(const std::string& path) {
    // Storage errors become ScriptError, so a caller handles an unreadable script like a faulty
    // one. There is no line to name yet, hence no call to Fail.
    std::string text;
    try {
        text = engine::ReadWholeFile(path, kMaxFileBytes);
    } catch (const engine::StorageError& e) {
        // The reader's message names the file and why: a folder, a pipe, a device, too large.
        const std::string_view why = e.what();
        throw ScriptError("cannot read the script: " + engine::Printable(why, why.size()));
    }
    return Parse(text, path);
}

HeadlessScript HeadlessScript::Parse(const std::string& text, const std::string& fileName) {
    HeadlessScript script;
    // Set before the loop, because Fail reads it for its message.
    script.fileName_ = fileName;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blank and comment lines are skipped, so that the number matches what an
        // editor shows.
        ++lineNumber;
        const std::string line = Trim(StripComment(raw));
        if (line.empty()) continue;
        Command c;
        c.line = lineNumber;
        std::istringstream words(line);
        words >> c.name;
        const auto verb = Verbs().find(c.name);
        // Fail does not return, so from here on verb points at a real entry.
        if (verb == Verbs().end()) script.Fail(c, "unknown command " + Quoted(c.name));
        if (verb->second.restOfLine) {
            // What is left starts with the space after the name; trimming removes it but keeps
            // inner spaces, so "type a  b" passes "a  b". With nothing left no argument is added,
            // and the count check below reports 0.
            std::string rest;
            std::getline(words, rest);
            if (!Trim(rest).empty()) c.args.push_back(Trim(rest));
        } else {
            for (std::string w; words >> w;) c.args.push_back(w);
        }
        // For "drag" with four words the message reads "'drag' takes 5 to 6 argument(s), got 4". A
        // verb with equal limits shows one number.
        if (c.args.size() < verb->second.minArgs || c.args.size() > verb->second.maxArgs)
            script.Fail(
                c, "'" + c.name + "' takes " + std::to_string(verb->second.minArgs) +
                       (verb->second.maxArgs != verb->second.minArgs ? " to " + std::to_string(verb->second.maxArgs)
                                                                     : std::string()) +
                       " argument(s), got " + std::to_string(c.args.size()));
        script.commands_.push_back(std::move(c));
    }
    return script;
}

void HeadlessScript::Run(GameDriver& driver) const {
    for (const Command& c : commands_) {
        bool goOn = true;
        try {
            // The lookup needs no test: Parse stores a command once its name has been found in the
            // same table.
            goOn = Verbs().find(c.name)->second.run(driver, c);
        } catch (const ScriptError&) {
            // A ScriptError already carries its text in full. As it is a std::exception too, the
            // next handler would otherwise put a second file name and line in front.
            throw;
        } catch (const std::exception& e) {
            Fail(c, e.what());
        }
        // The game itself may end the run, as the player leaving from the title screen does.
        if (!goOn || driver.engine().quitRequested()) return;
    }
}

// Gives "FILE:LINE: what", with the file name passed through Printable first.
void HeadlessScript::Fail(const Command& c, const std::string& what) const {
    throw ScriptError(engine::Printable(fileName_, fileName_.size()) + ":" + std::to_string(c.line) + ": " + what);
}

}  // namespace revstand::app
