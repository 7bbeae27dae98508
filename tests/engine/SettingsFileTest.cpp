// The settings file: its syntax and typed values in the parser, then the game's own file as the
// game reads it at start, with bad values and with paths that are no settings file at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/GameBoot.h"
#include "platform/core/SettingsFile.h"
#include "support/TempDir.h"

namespace {

using engine::SettingRule;
using engine::SettingsError;
using engine::SettingsFile;
using engine::SettingType;

// Words that ads.fill takes besides a number in its range.
constexpr std::string_view kFillWords[] = {"always", "never"};
// A rule without .required = false is a required key, which here means ads.bannerId and
// codes.gift. The missing-key messages below count on exactly these two, in this order, so another
// required rule would change both those messages and kMinimal.
constexpr SettingRule kRules[] = {
    {.key = "ads.bannerId", .type = SettingType::Identifier},
    {.key = "ads.fill", .type = SettingType::Number, .required = false, .low = 0, .high = 1, .words = kFillWords},
    {.key = "ads.seed", .type = SettingType::WholeNumber, .required = false, .low = 0, .high = 100},
    {.key = "ads.delay", .type = SettingType::Seconds, .required = false, .low = 0, .high = 60},
    {.key = "ads.unit", .type = SettingType::Identifier, .required = false},
    {.key = "codes.gift", .type = SettingType::Text},
    {.key = "codes.other", .type = SettingType::Text, .required = false},
    {.key = "links.page", .type = SettingType::WebAddress, .required = false},
    {.key = "links.tag", .type = SettingType::AddressWord, .required = false},
    {.key = "links.host", .type = SettingType::HostName, .required = false},
};
constexpr const char* kMinimal = "[ads]\nbannerId = b\n[codes]\ngift = 5163\n";

// The message of the error the text raises, or "accepted".
std::string Refusal(const std::string& text) {
    // Only SettingsError is turned into text. An exception of another type leaves the helper and
    // fails the test that called it.
    try {
        SettingsFile::Parse(text, "s.ini", kRules);
        return "accepted";
    } catch (const SettingsError& e) {
        return e.what();
    }
}

TEST(SettingsFile, ReadsSectionsKeysAndComments) {
    // One text gathers the forms the parser must put up with: a UTF-8 byte order mark, a comment,
    // blank lines, spaces around a key or value, a value with its own '=', and a Windows line
    // ending.
    const auto s = SettingsFile::Parse("\xEF\xBB\xBF# top\n[ads]\nbannerId = abc=d \n\n[codes]\n  gift=51 63\r\n",
                                       "s.ini", kRules);
    // The first '=' parts key from value and later ones belong to the value; the space at the end
    // of the line is dropped.
    EXPECT_EQ(*s.Find("ads.bannerId"), "abc=d");
    EXPECT_EQ(*s.Find("codes.gift"), "51 63");
    // An optional key that the file leaves out is a null pointer, so a caller must check before it
    // dereferences.
    EXPECT_EQ(s.Find("ads.fill"), nullptr);
}

TEST(SettingsFile, RefusesBrokenFilesNamingFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"[ads]\nbannerId\n", "s.ini:2: expected 'key = value'"},
        {"bannerId = x\n", "s.ini:1: key 'bannerId' comes before any [section]"},
        {"[ads\n", "s.ini:1: expected a section header"},
        {"[ads]\nbanner id = x\n", "s.ini:2: 'banner id' is not a valid key"},
        {"[ads]\nbannerId = x\nbannerId = y\n", "s.ini:3: 'ads.bannerId' is set twice"},
        // A misspelt optional key would otherwise leave its default in force without a word.
        {std::string(kMinimal) + "[ads]\nfil = never\n", "s.ini:6: 'ads.fil' is not a setting of this program"},
    };
    // The expected text need only occur somewhere in the message, which leaves the parser free to
    // add detail after it.
    for (const auto& [text, message] : cases)
        EXPECT_NE(Refusal(text).find(message), std::string::npos) << Refusal(text);
}

