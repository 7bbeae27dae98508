// A popup has the keys: its dialog's own (typing, Escape) and none of the game's, so the screen
// behind it neither pages, revs nor pops; the program's own keys (R among them) work everywhere.
#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/PageSwiper.h"
#include "PopupFixture.h"

namespace popuptest {
namespace {

// Presses keys while a popup is open and watches what they would change: the garage's page, the
// bike's accelerating flag, the number of pop sounds and the active scene. The garage test presses
// the same key again once the popup is closed, which shows that the key works and that the popup
// was what held it back.
TEST_F(PopupTest, NoPageKeyReachesTheGarageBehindAPopupUntilItCloses) {
    struct Case {
        const char* popup;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*open)(PopupManager&);
    };
    const Case cases[] = {
        {"the code popup", [](PopupManager& p) { p.CreatePopupSecret("gift"); }},
        {"the credits", [](PopupManager& p) { p.CreatePopupCredits(); }},
    };
    for (const Case& c : cases) {
        StartIn("Bikes");
        ASSERT_EQ(PageSwiper::currentPage, 1);
        c.open(Popups());
        driver->Frames(1);
        for (Key key : {Key::Right, Key::PadRightShoulder}) {
            driver->TapKey(key);
            driver->Wait(0.3);
            EXPECT_EQ(PageSwiper::currentPage, 1) << c.popup << ": the page turned behind it";
        }
        driver->TapKey(Key::Escape);
        driver->Frames(1);
        // Two checks, because current() stays null for the code popup even while it is open; it
        // speaks only for the credits.
        ASSERT_EQ(FindObject("Canvas/popupSecret"), nullptr) << c.popup;
        ASSERT_EQ(Popups().current(), nullptr) << c.popup;
        driver->TapKey(Key::Right);
        driver->Wait(0.3);
        EXPECT_EQ(PageSwiper::currentPage, 2) << c.popup << ": the keys are the garage's again";
        driver.reset();
    }
}

TEST_F(PopupTest, BehindAPopupOnTheStandTheThrottleAndThePopKeysDoNothingButLettingGoDoes) {
    StartIn("Throttle");
    driver->Wait(1);
    const Bike* bike = FindObjectOfType<Bike>();
    ASSERT_NE(bike, nullptr);
    driver->KeyDown(Key::W);  // revving when the popup opens: the flame button is up
    driver->Wait(1);
    Popups().CreatePopupWatchAd();
    driver->Frames(1);
    // The pop button has to be up, or the pop key would do nothing even without a popup and the
    // count below would prove nothing.
    ASSERT_TRUE(FindObject("btPipoco")) << "the engine turns";
    const int pops = Played("pipoco2");
    driver->TapKey(Key::PadX);
    driver->Frames(2);
    EXPECT_EQ(Played("pipoco2"), pops) << "popped behind the popup";
    // The release must get through: if the popup swallowed it, the bike would go on accelerating
    // with no key held.
    driver->KeyUp(Key::W);
    driver->Frames(2);
    EXPECT_FALSE(bike->accelerating) << "a throttle held from before is let go as ever";
    for (Key key : {Key::W, Key::Up, Key::PadA}) {
        driver->KeyDown(key);
        driver->Wait(0.5);
        EXPECT_FALSE(bike->accelerating) << "revved behind the popup";
        driver->KeyUp(key);
    }
}

TEST_F(PopupTest, TheGoToTheStandKeyWorksOverAPopup) {
    StartIn("Bikes");
    Popups().CreatePopupCredits();
    driver->Frames(1);
    driver->TapKey(Key::R);
    driver->Wait(0.2);
    EXPECT_EQ(driver->engine().activeScene(), "Throttle");
}

}  // namespace
}  // namespace popuptest
