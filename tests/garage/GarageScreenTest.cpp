// The garage screen: what a first start shows, the slide to the chosen bike's page, the dimmed
// page buttons and the notice at the ends, the money, and the layout and backdrop on other screen
// shapes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "GarageFixture.h"
#include "support/Picture.h"

namespace garagetest {
namespace {

TEST_F(GarageTest, AFirstStartShowsPageOneWithEveryBikeLockedAndTheStartingMoney) {
    StartGarage();
    driver->Wait(1);
    EXPECT_EQ(PageSwiper::currentPage, 1);
    EXPECT_FLOAT_EQ(StripX(), RestX(1)) << "no slide";
    EXPECT_EQ(AlphaOf(Object("btPrev")), 0.5f);
    EXPECT_EQ(AlphaOf(Object("btNext")), 1);
    EXPECT_EQ(Object("txtNotice"), nullptr) << "hidden";
    EXPECT_EQ(TextOf(Object("Canvas/txtMoney")), "$2000");
    ASSERT_EQ(DataManager::dicBikes.size(), 40u);
    for (int position = 1; position <= 40; ++position) {
        SCOPED_TRACE(position);
        const BtBike& card = CardOf(position);
        EXPECT_FALSE(card.unlocked);
        EXPECT_EQ(*DataManager::dicBikes.Find("bike" + std::to_string(card.bike) + "_unlocked"), "0");
        ASSERT_NE(Part(position, "imgLock"), nullptr);
        EXPECT_EQ(TextOf(Part(position, "btBuy/txtBuy")),
                  "COMPRAR POR $ " + FloatToText(BikesManager::GetBikePrice(card.bike)));
        EXPECT_EQ(TextOf(Part(position, "txtBikeName")), BikesManager::SetBikeName(card.bike));
        // The go button waits far above, outside the card, which clips it away.
        const Rect go = ScreenRectOf(Part(position, "btGo")), own = ScreenRectOf(Card(position));
        EXPECT_GT(go.y, own.y + own.height);
    }
    // Only a click on a visible widget reaches it: the first card's go button cannot be hit.
    driver->Tap("btBike1/btGo");
    EXPECT_EQ(driver->engine().activeScene(), "Bikes");
}

TEST_F(GarageTest, TheStripSlidesToTheChosenBikesPageAFifthOfASecondAfterTheStart) {
    struct Case {
        int bike, page;
    };
    for (const Case c : {Case{6, 1}, Case{12, 2}, Case{40, 5}}) {
        SCOPED_TRACE(c.bike);
        ResetRunState();
        StartGarage({.bike = c.bike});
        EXPECT_EQ(PageSwiper::currentPage, c.page) << "named at once, before the slide";
        EXPECT_EQ(BikesManager::bikeOrdened, BikesManager::GetBikeOrdened(c.bike));
        // The set-up frame plus 0.2 s: the slide has not begun yet.
        driver->Frames(9);
        EXPECT_FLOAT_EQ(StripX(), RestX(1));
        driver->Frames(2);
        if (c.page == 1) EXPECT_FLOAT_EQ(StripX(), RestX(1));
        else EXPECT_LT(StripX(), RestX(1)) << "sliding";
        driver->Wait(0.3);
        EXPECT_FLOAT_EQ(StripX(), RestX(c.page));
        EXPECT_EQ(AlphaOf(Object("btNext")), c.page == 5 ? 0.5f : 1);
        EXPECT_EQ(AlphaOf(Object("btPrev")), c.page == 1 ? 0.5f : 1);
        driver.reset();
    }
}

TEST_F(GarageTest, TheNoticeComesHalfASecondAfterReachingTheLastPageAndGoesWhenLeavingIt) {
    StartGarage({.bike = 33});  // page 5
    driver->Wait(0.2);          // the slide begins: the notice is half a second away
    driver->Wait(0.45);
    EXPECT_EQ(Object("txtNotice"), nullptr);
    driver->Wait(0.1);
    ASSERT_NE(Object("txtNotice"), nullptr);
    EXPECT_EQ(TextOf(Object("txtNotice")), "Novas motos estão chegando em breve.");

    driver->TapKey(Key::Left);
    EXPECT_EQ(Object("txtNotice"), nullptr) << "hidden at once on page 4";
    // Back to the last page and off it again within the half second: it never comes up on page 4.
    driver->TapKey(Key::Right);
    driver->Wait(0.2);
    driver->TapKey(Key::Left);
    driver->Wait(1);
    EXPECT_EQ(PageSwiper::currentPage, 4);
    EXPECT_EQ(Object("txtNotice"), nullptr);
}

// The notice waits hidden from the start; it is never in the wrong language, hidden or shown.
TEST_F(GarageTest, TheNoticeIsInTheGamesLanguageWhileHiddenAndFromTheFrameItFirstShows) {
    const struct {
        const char* scene;
        const char* languageButton;
        const char* notice;
    } cases[] = {
        {"Bikes", nullptr, "Novas motos estão chegando em breve."},  // a new start is in Portuguese
        {"intro", "btLangPt", "Novas motos estão chegando em breve."},
        {"intro", "btLangEn", "New bikes are coming soon."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.languageButton ? std::string(" ") + c.languageButton : ""));
        ResetRunState();
        Start({.scene = c.scene, .bike = 33});  // page 5, where the notice comes up
        driver->Frames(1);
        if (c.languageButton) ChooseLanguage(c.languageButton);
        driver->Frames(1);
        const GameObject* notice = FindObjectOfType<BikesManager>()->txtNotice.get();
        ASSERT_NE(notice, nullptr);
        ASSERT_FALSE(notice->activeSelf());
        EXPECT_EQ(TextOf(notice), c.notice) << "hidden";
        int frames = 0;
        for (; !notice->activeSelf() && frames < 60; ++frames) driver->Frames(1);
        ASSERT_TRUE(notice->activeSelf()) << "shown within a second on the last page";
        EXPECT_EQ(TextOf(notice), c.notice) << "as drawn on the frame it first shows";
        driver.reset();
    }
}

// A screen at least twice as tall as wide is a tall one; a landscape window, however wide, is not.
TEST_F(GarageTest, ATallScreenGivesEveryPageTheTallMargins) {
    struct Screen {
        int width, height;
        float side, top;
    };
    for (const Screen s : {Screen{540, 960, 30, 128}, Screen{540, 1170, 30, 150}, Screen{720, 1440, 30, 150},
                           Screen{1280, 720, 30, 128}, Screen{1170, 540, 30, 128}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        ResetRunState();
        StartGarage({.width = s.width, .height = s.height});
        for (int page = 1; page <= 5; ++page) {
            const auto* grid =
                Object("Canvas/levelHolder/page" + std::to_string(page))->GetComponent<GridLayoutGroup>();
            EXPECT_EQ(grid->padding.left, s.side);
            EXPECT_EQ(grid->padding.top, s.top);
            EXPECT_EQ(grid->padding.bottom, s.top);
        }
        // The first row starts the top margin below the screen's top edge.
        const float scale = std::min(static_cast<float>(s.width) / 720, static_cast<float>(s.height) / 1280);
        const Rect first = ScreenRectOf(Card(1));
        EXPECT_NEAR(static_cast<float>(s.height) - (first.y + first.height), s.top * scale, 0.01f);
        driver.reset();
    }
}

// The largest step in any colour channel between two pixels (0xRRGGBBAA).
int ColourStep(std::uint32_t a, std::uint32_t b) {
    int step = 0;
    for (int shift = 8; shift <= 24; shift += 8)
        step = std::max(step, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return step;
}

// From the first row of cards to the last, the columns no card covers (beside the cards, between
// them, and in a wide window the bands beside the canvas) show only the backdrop's soft shading:
// no band, stripe or pattern peeks out between the cards.
TEST_F(GarageTest, BetweenAndBesideTheCardsTheBackdropShowsOnlyItsSmoothShading) {
    struct Screen {
        int width, height;
    };
    for (const Screen s : {Screen{540, 960}, Screen{540, 1170}, Screen{1280, 720}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        ResetRunState();
        StartGarage({.width = s.width, .height = s.height});
        driver->Wait(0.5);
        const std::string png = dir.File("garage.png");
        driver->Screenshot(png);
        const testsupport::Picture shot(png);
        ASSERT_EQ(shot.width(), s.width);
        // Card rectangles are in screen pixels from the bottom; the picture's rows count from the top.
        const Rect left = ScreenRectOf(Card(1)), right = ScreenRectOf(Card(2)), bottom = ScreenRectOf(Card(7));
        const float top = static_cast<float>(s.height) - (left.y + left.height);
        const float end = static_cast<float>(s.height) - bottom.y;
        // A pixel of margin round each card, where its own antialiased rim may fall, and round the
        // view's edges, where the bands' dimming begins.
        const Rect view = ViewRect();
        auto near = [](float x, float edge) { return x > edge - 2 && x < edge + 2; };
        auto uncovered = [&](int x) {
            const float fx = static_cast<float>(x);
            const bool besideCards =
                fx < left.x - 2 || (fx > left.x + left.width + 1 && fx < right.x - 2) || fx > right.x + right.width + 1;
            return besideCards && !near(fx, view.x) && !near(fx, view.x + view.width);
        };
        int steepest = 0, atX = 0, atY = 0;
        for (int y = static_cast<int>(top); y + 1 < static_cast<int>(end); ++y)
            // Not the screen's outermost columns: a band that starts at half a pixel ends a pixel
            // short of the screen's edge, which the renderer's truncation does, not the backdrop.
            for (int x = 1; x + 2 < s.width; ++x) {
                if (!uncovered(x) || !uncovered(x + 1)) continue;
                const std::uint32_t here = shot.At(x, y);
                const int step = std::max(ColourStep(here, shot.At(x + 1, y)), ColourStep(here, shot.At(x, y + 1)));
                if (step > steepest) steepest = step, atX = x, atY = y;
            }
        EXPECT_LE(steepest, 3) << "a step in the backdrop at " << atX << ", " << atY;
        driver.reset();
    }
}

// Every card of the page on show lies inside the view, and the cards of other pages outside it.
void ExpectPageOnShow(int page) {
    const Rect view = ViewRect();
    for (int position = 1; position <= 40; ++position) {
        const Rect r = FindObject("btBike" + std::to_string(position))->GetComponent<RectTransform>()->screenRect();
        const bool inside = r.x >= view.x - 0.01f && r.x + r.width <= view.x + view.width + 0.01f && r.y >= 0 &&
                            r.y + r.height <= view.height;
        EXPECT_EQ(inside, (position - 1) / 8 + 1 == page) << "card " << position;
    }
}

TEST_F(GarageTest, AResizedWindowKeepsThePageOnShowAlignedAndItsCardsOnTheScreen) {
    StartGarage({.bike = 12});
    driver->Wait(0.6);
    ExpectPageOnShow(2);
    struct Size {
        int width, height;
    };
    for (const Size s : {Size{720, 1280}, Size{400, 900}, Size{1280, 720}, Size{800, 800}, Size{540, 960}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        driver->engine().SetScreenSize(s.width, s.height);
        driver->Frames(2);
        EXPECT_FLOAT_EQ(StripX(), RestX(2));
        ExpectPageOnShow(2);
    }
    // The strip still pages by the canvas's width on screen.
    driver->TapKey(Key::Right);
    driver->Wait(0.3);
    EXPECT_FLOAT_EQ(StripX(), RestX(3));
    ExpectPageOnShow(3);
}

}  // namespace
}  // namespace garagetest