// Each value is checked against its key's type, and the message names the line, the key and
// what the key takes.
TEST(SettingsFile, RefusesAValueOfTheWrongTypeNamingLineKeyAndType) {
    // Each tail lacks its opening bracket, which the loop adds. Some rows give only the reason in
    // brackets, since the start of the message is covered by a neighbouring row. The two byte
    // cases for codes.other differ: \xC3 followed by '(' is broken UTF-8, while \xC2\x85 is
    // well-formed UTF-8 for a control character. For numbers, nan and inf do parse as floating
    // point and must still fail the range, and the twenty nines do not fit in 64 bits.
    const std::pair<std::string, std::string> cases[] = {
        {"codes]\nother =", "s.ini:6: codes.other has no value; it must be text without control characters"},
        {"codes]\nother = \t ", "s.ini:6: codes.other has no value"},
        {"codes]\nother = a\x01z", "s.ini:6: codes.other must be text without control characters, not 'a\\x01z'"},
        {"codes]\nother = \xC3(", "s.ini:6: codes.other must be text"},
        {"codes]\nother = \xC2\x85", "s.ini:6: codes.other must be text"},
        {"ads]\nunit = my banner", "s.ini:6: ads.unit must be printable characters without spaces"},
        {"links]\npage = javascript:alert(1)",
         "s.ini:6: links.page must be an http or https address with a host, not 'javascript:alert(1)'"},
        {"links]\npage = file:///etc/passwd", "s.ini:6: links.page must be an http or https address"},
        {"links]\npage = https:///path", "(no host)"},
        {"links]\npage = https://", "(no host)"},
        {"links]\npage = https://good.example@evil.example/", "(a user name before the host)"},
        {"links]\npage = https://a_b.example/", "(the host is not a host name)"},
        {"links]\npage = https://a.example:0/", "(the port is not a port)"},
        {"links]\npage = https://a.example/x y", "(a character that has no place in an address)"},
        {"links]\npage = https://a.example/%zz", "(a % that escapes nothing)"},
        {"links]\npage = https://a.example/" + std::string(2100, 'x'), "(longer than an address may be)"},
        {"links]\ntag = rev&x=1", "s.ini:6: links.tag must be a word of letters, digits"},
        {"links]\nhost = brivanta.example/", "s.ini:6: links.host must be a host name"},
        {"links]\nhost = -a.example", "s.ini:6: links.host must be a host name"},
        {"links]\nhost = a..example", "s.ini:6: links.host must be a host name"},
        {"ads]\nfill = sometimes", "s.ini:6: ads.fill must be always, never or a number from 0 to 1"},
        {"ads]\nfill = 1.5", "s.ini:6: ads.fill must be always"},
        {"ads]\nfill = nan", "s.ini:6: ads.fill must be always"},
        {"ads]\nseed = -1", "s.ini:6: ads.seed must be a whole number from 0 to 100"},
        {"ads]\nseed = 1.0", "s.ini:6: ads.seed must be a whole number"},
        {"ads]\nseed = 99999999999999999999", "s.ini:6: ads.seed must be a whole number"},
        {"ads]\ndelay = inf", "s.ini:6: ads.delay must be a number of seconds from 0 to 60"},
        {"ads]\ndelay = 2s", "s.ini:6: ads.delay must be a number of seconds"},
    };
    for (const auto& [tail, message] : cases) {
        const std::string text = std::string(kMinimal) + "[" + tail + "\n";
        const std::string refusal = Refusal(text);
        EXPECT_NE(refusal.find(message), std::string::npos) << tail << "\n  -> " << refusal;
    }
}

TEST(SettingsFile, TakesEveryKindOfWellFormedValue) {
    // The counterpart of the refusals, close to the limits: a seed of 100 shows that the upper
    // bound belongs to the range, the accented word that text may go beyond ASCII, and localhost
    // that a host needs no dot. The fill key appears twice because it takes a word or a number.
    const char* values[] = {
        "[codes]\nother = CÓDIGO 7",
        "[links]\npage = https://www.example.com/store/apps/developer?id=Brivanta&x=%20#top",
        "[links]\npage = http://localhost:8080",
        "[links]\ntag = rev-stand_1.0~b",
        "[links]\nhost = brivanta-jogos.example",
        "[ads]\nfill = never",
        "[ads]\nfill = 0.25",
        "[ads]\nseed = 100",
        "[ads]\ndelay = 2.5",
    };
    for (const char* tail : values) EXPECT_EQ(Refusal(std::string(kMinimal) + tail + "\n"), "accepted") << tail;
}

