// F12 told on the screen: a strip low on the screen says where the picture went ("~/Pictures/...")
// or why it was not saved, in the player's language; it fades away after a moment, takes no taps,
// and is in no picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/RunState.h"
#include "Assets/Scripts/ScreenshotNotice.h"
#include "app/GameDriver.h"
#include "app/ProgramKeys.h"
#include "platform/ui.h"
#include "support/ScopedVariable.h"
#include "support/TempDir.h"

namespace {

using engine::Key;
using revstand::ScreenshotNotice;
using testsupport::ReadFile;
using testsupport::ScopedVariable;
using testsupport::TempDir;

class ScreenshotNoticeTest : public ::testing::Test {
protected:
    // The title screen, with the pictures folder in the home folder unless `pictures` names one.
    void StartTitle(const char* pictures = nullptr) {
        driver.reset();
        pictures_.reset();
        home_.reset();
        revstand::ResetRunState();
        home_ = std::make_unique<ScopedVariable>("HOME", home.path().c_str());
        pictures_ = std::make_unique<ScopedVariable>("XDG_PICTURES_DIR", pictures);
        revstand::app::DriverOptions o;
        o.scene = "intro";
        o.dataDir = data.path().string();
        o.assetDir = REVSTAND_ASSET_DIR;
        o.seed = 5;
        driver = std::make_unique<revstand::app::GameDriver>(o);
        driver->Frames(2);
    }
    void TearDown() override { driver.reset(); }

    static engine::GameObject* Strip() { return engine::FindObject("Canvas/screenshotNotice"); }
    static const engine::Text& StripText() {
        return *Strip()->transform().Find("txtScreenshotNotice")->gameObject().GetComponent<engine::Text>();
    }
    // The shots in the pictures folder, oldest name first.
    std::vector<std::filesystem::path> Shots() const {
        std::vector<std::filesystem::path> shots;
        const std::filesystem::path folder = home.path() / "Pictures" / "Rev Stand";
        if (!std::filesystem::is_directory(folder)) return shots;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) shots.push_back(entry.path());
        std::sort(shots.begin(), shots.end(), [](const auto& a, const auto& b) {
            return a.string().size() != b.string().size() ? a.string().size() < b.string().size() : a < b;
        });
        return shots;
    }

    TempDir home, data;
    std::unique_ptr<revstand::app::GameDriver> driver;

private:
    std::unique_ptr<ScopedVariable> home_, pictures_;
};

TEST_F(ScreenshotNoticeTest, TheStripSaysWhereThePictureWentFadesAwayAndTakesNoTaps) {
    StartTitle();
    ASSERT_EQ(Strip(), nullptr);
    driver->TapKey(Key::F12);
    const std::vector<std::filesystem::path> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    ASSERT_NE(Strip(), nullptr);
    // The title speaks Portuguese until a language is chosen.
    EXPECT_EQ(StripText().text, "Captura de tela salva: ~/Pictures/Rev Stand/" + shots[0].filename().string());
    EXPECT_EQ(StripText().color.a, 1);
    EXPECT_TRUE(driver->engine().log().Contains("screenshot saved to " + shots[0].string()));

    // The privacy button lies under the strip: the tap is the button's.
    driver->Tap("btPolicy");
    ASSERT_EQ(driver->engine().openedUrls().size(), 1u) << "the strip took the tap";

    driver->Wait(ScreenshotNotice::kShowSeconds - ScreenshotNotice::kFadeSeconds / 2);
    ASSERT_NE(Strip(), nullptr);
    EXPECT_GT(StripText().color.a, 0.2f);
    EXPECT_LT(StripText().color.a, 0.8f) << "half way through its fade";
    driver->Wait(ScreenshotNotice::kFadeSeconds);
    EXPECT_EQ(Strip(), nullptr);
}

// The title stands still: every picture of it is the same, whether a strip shows or not.
TEST_F(ScreenshotNoticeTest, NoPictureHoldsAStrip) {
    StartTitle();
    driver->TapKey(Key::F12);
    driver->Wait(0.5);
    driver->Screenshot(data.File("seen.png"));  // what the screen shows meanwhile
    driver->TapKey(Key::F12);
    ASSERT_NE(Strip(), nullptr) << "the second shot is told in its turn";
    const std::vector<std::filesystem::path> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NE(ReadFile(data.File("seen.png")), ReadFile(shots[0].string())) << "the strip shows on the screen";
    EXPECT_EQ(ReadFile(shots[1].string()), ReadFile(shots[0].string()))
        << "the first shot's strip is not in the second";
}

TEST_F(ScreenshotNoticeTest, APictureNotSavedIsToldInThePlayersLanguage) {
    struct Case {
        const char* language;  // the title's button, or none
        const char* told;
    };
    for (const Case c : {Case{nullptr, "Captura de tela não salva: cannot make "},
                         Case{"btLangEn", "Screenshot not saved: cannot make "}}) {
        SCOPED_TRACE(c.told);
        // A file where the pictures folder should be.
        const std::string pictures = home.Write("pictures", "");
        StartTitle(pictures.c_str());
        if (c.language) {
            driver->Tap(c.language);
            driver->Wait(0.5);
        }
        driver->TapKey(Key::F12);
        ASSERT_NE(Strip(), nullptr);
        EXPECT_EQ(StripText().text.rfind(c.told, 0), 0u) << StripText().text;
        EXPECT_NE(StripText().text.find(pictures + "/Rev Stand"), std::string::npos) << StripText().text;
        EXPECT_TRUE(driver->engine().log().Contains("error: the screenshot could not be saved: cannot make "));
    }
}

TEST(PathAsShown, TheHomeFolderIsATilde) {
    const struct {
        const char* path;
        const char* home;
        const char* shown;
    } cases[] = {
        {"/home/ana/Pictures/Rev Stand/a.png", "/home/ana", "~/Pictures/Rev Stand/a.png"},
        {"/home/ana/Imagens/a.png", "/home/ana/", "~/Imagens/a.png"},
        {"/home/ana", "/home/ana", "~"},
        {"/home/anabel/Pictures/a.png", "/home/ana", "/home/anabel/Pictures/a.png"},
        {"/srv/shots/a.png", "/home/ana", "/srv/shots/a.png"},
        {"/home/ana/a.png", "", "/home/ana/a.png"},
        {"/home/ana/a.png", "/", "/home/ana/a.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(revstand::app::PathAsShown(c.path, c.home), c.shown) << c.path << " " << c.home;
}

}  // namespace
