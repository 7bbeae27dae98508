// Escape, and a phone's back button, which the window hands in as Escape: the popup on top closes
// (the code popup is cancelled), one a press; with none open, the scene's back button's job is
// done; the save-error popup, which stays until the scene is left, takes the key.
#include "Assets/Scripts/Game.h"
#include "PopupFixture.h"

namespace popuptest {
namespace {

// Presses Escape in the title, the garage and the stand, and reads what it did from the object
// tree, the active scene and the engine's quit flag. Popups are opened by a tap or straight
// through PopupManager, which also works where a dim layer would stop the tap. A frame or a short
// wait usually follows a press before its effect is read, with the longer wait where a scene may
// change.
TEST_F(PopupTest, EscapeClosesThePopupOnTopOneAPressAndNothingBehindIt) {
    StartIn("intro");
    driver->Tap("btCredits");
    driver->Tap("btLinkYoutube");  // under the credits' dim layer: the tap does not reach it
    // Shows that the tap was lost, so the link popup that Escape closes later is the one opened by
    // code.
    ASSERT_EQ(FindObject("Canvas/popupLink"), nullptr);
    Popups().CreatePopupLink("youtube");
    driver->Frames(1);
    driver->TapKey(Key::Escape);
    driver->Frames(1);
    EXPECT_EQ(FindObject("Canvas/popupLink"), nullptr) << "the newer popup, on top, goes first";
    ASSERT_NE(FindObject("Canvas/popupCredits"), nullptr);
    driver->TapKey(Key::Escape);
    driver->Frames(1);
    EXPECT_EQ(FindObject("Canvas/popupCredits"), nullptr);
    EXPECT_TRUE(Reaches("btLangEn"));
    EXPECT_EQ(driver->engine().activeScene(), "intro");
}

// Three presses undo three layers in turn: the code popup, the credits, then the garage itself.
TEST_F(PopupTest, InTheGarageEscapeCancelsTheCodePopupThenGoesBackToTheTitle) {
    StartIn("Bikes");
    Popups().CreatePopupCredits();
    Popups().CreatePopupSecret("gift");  // over the credits
    driver->Frames(1);
    driver->TapKey(Key::Escape);
    driver->Frames(1);
    EXPECT_EQ(FindObject("Canvas/popupSecret"), nullptr) << "cancelled, nothing redeemed";
    EXPECT_NE(FindObject("Canvas/popupCredits"), nullptr);
    driver->TapKey(Key::Escape);
    driver->Frames(1);
    EXPECT_EQ(FindObject("Canvas/popupCredits"), nullptr);
    EXPECT_EQ(driver->engine().activeScene(), "Bikes") << "one press, one popup";
    driver->TapKey(Key::Escape);
    driver->Wait(0.2);
    EXPECT_EQ(driver->engine().activeScene(), "intro") << "as the back button does";
}

TEST_F(PopupTest, ThePopupOverTheSaveErrorOneClosesThenTheSaveErrorOneTakesEscape) {
    StartIn("Bikes");
    Popups().CreatePopupHacked();
    Popups().CreatePopupCredits();  // over it
    driver->Frames(1);
    driver->TapKey(Key::Escape);
    driver->Frames(1);
    EXPECT_EQ(FindObject("Canvas/popupCredits"), nullptr);
    // Neither press may close the save-error popup or fall through to the garage's back; the wait
    // gives a scene change, had one begun, time to show.
    for (int i = 0; i < 2; ++i) driver->TapKey(Key::Escape);
    driver->Wait(0.2);
    EXPECT_NE(FindObject("Canvas/popupHacked"), nullptr) << "it stays until the scene is left";
    EXPECT_EQ(driver->engine().activeScene(), "Bikes") << "and the garage's back is not done behind it";
}

// Tries the ways out of the question one after another: Escape and the close button answer no, and
// only btLeave raises the quit flag.
TEST_F(PopupTest, OnTheTitleEscapeAsksBeforeLeavingAndOnlyTheLeaveButtonEndsTheGame) {
    StartIn("intro");
    driver->TapKey(Key::Escape);
    driver->Frames(1);
    ASSERT_NE(FindObject("Canvas/popupQuit"), nullptr) << "the title has no back button: it asks";
    driver->TapKey(Key::Escape);
    driver->Frames(1);
    EXPECT_EQ(FindObject("Canvas/popupQuit"), nullptr) << "a second press is the answer no";
    // Getting to the garage by this tap also shows that the closed question no longer covers the
    // title.
    driver->Tap("btLangEn");
    driver->Wait(0.2);
    ASSERT_EQ(driver->engine().activeScene(), "Bikes");
    driver->TapKey(Key::Escape);
    driver->Wait(0.2);
    ASSERT_EQ(driver->engine().activeScene(), "intro");
    EXPECT_FALSE(driver->engine().quitRequested()) << "going back to the title ends nothing";

    driver->TapKey(Key::Escape);
    driver->Frames(1);
    driver->Tap("popupQuit/btClose");
    EXPECT_FALSE(driver->engine().quitRequested());
    driver->TapKey(Key::Escape);
    driver->Frames(1);
    // English, though a new start is in Portuguese: the earlier tap on btLangEn set the language,
    // and it has lasted through the garage and back.
    EXPECT_EQ(ShownText("Canvas/popupQuit/txt"), "Leave the game?");
    driver->Tap("popupQuit/btLeave");
    EXPECT_TRUE(driver->engine().quitRequested());
}

TEST_F(PopupTest, TheLeaveQuestionsStayButtonClosesItAndTheTitleGoesOnInEitherLanguage) {
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        // Done before each start, so the second language does not inherit what the first round
        // left behind.
        ResetRunState();
        StartIn("intro");
        UseLanguage(lang);
        driver->TapKey(Key::Escape);
        driver->Frames(1);
        ASSERT_NE(FindObject("Canvas/popupQuit/btStay"), nullptr);
        EXPECT_EQ(ShownText("popupQuit/txt"), lang == 0 ? "Leave the game?" : "Sair do jogo?");
        EXPECT_EQ(ShownText("popupQuit/btStay/Text"), lang == 0 ? "STAY" : "FICAR");
        EXPECT_EQ(ShownText("popupQuit/btLeave/Text"), lang == 0 ? "LEAVE" : "SAIR");
        // The popup's dim layer must lie under its own buttons, or it would take this tap too.
        EXPECT_TRUE(Reaches("popupQuit/btStay"));
        driver->Tap("popupQuit/btStay");
        driver->Frames(1);
        EXPECT_EQ(FindObject("Canvas/popupQuit"), nullptr);
        EXPECT_FALSE(driver->engine().quitRequested());
        driver->Tap("btLangEn");  // the title takes taps again
        driver->Wait(0.2);
        EXPECT_EQ(driver->engine().activeScene(), "Bikes");
        EXPECT_FALSE(driver->engine().quitRequested());
        driver.reset();
    }
}

TEST_F(PopupTest, OnTheStandEscapeClosesTheVideoOfferThenBanksAndLeaves) {
    StartIn("Throttle");
    driver->Wait(1.5);
    driver->KeyDown(Key::W);
    driver->Wait(2);
    driver->KeyUp(Key::W);
    driver->Wait(0.5);
    const float bonus = Game::totalBonus;
    // Without a bonus the last check would compare the money with itself and pass even if nothing
    // were banked.
    ASSERT_GT(bonus, 0);
    const float money = DataManager::m;
    Popups().CreatePopupWatchAd();
    driver->Frames(1);
    driver->TapKey(Key::Escape);
    driver->Frames(1);
    EXPECT_EQ(FindObject("Canvas/popupWatchAd"), nullptr);
    // The first press is spent on the popup alone; the stand is left only by the second.
    EXPECT_EQ(driver->engine().activeScene(), "Throttle");
    driver->TapKey(Key::Escape);
    driver->Wait(0.2);
    EXPECT_EQ(driver->engine().activeScene(), "Bikes");
    // The exact sum shows that the bonus is added once and that closing the video offer paid
    // nothing: with 100 in hand and a bonus of 40, it must be 140.
    EXPECT_FLOAT_EQ(DataManager::m, money + bonus) << "the bonus is banked as the back button banks it";
}

}  // namespace
}  // namespace popuptest
