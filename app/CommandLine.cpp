/*
 * Turns the program's arguments into a CommandLine, or throws a UsageError that says what is wrong
 * with them. ParseCommandLine walks the arguments once, splits an attached value from its option
 * and passes values to the small parsers above it, which check form and range. Rules that involve
 * two options are checked after the walk, so the order of the options does not matter. LogEchoOf
 * then reads the log's echo level from the result.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "Assets/Scenes/GameScenes.h"
#include "platform/core/LogBuffer.h"

namespace revstand::app {

namespace {

using engine::Quoted;

// The whole text has to be the number: "12abc" stops at the "a" and is refused, as are an empty
// text, a leading space or plus sign, and a value too large for the type. An unsigned type also
// refuses a minus sign.
template <class T>
T ParseNumber(const std::string& option, const std::string& text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size())
        throw UsageError(option + ": " + Quoted(text) + " is not a number");
    return value;
}

// Splits at the first "x": "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for the
// height, which is not a number.
std::pair<int, int> ParseWindow(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) throw UsageError("--window: expected WIDTHxHEIGHT, got " + Quoted(text));
    const int w = ParseNumber<int>("--window", text.substr(0, x));
    const int h = ParseNumber<int>("--window", text.substr(x + 1));
    // Each side may be from 64 to 8192 pixels, both ends included.
    if (w < 64 || h < 64 || w > 8192 || h > 8192) throw UsageError("--window: " + text + " is out of range");
    return {w, h};
}

// A scene the game has, or a UsageError that names the ones it has.
const std::string& CheckScene(const std::string& name) {
    const std::vector<std::string> known = SceneNames();
    if (std::find(known.begin(), known.end(), name) != known.end()) return name;
    std::string list;
    for (const std::string& scene : known) list += (list.empty() ? "" : ", ") + scene;
    throw UsageError("--scene: there is no scene named " + Quoted(name) + " (the scenes are " + list + ")");
}

}  // namespace

// The scene names and defaults are written out by hand here, so a change to them elsewhere has to
// be made in this text too.
const char* UsageText() {
    return "usage: revstand [options]\n"
           "  --headless          run without a window or sound card, on a fixed time step\n"
           "  --scene NAME        start in scene NAME (intro, Bikes, Throttle)\n"
           "  --data-dir DIR      keep the save file in DIR instead of the player's data folder\n"
           "  --seed N            seed the random generator (the same seed gives the same game; headless\n"
           "                      runs use 0 unless told, the window a new seed every run)\n"
           "  --step SECONDS      seconds per frame in headless mode (default 1/60)\n"
           "  --window WxH        screen size in pixels (default 540x960)\n"
           "  --script FILE       headless: run the commands of FILE, then quit\n"
           "  --settings FILE     read settings from FILE instead of the built-in settings.ini\n"
           "  --dump-save FILE    print what the save file FILE holds, as JSON, and exit\n"
           "  --quiet             do not echo the log to standard error\n"
           "  --verbose           echo every line of the log to standard error (the window echoes\n"
           "                      only errors unless told; headless runs echo every line)\n"
           "  --version           print the version and the copyright, and exit\n"
           "  --help              print this text and exit\n"
           "An option's value may also follow it after '=' (--seed=7); '--' ends the options.\n";
}

engine::LogBuffer::Echo LogEchoOf(const CommandLine& cl) {
    using Echo = engine::LogBuffer::Echo;
    // Quiet comes first because it may be combined with headless, which would otherwise echo every
    // line.
    if (cl.quiet) return Echo::None;
    return cl.verbose || cl.headless ? Echo::All : Echo::Errors;
}

// An option given twice keeps its last value. Asking for help does not end the parsing, so a
// mistake in a later argument is still reported.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A lone "-" and an empty argument are refused here as well, being shorter than two
        // characters.
        const std::string& arg = args[i];
        // The program takes no other arguments: one that is not an option is a mistake too.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') throw UsageError("extra operand " + Quoted(arg));
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // A long option's value may come in the same argument: --seed=7.
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
        // For "--seed=7" this is "--seed" and the attached value is "7". Without an equals sign it
        // is the whole argument. A short option is not split, so "-h=1" is unrecognized.
        const std::string a = arg.substr(0, equals);
        // "--seed=" attaches an empty value, which is not the same as none: the next argument is
        // not taken in its place.
        const std::optional<std::string> attached =
            equals == std::string::npos ? std::nullopt : std::optional(arg.substr(equals + 1));
        // Yields true for the switch it sets, and refuses a value attached to it, as in
        // "--quiet=1".
        const auto flag = [&] {
            if (attached) throw UsageError("option " + Quoted(a) + " doesn't allow an argument");
            return true;
        };
        const auto value = [&]() -> const std::string& {
            if (attached) return *attached;
            if (i + 1 >= args.size()) throw UsageError("option " + Quoted(a) + " requires an argument");
            // Moves the loop past the value, so that it is not read as an option. The next
            // argument is taken whatever it looks like: "--script --quiet" names a file "--quiet".
            return args[++i];
        };
        // An empty name would fall back to the default, which for --data-dir is the player's own
        // folder: a script meant for a scratch folder would play on the real save.
        const auto name = [&]() -> const std::string& {
            const std::string& text = value();
            if (text.empty()) throw UsageError(a + " needs a name, and got an empty one");
            return text;
        };
        if (a == "--headless") cl.headless = flag();
        else if (a == "--help" || a == "-h") cl.help = flag();
        else if (a == "--version") cl.version = flag();
        else if (a == "--quiet") cl.quiet = flag();
        else if (a == "--verbose") cl.verbose = flag();
        else if (a == "--scene") cl.scene = CheckScene(name());
        else if (a == "--data-dir") cl.dataDir = name();
        else if (a == "--settings") cl.settings = name();
        else if (a == "--script") cl.script = name();
        else if (a == "--dump-save") cl.dumpSave = name();
        else if (a == "--seed") cl.seed = ParseNumber<std::uint64_t>(a, value());
        else if (a == "--window") cl.window = ParseWindow(value());
        else if (a == "--step") {
            cl.step = ParseNumber<double>(a, value());
            // Written as a negation so that "nan", which the number parser accepts, is refused
            // too: every comparison with it is false.
            if (!(cl.step > 0 && cl.step <= 1)) throw UsageError("--step: must be above 0 and at most 1 second");
        } else {
            throw UsageError("unrecognized option " + Quoted(arg));
        }
    }
    // Checked after the loop, so "--script FILE --headless" is as good as the other way round.
    if (!cl.script.empty() && !cl.headless) throw UsageError("--script needs --headless");
    if (cl.quiet && cl.verbose) throw UsageError("--quiet and --verbose cannot go together");
    return cl;
}

}  // namespace revstand::app
