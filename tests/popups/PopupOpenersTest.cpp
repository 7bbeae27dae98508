// Where the popups open: the title's credits, link and hidden code buttons, the garage's gift
// button and the stand's gift-reward button; what they show in either language, and the pages
// the link popups open.
#include <algorithm>

#include "Assets/Scripts/AdmobManager.h"
#include "Assets/Scripts/GameSettings.h"
#include "PopupFixture.h"

namespace popuptest {
namespace {

// Opens popups mostly by the buttons a player taps, then reads their texts, their buttons and the
// addresses the engine has opened. Tests in both languages start the scene, switch the language
// and only then open the popup. Where the cause lies outside the game, as with an earned reward or
// a network that does not answer, the test sets the state or calls PopupManager itself. Two tests
// on the stand look at what an open popup lies over and at what is left in it after the reward.
TEST_F(PopupTest, TheCreditsOpenFromTheTitleInEitherLanguageAndClose) {
    for (const int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        ResetRunState();
        StartIn("intro");
        // Has to follow the start, since it writes to the Settings object of the running scene.
        UseLanguage(lang);
        driver->Tap("btCredits");
        driver->Frames(1);
        ASSERT_NE(FindObject("Canvas/popupCredits"), nullptr);
        EXPECT_EQ(ShownText("popupCredits/txt"), Translate::GetTranslation("txtCredits"));
        EXPECT_EQ(ShownText("popupCredits/txtTitle"), lang == 0 ? "Credits and More" : "Créditos e Mais");
        EXPECT_FALSE(Reaches("btLangEn")) << "the dim layer takes the taps meant for the title";
        driver->Tap("btLangEn");
        // This button leads to the garage when it is reached, so staying on the title shows that
        // the tap was stopped.
        EXPECT_EQ(driver->engine().activeScene(), "intro");

        driver->Tap("popupCredits/btClose");
        driver->Frames(1);
        EXPECT_EQ(FindObject("Canvas/popupCredits"), nullptr);
        EXPECT_TRUE(Reaches("btLangEn"));
        driver.reset();
    }
}

// Each link button opens its popup; the popup's button opens the page for the language of the
// moment of the tap.
TEST_F(PopupTest, EachLinkOpensItsPageInEachLanguage) {
    StartIn("intro");
    // Only the tail of the address: it is added to the website pages and to none of the others.
    const std::string website = "?ref=" + App::Setting(settings::kCampaignTag);
    struct Case {
        const char* button;
        const char* key;
        std::string english, portuguese;
    };
    // YouTube, Google Play and Instagram have one page for both languages; Facebook and the
    // website have one for each. The checks after the loop pick those two by index, so the order
    // of the rows matters.
    const Case cases[] = {
        {"btLinkYoutube", "txtYoutube", App::Setting(settings::kYoutube), App::Setting(settings::kYoutube)},
        {"btLinkGoogleplay", "txtGoogleplay", App::Setting(settings::kGooglePlay), App::Setting(settings::kGooglePlay)},
        {"btLinkInstagram", "txtInstagram", App::Setting(settings::kInstagram), App::Setting(settings::kInstagram)},
        {"btLinkFacebook", "txtFacebook", App::Setting(settings::kFacebookEn), App::Setting(settings::kFacebookPt)},
        {"btLinkWebsite", "txtWebsite", App::Setting(settings::kWebsiteEn) + website,
         App::Setting(settings::kWebsitePt) + website},
    };
    for (const Case& c : cases) {
        for (const int lang : {0, 1}) {
            SCOPED_TRACE(std::string(c.button) + " lang " + std::to_string(lang));
            UseLanguage(lang);
            driver->Tap(c.button);
            driver->Frames(1);
            EXPECT_EQ(ShownText("popupLink/txt"), Translate::GetTranslation(c.key));
            driver->Tap("popupLink/btLink");
            // back() on an empty vector is undefined, so the test stops here if nothing was
            // opened.
            ASSERT_FALSE(Opened().empty());
            EXPECT_EQ(Opened().back(), lang == 0 ? c.english : c.portuguese);
            driver->Tap("popupLink/btClose");
            driver->Frames(1);
            EXPECT_EQ(FindObject("Canvas/popupLink"), nullptr);
        }
    }
    // Five buttons in two languages: each tap on btLink opened one page, and nothing else opened
    // any.
    EXPECT_EQ(Opened().size(), 10u);
    // If both settings held the same address, the loop would pass whichever language the popup
    // went by.
    EXPECT_NE(cases[3].english, cases[3].portuguese);
    EXPECT_NE(cases[4].english, cases[4].portuguese);
}

TEST_F(PopupTest, AnUnknownSubjectOpensTheChannelAndKeepsTheTemplatesText) {
    StartIn("intro");
    UseLanguage(0);
    Popups().CreatePopupLink("tiktok");
    driver->Frames(1);
    // The id is still the one the template carries, so the text and the page it opens both belong
    // to the channel.
    EXPECT_EQ(FindObject("popupLink/txt")->GetComponent<Translate>()->id, "txtYoutube");
    driver->Tap("popupLink/btLink");
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], App::Setting(settings::kYoutube));
}

