// How popups close: each close button its own popup, ClosePopup the newest one left, a second
// ClosePopup nothing; the save-error popup over everything until the scene is left; and the
// generic popup, which only code opens and shows.
#include "Assets/Scripts/AudioManager.h"
#include "Assets/Scripts/SceneControl.h"
#include "PopupFixture.h"

namespace popuptest {
namespace {

// Opens popups through PopupManager, closes them by button, by ClosePopup or by changing the
// scene, and reads from the canvas which are left. Reaches adds whether a tap would arrive at a
// widget or be caught by something above it, so a popup can be checked as covered and not just as
// present. Object pointers kept from before a scene change tell a popup or scene that was made
// anew from one that stayed.
TEST_F(PopupTest, TwoPopupsOpenAtOnceCanBothBeClosed) {
    StartIn("intro");
    // By their own close buttons, the older one first: it closes itself, not the newer one.
    Popups().CreatePopupCredits();
    Popups().CreatePopupLink("youtube");
    driver->Frames(1);
    EXPECT_FALSE(Reaches("popupCredits/btClose")) << "the newer popup lies over the older one";
    // The handler is called directly because a tap at this place would land on the newer popup;
    // this is how the older one can go first.
    ButtonOfPath("popupCredits/btClose").onClick.Invoke();
    driver->Frames(1);
    EXPECT_EQ(FindObject("Canvas/popupCredits"), nullptr);
    ASSERT_NE(FindObject("Canvas/popupLink"), nullptr);
    driver->Tap("popupLink/btClose");
    driver->Frames(1);
    EXPECT_EQ(FindObject("Canvas/popupLink"), nullptr);

    // By code: each ClosePopup takes the newest that is left.
    Popups().CreatePopupCredits();
    Popups().CreatePopupWatchAd();
    driver->Frames(1);
    Popups().ClosePopup();
    driver->Frames(1);
    EXPECT_EQ(FindObject("Canvas/popupWatchAd"), nullptr);
    // With the newer popup gone, the older one can be tapped again.
    EXPECT_TRUE(Reaches("popupCredits/btClose"));
    Popups().ClosePopup();
    driver->Frames(1);
    EXPECT_EQ(FindObject("Canvas/popupCredits"), nullptr);
    EXPECT_TRUE(Reaches("btLangEn"));
}

TEST_F(PopupTest, ASecondClosePopupDoesNothing) {
    StartIn("intro");
    Popups().CreatePopupSecret("secret");
    Popups().CreatePopupCredits();
    driver->Frames(1);
    Popups().ClosePopup();
    driver->Frames(1);
    // Counted after a frame, so the credits just closed are no longer among the children and any
    // later drop would come from the second call.
    const std::size_t canvasChildren = FindObject("Canvas")->children().size();
    Popups().ClosePopup();
    driver->Frames(1);
    EXPECT_EQ(FindObject("Canvas")->children().size(), canvasChildren);
    EXPECT_NE(FindObject("Canvas/popupSecret"), nullptr) << "the code popup has its own closing";
    // The manager's current popup does not include the code popup: it is null here although that
    // one is still open.
    EXPECT_EQ(Popups().current(), nullptr);
}

TEST_F(PopupTest, ARefusedSaveShowsTheSaveErrorOverAnOpenPopupUntilTheSceneIsLeft) {
    for (const int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        ResetRunState();
        StartGarage();
        UseLanguage(lang);
        Popups().CreatePopupCredits();
        driver->Frames(1);
        DataManager::m = 999999;  // money changed behind the game's back
        // This save is the one refused, and the refusal brings up the popup.
        DataManager::SaveGame(false);
        driver->Frames(1);
        // Kept to tell this very popup from another of the same name later on.
        GameObject* hacked = FindObject("Canvas/popupHacked");
        ASSERT_NE(hacked, nullptr);
        EXPECT_EQ(ShownText("popupHacked/txt"), Translate::GetTranslation("txtWasHacked"));
        // The check above only ties the popup to the text table; the words themselves catch a
        // wrong entry in it.
        EXPECT_EQ(ShownText("popupHacked/txt"), lang == 0 ? "ERROR ON SAVING.\nPLEASE RESTART THE GAME."
                                                          : "ERRO AO SALVAR.\nPOR FAVOR, REINICIE O JOGO.");
        EXPECT_FALSE(Reaches("popupCredits/btClose")) << "nothing behind it can be tapped";
        EXPECT_FALSE(Reaches("btBack"));
        driver->Tap("popupCredits/btClose");
        // Five seconds, to show that the popup does not go away by itself either.
        driver->Wait(5);
        EXPECT_EQ(FindObject("Canvas/popupHacked"), hacked) << "it offers no way on";
        Popups().ClosePopup();
        driver->Frames(1);
        EXPECT_EQ(FindObject("Canvas/popupHacked"), hacked);

        SceneControl::GoToScene("intro");
        driver->Wait(0.2);
        ASSERT_EQ(driver->engine().activeScene(), "intro");
        EXPECT_NE(FindObject("Canvas/popupHacked"), nullptr) << "every scene start tells it again";
        // A different object: the popup was made again for the new scene, not carried over.
        EXPECT_NE(FindObject("Canvas/popupHacked"), hacked);
        driver.reset();
    }
}

TEST_F(PopupTest, TheGenericPopupShowsItsContentOnlyWhenCodeAsksAndRestartsTheStand) {
    StartIn("Throttle");
    Popups().CreatePopup("anything");
    driver->Frames(1);
    ASSERT_NE(FindObject("Canvas/popup"), nullptr);
    EXPECT_EQ(FindObject("popup/content"), nullptr) << "hidden until code shows it";
    EXPECT_EQ(FindObject("popup")->transform().Find("btClose"), nullptr);
    // The stand is already covered while the content is still hidden.
    EXPECT_FALSE(Reaches("btAccelerate"));

    Popups().ShowPopupContent();
    driver->Frames(1);
    ASSERT_NE(FindObject("popup/content/btRestart"), nullptr);
    const GameObject* before = FindObject("SceneControl");
    driver->Tap("popup/content/btRestart");
    driver->Wait(0.2);
    EXPECT_EQ(driver->engine().activeScene(), "Throttle");
    EXPECT_NE(FindObject("SceneControl"), before) << "the stand was loaded again";
    // The reload leaves no popup behind, so the restart needs no closing of its own.
    EXPECT_EQ(FindObject("Canvas/popup"), nullptr);
}

}  // namespace
}  // namespace popuptest