// A missing key has no line: the message names the file and the key, never a made-up line.
TEST(SettingsFile, AMissingKeyOrAnEmptyFileIsNamedWithoutALine) {
    // The first missing key in rule order is named and the rest are counted, so two missing keys
    // give "(and 1 more)" and a single one gives no count. A file of comments counts as holding no
    // settings, but one key that is set is enough to drop that phrase.
    const std::pair<std::string, std::string> cases[] = {
        {"", "s.ini: the file holds no settings: the setting 'ads.bannerId' is missing (and 1 more)"},
        {"# nothing but a comment\n\n",
         "s.ini: the file holds no settings: the setting 'ads.bannerId' is missing (and 1 more)"},
        {"[ads]\nbannerId = x\n", "s.ini: the setting 'codes.gift' is missing"},
        {"[codes]\ngift = 1\n[ads]\nfill = never\n", "s.ini: the setting 'ads.bannerId' is missing"},
    };
    for (const auto& [text, message] : cases) {
        const std::string refusal = Refusal(text);
        // Compared whole, unlike the cases above, so that a line number slipped in after the file
        // name would fail.
        EXPECT_EQ(refusal, message) << text;
    }
}

TEST(SettingsFile, WithoutRulesAnyKeyIsTakenButNeverAnEmptyValue) {
    // An empty rule list turns off the checks for unknown, missing and wrongly typed keys. The
    // check for a value that is not there belongs to the parser itself and still throws.
    EXPECT_EQ(*SettingsFile::Parse("[save]\ncheckKey = k\n", "t.ini", {}).Find("save.checkKey"), "k");
    EXPECT_THROW(SettingsFile::Parse("[save]\ncheckKey =\n", "t.ini", {}), SettingsError);
}

// ---------------------------------------------------------------------------------------------
// The game's settings file, read as the game reads it at start.

class GameSettingsTest : public ::testing::Test {
protected:
    // The refusal the game gives when it starts on these settings, or "started".
    std::string StartOn(const std::string& settingsPath) {
        // Everything but the settings path is the same for each start: the shipped assets, and a
        // data folder inside the test's own temporary directory, so that no start touches a real
        // save.
        revstand::app::DriverOptions options;
        options.scene = "intro";
        options.dataDir = dir.File("data");
        options.assetDir = REVSTAND_ASSET_DIR;
        options.settingsPath = settingsPath;
        try {
            // The callback returns a default-built Backend, so the start needs no window or sound
            // device from the test.
            revstand::app::StartEngine(options, true, [](engine::Engine&) { return engine::Backend{}; });
            return "started";
        } catch (const SettingsError& e) {
            return e.what();
        }
    }
    // The shipped settings with one line replaced, and the number of that line.
    std::pair<std::string, int> ShippedWith(const std::string& line, const std::string& replacement) {
        std::string text = testsupport::ReadFile(std::string(REVSTAND_ASSET_DIR) + "/settings.ini");
        // The newline is part of the search, so the given text must run to the end of its line:
        // "fillSeed = 1" does not match a line that reads "fillSeed = 12".
        const std::size_t at = text.find(line + "\n");
        EXPECT_NE(at, std::string::npos) << line;
        // EXPECT_NE records the failure but does not stop the helper, and replacing at npos would
        // throw, so it returns early.
        if (at == std::string::npos) return {"", 0};
        const int lineNumber = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
        // Only the text of the line is replaced and its newline stays, so an empty replacement
        // leaves a blank line and no other line changes its number.
        return {dir.Write("settings.ini", text.replace(at, line.size(), replacement)), lineNumber};
    }

    testsupport::TempDir dir;
};