TEST_F(PopupTest, EveryFifthTapOnTheTitleOpensTheCodePopupWithoutTheChannelButton) {
    StartIn("intro");
    for (int i = 0; i < 4; ++i) driver->Tap("btSecret");
    EXPECT_EQ(FindObject("Canvas/popupSecret"), nullptr) << "four taps open nothing";
    driver->Tap("btSecret");
    GameObject* first = FindObject("Canvas/popupSecret");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(FindObject("popupSecret/btYoutube")) << "hidden in the secret popup";
    for (const char* part : {"inputCode", "btOk", "btCancel", "txtMsg"}) EXPECT_NE(FindObject(part), nullptr) << part;
    EXPECT_FALSE(Reaches("btSecret"));

    // The open popup covers btSecret, and ClosePopup leaves this kind alone, so it is closed by
    // its own method before the tapping goes on.
    Popups().ClosePopupSecret();
    driver->Frames(1);
    // Taps six to ten: the popup comes at every fifth tap, not just at the first five.
    for (int i = 0; i < 5; ++i) driver->Tap("btSecret");
    EXPECT_NE(FindObject("Canvas/popupSecret"), nullptr) << "the tenth tap opens another";
}

TEST_F(PopupTest, TheGiftButtonOpensTheCodePopupWithTheChannelButton) {
    StartGarage();  // Portuguese, as every start is
    driver->Tap("btGift");
    ASSERT_NE(FindObject("Canvas/popupSecret"), nullptr);
    // The same popup as on the title, but here the channel button is on show, and it opens the
    // page without a link popup in between.
    ASSERT_NE(FindObject("popupSecret/btYoutube"), nullptr);
    driver->Tap("popupSecret/btYoutube");
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], App::Setting(settings::kYoutube));
}

TEST_F(PopupTest, TheGiftRewardButtonOpensTheWatchPopup) {
    for (const int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        ResetRunState();
        StartIn("Throttle");
        UseLanguage(lang);
        // Switched on by hand, so the test does not depend on what brings the button up in play.
        FindObject("SceneControl")->GetComponent<SceneControl>()->btGiftReward->SetActive(true);
        driver->Tap("btGiftReward");
        driver->Frames(1);
        ASSERT_NE(FindObject("Canvas/popupWatchAd"), nullptr);
        EXPECT_EQ(ShownText("popupWatchAd/txt"), Translate::GetTranslation("txtRewarded"));
        EXPECT_EQ(ShownText("popupWatchAd/btWatchAd/Text"), lang == 0 ? "WATCH" : "ASSISTIR");
        EXPECT_FALSE(Reaches("btAccelerate"));

        // Cleared once the popup is open: the answer has to come from the flag at the time of the
        // tap, not at the opening.
        AdmobManager::rewardedLoaded = false;  // as when the network has not answered
        driver->Tap("popupWatchAd/btWatchAd");
        EXPECT_EQ(ShownText("popupWatchAd/txt"), lang == 0 ? "INTERNET NOT FOUND" : "INTERNET NÃO ENCONTRADA");
        EXPECT_NE(FindObject("popupWatchAd/btWatchAd"), nullptr) << "the popup stays for another try";
        EXPECT_NE(FindObject("popupWatchAd/btClose"), nullptr);
        driver.reset();
    }
}

TEST_F(PopupTest, TheBonusTextsOfARevStayUnderAnOpenPopup) {
    StartIn("Throttle");
    driver->KeyDown(Key::W);  // held from before the popup, the throttle revs on behind it
    driver->Frames(1);
    Popups().CreatePopupWatchAd();
    driver->Wait(2);
    driver->KeyUp(Key::W);
    // Taken after the rev, because texts added to the canvas could invalidate iterators from
    // before. A child's place in the list stands for its depth: an earlier one lies under a later
    // one.
    const auto& children = FindObject("Canvas")->children();
    const auto popupAt = std::find(children.begin(), children.end(), FindObject("Canvas/popupWatchAd"));
    ASSERT_NE(popupAt, children.end());
    int copies = 0;
    for (auto it = children.begin(); it != children.end(); ++it) {
        if ((*it)->name != "txtAnimated") continue;
        ++copies;
        EXPECT_LT(it, popupAt) << "a bonus text over the popup";
    }
    // Without at least one bonus text, the loop would have compared nothing and still passed.
    EXPECT_GT(copies, 0);
    // A missing txtBonus fails here too, since find then gives end(), which is not before the
    // popup.
    EXPECT_LT(std::find(children.begin(), children.end(), FindObject("Canvas/txtBonus")), popupAt);
}

TEST_F(PopupTest, AnEarnedRewardLeavesTheWatchPopupWithoutButtonsUntilItCloses) {
    StartIn("Throttle");
    UseLanguage(0);
    Popups().CreatePopupWatchAd();
    driver->Frames(1);
    // Stands in for the advert's answer; true is the case where the reward was earned.
    Popups().UpdatePopupWatchAd(true);
    driver->Frames(1);
    EXPECT_EQ(ShownText("popupWatchAd/txt"), "YOU GOT $250!");
    EXPECT_EQ(FindObject("popupWatchAd/btWatchAd"), nullptr);
    EXPECT_EQ(FindObject("popupWatchAd/btClose"), nullptr);
    // The button that offers the video goes as well, so the same offer cannot be opened again from
    // it.
    EXPECT_EQ(FindObject("Canvas/btGiftReward"), nullptr);
    EXPECT_EQ(Played("money"), 1);
    // With both buttons gone the popup has none of its own to close it, so it is closed by code.
    Popups().ClosePopup();
    driver->Frames(1);
    EXPECT_EQ(FindObject("Canvas/popupWatchAd"), nullptr);
}

}  // namespace
}  // namespace popuptest
