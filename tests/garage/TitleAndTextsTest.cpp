// The title screen and the text table: the version, the policy link, the language buttons that
// open the garage in their language, and the table's rules for rebuilding and replacing.
#include "Assets/Scripts/Settings.h"
#include "GarageFixture.h"

namespace garagetest {
namespace {

// Lang() follows the Settings pointer without a check, so a test may call it only while a scene
// that holds a Settings object is running.
class TitleTest : public GarageTest {
protected:
    void StartTitle() {
        Start({.scene = "intro"});
        driver->Frames(2);
    }
    int Lang() const { return FindObjectOfType<Settings>()->lang; }
};

TEST_F(TitleTest, TheTitleShowsTheVersionAndOpensThePrivacyPolicy) {
    StartTitle();
    EXPECT_EQ(TextOf(Object("txtVersion")), "v " + App::version());
    EXPECT_FALSE(App::version().empty());
    driver->Tap("btPolicy");
    ASSERT_EQ(driver->engine().openedUrls().size(), 1u);
    EXPECT_EQ(driver->engine().openedUrls()[0], App::Setting("links.privacyPolicy"));
    // Opening the link is not a scene switch: the title stays on show behind it.
    EXPECT_EQ(driver->engine().activeScene(), "intro");
}

TEST_F(TitleTest, EachLanguageButtonOpensTheGarageInItsLanguage) {
    struct Case {
        const char* button;
        int lang;
        const char* buy;
        const char* notice;
    };
    // Both rows expect the same price, 1000, so only the wording and the language number (0
    // English, 1 Portuguese) tell them apart.
    for (const Case c : {Case{"btLangEn", 0, "BUY FOR $ 1000", "New bikes are coming soon."},
                         Case{"btLangPt", 1, "COMPRAR POR $ 1000", "Novas motos estão chegando em breve."}}) {
        SCOPED_TRACE(c.button);
        ResetRunState();
        StartTitle();
        ChooseLanguage(c.button);
        driver->Frames(2);
        EXPECT_EQ(Lang(), c.lang);
        EXPECT_EQ(TextOf(Part(1, "btBuy/txtBuy")), c.buy);
        EXPECT_EQ(Translate::dic.at("notice"), c.notice);
        // The game goes before the next round's ResetRunState(), so the shared run state is never
        // reset under a running driver.
        driver.reset();
    }
}

TEST_F(TitleTest, ALanguageSwitchRebuildsTheTableAndASecondBuildAddsNothing) {
    StartTitle();
    EXPECT_EQ(Translate::dic.at("back"), "VOLTAR") << "Portuguese until English is chosen";
    // A copy, not a reference: SetDic() works on the shared table, and a reference would compare
    // that table with itself.
    const auto before = Translate::dic;
    Translate::SetDic();
    EXPECT_EQ(Translate::dic, before);
    EXPECT_EQ(Translate::dic.size(), 39u);  // 36 listed texts and 3 composed ones

    ChooseLanguage("btLangEn");
    // The same 39 after the switch shows that the English texts took over the Portuguese entries'
    // keys instead of joining them.
    EXPECT_EQ(Translate::dic.size(), 39u);
    EXPECT_EQ(Translate::dic.at("back"), "BACK");
    EXPECT_EQ(Translate::dic.at("txtWebsite"),
              "Visit " + App::Setting("hosts.websiteEn") + " and play hundreds of free games.");
}

TEST_F(TitleTest, TheComposedTextsAndTheRewardPlaceholder) {
    StartTitle();
    ChooseLanguage("btLangEn");
    EXPECT_EQ(Translate::dic.at("txtCredits"),
              "GRAPHICS & PROGRAMMING\nMorvessa\n\nTHANKS\nYou: for playing this game.\nGod: for being so great "
              "and good.\n\n" +
                  Translate::dic.at("txtSolvane"));
    // Only the quotation marks and the signature are fixed here, so the quoted words may change
    // without breaking the test.
    EXPECT_EQ(Translate::dic.at("txtSolvane").front(), '"');
    EXPECT_TRUE(Translate::dic.at("txtSolvane").ends_with("\" Solvane"));
    // This text comes back with its amount in place, while the daily reward's keeps {$} for its
    // caller to fill.
    EXPECT_EQ(Translate::GetTranslation("gotReward"), "YOU GOT $250!");
    EXPECT_EQ(Translate::GetTranslation("txtDailyReward"),
              "$$$ DAILY REWARD $$$\nPlay every day and earn free money!\nToday you earn ${$}!")
        << "{$} is the daily reward's own placeholder";
    // A key the table lacks comes back as its own text.
    EXPECT_EQ(Translate::GetTranslation("noSuchKey"), "noSuchKey");
}

TEST_F(TitleTest, TheGaragesBackButtonLeadsToTheTitle) {
    StartTitle();
    ChooseLanguage("btLangEn");
    driver->Tap("btBack");
    driver->Wait(0.2);
    EXPECT_EQ(driver->engine().activeScene(), "intro");
    // The title begins in Portuguese, so English's 0 here can only come from the button tapped
    // before the garage, kept through both scene switches.
    EXPECT_EQ(Lang(), 0) << "the language stays chosen";
}

TEST_F(TitleTest, TheRestartKeyWorksFromTheTitleAndTheGarage) {
    // The second round starts straight in the garage, without passing the title, so the key must
    // work there on its own.
    for (const char* scene : {"intro", "Bikes"}) {
        SCOPED_TRACE(scene);
        ResetRunState();
        Start({.scene = scene});
        driver->Frames(2);
        driver->TapKey(Key::R);
        driver->Wait(0.5);
        EXPECT_EQ(driver->engine().activeScene(), "Throttle");
        driver.reset();
    }
}

}  // namespace
}  // namespace garagetest
