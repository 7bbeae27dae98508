// The garage played with a gamepad: the shoulders page as Left and Right do, a frame shows the card
// in focus from the first d-pad press and moves over the page and across its edges, follows the
// page when it turns, south buys and then chooses the framed card, and east goes back.
#include <string>

#include "Assets/Scripts/GarageFocus.h"
#include "GarageFixture.h"
#include "app/HeadlessScript.h"

namespace garagetest {
namespace {

class GamepadGarageTest : public GarageTest {
protected:
    void Script(const std::string& text) { revstand::app::HeadlessScript::Parse(text, "pad.txt").Run(*driver); }
    int Focused() { return FindObjectOfType<GarageFocus>()->focused; }
    bool Framed(int position) { return Part(position, "padFocus")->activeSelf(); }
    // The cards that show the frame; exactly one once the pad has been used.
    int FramedCount() {
        int framed = 0;
        for (int p = 1; p <= BikesManager::allBikes; ++p) framed += Framed(p) ? 1 : 0;
        return framed;
    }
};

TEST_F(GamepadGarageTest, TheShouldersPageByOneAndStopAtTheEnds) {
    StartGarage();
    driver->Wait(0.5);
    Script("pad lb\nwait 0.3\n");
    EXPECT_EQ(PageSwiper::currentPage, 1);
    for (int page = 2; page <= 5; ++page) {
        Script("pad rb\nwait 0.3\n");
        EXPECT_EQ(PageSwiper::currentPage, page);
        EXPECT_FLOAT_EQ(StripX(), RestX(page));
    }
    Script("pad rb\nwait 0.3\npad lb\nwait 0.3\n");
    EXPECT_EQ(PageSwiper::currentPage, 4);
    EXPECT_EQ(FramedCount(), 0) << "paging alone shows no frame";
}

TEST_F(GamepadGarageTest, TheFrameShowsOnTheFirstPressAndMovesOverThePageAndAcrossItsEdges) {
    StartGarage();
    driver->Wait(0.5);
    ASSERT_EQ(FramedCount(), 0) << "no frame before the pad is used";
    Script("pad down\n");
    EXPECT_EQ(Focused(), 1) << "the first press only shows the frame";
    struct Move {
        const char* button;
        int focused;  // the card framed after it
        int page;
    };
    // Two columns and four rows a page, eight cards: 1 2 / 3 4 / 5 6 / 7 8.
    for (const Move m : {Move{"up", 1, 1}, Move{"left", 1, 1}, Move{"right", 2, 1}, Move{"down", 4, 1},
                         Move{"down", 6, 1}, Move{"down", 8, 1}, Move{"down", 8, 1}, Move{"left", 7, 1},
                         Move{"right", 8, 1}, Move{"right", 15, 2}, Move{"left", 8, 1}}) {
        SCOPED_TRACE(std::string(m.button) + " to " + std::to_string(m.focused));
        Script(std::string("pad ") + m.button + "\nwait 0.3\n");
        EXPECT_EQ(Focused(), m.focused);
        EXPECT_TRUE(Framed(m.focused));
        EXPECT_EQ(FramedCount(), 1);
        EXPECT_EQ(PageSwiper::currentPage, m.page);
    }
}

TEST_F(GamepadGarageTest, TheFrameFollowsThePageTurnedByAShoulderAnArrowOrAnArrowKey) {
    StartGarage();
    driver->Wait(0.5);
    Script("pad down\npad right\npad down\n");  // card 4: the second row's right card
    ASSERT_EQ(Focused(), 4);
    Script("pad rb\nwait 0.3\n");
    EXPECT_EQ(Focused(), 12) << "the same place on page 2";
    driver->TapKey(Key::Right);
    driver->Wait(0.3);
    EXPECT_EQ(Focused(), 20);
    driver->Tap("btPrev");
    driver->Wait(0.3);
    EXPECT_EQ(Focused(), 12);
    EXPECT_EQ(FramedCount(), 1);
}

TEST_F(GamepadGarageTest, SouthBuysTheFramedCardThenChoosesItForTheStand) {
    StartGarage({.bike = 12});  // opens on page 2, whose first card is bike 12 at $2000
    driver->Wait(0.5);
    Script("pad a\n");
    ASSERT_EQ(Focused(), 9) << "the first press frames the page's first card and buys nothing";
    EXPECT_FALSE(CardOf(9).unlocked);
    Script("pad a\nframes 1\n");
    EXPECT_TRUE(CardOf(9).unlocked);
    EXPECT_EQ(DataManager::m, 0);
    EXPECT_EQ(Played("money"), 1);
    Script("pad right\npad a\nframes 1\n");
    EXPECT_FALSE(CardOf(10).unlocked) << "no money left: the price blinks";
    Script("pad left\npad a\nwait 1\n");
    EXPECT_EQ(driver->engine().activeScene(), "Throttle");
    EXPECT_EQ(BikesManager::curBike, 12);
}

TEST_F(GamepadGarageTest, EastGoesBackToTheTitleScreenAsEscapeDoes) {
    StartGarage();
    driver->Wait(0.5);
    Script("pad b\nwait 1\n");
    EXPECT_EQ(driver->engine().activeScene(), "intro");
}

}  // namespace
}  // namespace garagetest
