// The game's outside pages as a player reaches them: the title's privacy button and its link
// popups open exactly the settings' pages (the websites with the campaign tag), the state document
// lists them, and nothing else reaches the browser, not even an odd address in the settings file.
#include <string>
#include <vector>

#include "Assets/Scripts/GameSettings.h"
#include "garage/GarageFixture.h"
#include "support/GameProcess.h"

namespace garagetest {
namespace {

// Boots the title headless and compares two views of the same fact: the engine's own list of
// opened addresses and the list in the driver's state document. StartTitle builds the driver over
// the fixture's temporary data directory, so a test has to choose its settings file before the
// boot; Opened, LogHas and StateList read the running driver and need it to exist. The last test
// does without the fixture: it runs the real program on a script and searches the state file it
// leaves as plain text.
class OutsidePagesTest : public GarageTest {
protected:
    // A settings file the game rejects comes out of this call as engine::SettingsError, so a test
    // that expects the refusal has to catch it around the call.
    void StartTitle(const std::string& settingsPath = "") {
        app::DriverOptions o;
        o.scene = "intro";
        o.dataDir = dir.path().string();
        o.assetDir = REVSTAND_ASSET_DIR;
        o.settingsPath = settingsPath;
        driver = std::make_unique<app::GameDriver>(o);
        driver->Frames(2);
    }
    const std::vector<std::string>& Opened() { return driver->engine().openedUrls(); }
    bool LogHas(const std::string& text) { return driver->engine().log().Contains(text); }
    std::vector<std::string> StateList() {
        std::vector<std::string> listed;
        app::Json state = driver->State();
        for (const app::Json& item : state["openedUrls"].items()) listed.push_back(item.ScalarText());
        return listed;
    }
    // The shipped settings with one line replaced.
    std::string SettingsWith(const std::string& line, const std::string& replacement) {
        std::string text = testsupport::ReadFile(std::string(REVSTAND_ASSET_DIR) + "/settings.ini");
        // ASSERT_NE cannot be used in a function that returns a value, so a missing line is only
        // noted here; the replace below then throws std::out_of_range at npos and the test ends.
        const std::size_t at = text.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        return dir.Write("settings.ini", text.replace(at, line.size(), replacement));
    }
};

TEST_F(OutsidePagesTest, ThePrivacyButtonAndEachLinkPopupOpenTheSettingsPagesAndTheStateListsThem) {
    StartTitle();
    // This button opens its page at once, with no popup in between, so its address comes first in
    // the expected list.
    driver->Tap("btPolicy");
    for (const char* button :
         {"btLinkYoutube", "btLinkGoogleplay", "btLinkInstagram", "btLinkFacebook", "btLinkWebsite"}) {
        SCOPED_TRACE(button);
        driver->Tap(button);
        // The first tap only opens the popup; the frame comes before the tap on the popup's own
        // btLink, which is what opens the page.
        driver->Frames(1);
        driver->Tap("btLink");
        driver->Tap("btClose");
    }
    // A new start is in Portuguese.
    const std::vector<std::string> expected = {
        App::Setting(settings::kPrivacyPolicy), App::Setting(settings::kYoutube),
        App::Setting(settings::kGooglePlay),    App::Setting(settings::kInstagram),
        App::Setting(settings::kFacebookPt),    App::Setting(settings::kWebsitePt) + "?ref=revstand"};
    // Comparing whole vectors checks order and number as well: one privacy page and five links
    // make six addresses, and a page opened twice would fail.
    EXPECT_EQ(Opened(), expected);
    EXPECT_EQ(StateList(), expected);
    EXPECT_FALSE(LogHas("refused to open"));
}

TEST_F(OutsidePagesTest, TextFromAnywhereButTheLinkSettingsIsRefused) {
    StartTitle();
    // The first text differs from a page of the game only in its tag, so a match on the start of
    // an address would let it through.
    const std::vector<std::string> elsewhere = {App::Setting(settings::kWebsiteEn) + "?ref=elsewhere",
                                                App::Setting(settings::kWebsiteHostEn),
                                                App::Setting(settings::kCampaignTag),
                                                App::Setting(settings::kCode50k),
                                                App::Setting(settings::kBannerId),
                                                "https://evil.example/"};
    for (const std::string& text : elsewhere) {
        App::OpenURL(text);
        // The refused text stands in quotes in the message, so each pass finds its own refusal and
        // not one logged earlier in the loop.
        EXPECT_TRUE(LogHas("refused to open \"" + text + "\"")) << text;
    }
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(StateList().empty());
    EXPECT_TRUE(LogHas("error: refused to open"));
}

// An odd address never gets as far as a button: the game refuses to start on it, naming the key.
TEST_F(OutsidePagesTest, AnAddressInTheSettingsThatIsNoWebPageStopsTheStart) {
    // Has to match the shipped settings line character for character, or SettingsWith finds
    // nothing to replace.
    const std::string policyLine = "privacyPolicy = https://brivanta.example/policy";
    for (const std::string value : {"javascript:alert(document.cookie)", "file:///etc/passwd",
                                    "https://brivanta.example/policy --new-window", "--version"}) {
        SCOPED_TRACE(value);
        const std::string settingsPath = SettingsWith(policyLine, "privacyPolicy = " + value);
        try {
            StartTitle(settingsPath);
            ADD_FAILURE() << "the game started";
        } catch (const engine::SettingsError& e) {
            // The message names the key with its links. prefix, though the line in the settings
            // file has only privacyPolicy.
            EXPECT_NE(std::string(e.what()).find("links.privacyPolicy must be an http or https address"),
                      std::string::npos)
                << e.what();
        }
        // The driver goes before the run state is reset, so the next value starts afresh; after a
        // throw in the constructor there may be none, and resetting an empty unique_ptr does
        // nothing.
        driver.reset();
        ResetRunState();
    }
}

TEST(OutsidePagesProgramTest, TheHeadlessProgramsStateListsWhatWouldHaveOpened) {
    const testsupport::TempDir dir;
    const std::string state = dir.File("state.json");
    const std::string script = dir.Write("policy.txt", "wait 0.5\ntap btPolicy\nstate " + state + "\n");
    const testsupport::Outcome out =
        testsupport::RunGame(dir, "--headless --quiet --data-dir " + dir.path().string() + " --script " + script);
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    const std::string json = testsupport::ReadFile(state);
    const std::size_t list = json.find("\"openedUrls\": [");
    ASSERT_NE(list, std::string::npos) << json.substr(0, 400);
    // Both sides are positions: the first quote after the list's bracket must be where the quoted
    // address begins. That makes it the first entry, however the file is spaced.
    EXPECT_EQ(json.find("\"https://brivanta.example/policy\"", list), json.find('"', json.find('[', list)));
}

}  // namespace
}  // namespace garagetest