TEST_F(GameSettingsTest, EachShippedKeyRefusesAValueItCannotUse) {
    struct Case {
        std::string line, replacement, message;
    };
    // Each line must match the shipped settings.ini exactly, so a change to one of these values
    // there has to be made here as well. The last case spoils the key instead of the value.
    const Case cases[] = {
        // An empty key would key the anti-tamper value on nothing.
        {"checkKey = 6f3a9c41e27b58d0", "checkKey =", "save.checkKey has no value"},
        {"youtube = https://www.youtube.com/@brivanta", "youtube = javascript:alert(document.cookie)",
         "links.youtube must be an http or https address with a host, not "
         "'javascript:alert(document.cookie)'"},
        {"websitePt = https://brivanta-jogos.example/", "websitePt = brivanta-jogos.example",
         "links.websitePt must be an http or https address"},
        {"websiteEn = brivanta.example", "websiteEn = https://brivanta.example/",
         "hosts.websiteEn must be a host name"},
        {"campaignTag = revstand", "campaignTag = rev stand", "links.campaignTag must be a word of letters"},
        {"bannerId = revstand-banner-0001", "bannerId = ", "ads.bannerId has no value"},
        {"gift = 5163", "gift = ", "codes.gift has no value"},
        {"fill = always", "fill = sometimes", "ads.fill must be always, never or a number from 0 to 1"},
        {"fillSeed = 1", "fillSeed = one", "ads.fillSeed must be a whole number from 0 to 4294967295"},
        {"rewardedSeconds = 15", "rewardedSeconds = -1", "ads.rewardedSeconds must be a number of seconds"},
        {"rewardedSeconds = 15", "rewardedSecs = 15", "'ads.rewardedSecs' is not a setting of this program"},
    };
    for (const Case& c : cases) {
        const auto [path, line] = ShippedWith(c.line, c.replacement);
        const std::string refusal = StartOn(path);
        // Path, line number and message are matched as one piece, which ties the refusal to the
        // very line that was replaced.
        EXPECT_NE(refusal.find(path + ":" + std::to_string(line) + ": " + c.message), std::string::npos)
            << c.replacement << "\n  -> " << refusal;
    }
    // With the line blanked, the key is missing rather than empty: the message changes and carries
    // no line number.
    const auto [path, line] = ShippedWith("checkKey = 6f3a9c41e27b58d0", "");
    EXPECT_EQ(StartOn(path), path + ": the setting 'save.checkKey' is missing");
}

// Whatever the path names, the start gives a clear refusal at once: it never waits on a pipe,
// never reads a device or a huge file to its end, and never calls a folder an empty file.
TEST_F(GameSettingsTest, APathThatIsNoSettingsFileIsRefusedAtOnceSayingWhy) {
    const std::string pipe = dir.File("pipe.ini");
    // Opening a pipe for reading normally blocks until someone writes to it, and nobody does here.
    // A start that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = dir.File("folder.ini");
    std::filesystem::create_directory(folder);
    // Begins with a valid header, so it is the size that must be refused and not the syntax.
    const std::string huge = dir.Write("huge.ini", "[ads]\n");
    // 3 GiB is more than a 32-bit int can hold, hence the wide type before the shift.
    std::filesystem::resize_file(huge, std::uintmax_t{3} << 30);  // sparse: costs no disk
    const std::string empty = dir.Write("empty.ini", "");

    // /dev/zero gives bytes without end, so it must be told apart by its kind and not by reading
    // it. The count for the empty file follows the game's own rules: one key named and 17 more
    // make 18 required settings, and a new required setting changes it.
    const std::pair<std::string, std::string> cases[] = {
        {pipe, pipe + ": is a pipe, not a file"},
        {folder, folder + ": is a folder, not a file"},
        {"/dev/zero", "/dev/zero: is a device, not a file"},
        {huge, huge + ": is too large to be read"},
        {dir.File("absent.ini"), dir.File("absent.ini") + ": cannot open: No such file or directory"},
        {empty, empty + ": the file holds no settings: the setting 'ads.bannerId' is missing (and 17 more)"},
    };
    for (const auto& [path, message] : cases) {
        const std::string refusal = StartOn(path);
        EXPECT_NE(refusal.find(message), std::string::npos) << path << "\n  -> " << refusal;
    }
}

}  // namespace
