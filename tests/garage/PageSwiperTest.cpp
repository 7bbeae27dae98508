// The strip of pages under the finger, the page buttons and the arrow keys: where it snaps, when
// it springs back, and how every slide eases over a fifth of a second.
#include <cmath>
#include <vector>

#include "GarageFixture.h"

namespace garagetest {
namespace {

// A finger pressed at mid-height, moving across by `fraction` of the screen width (positive to
// the left) over a third of a second.
void Swipe(app::GameDriver& driver, float fraction, float fromX) {
    const float width = static_cast<float>(App::screenWidth()), y = static_cast<float>(App::screenHeight()) * 0.45f;
    driver.Drag({fromX, y}, {fromX - fraction * width, y}, 0.3);
}

TEST_F(GarageTest, ADragTurnsThePageFromAFifthOfTheScreenAndSpringsBackBelowIt) {
    struct Case {
        int fromPage;
        float fraction;  // of the width, to the left
        int page;        // where it rests after
    };
    for (const Case c : {Case{2, 0.19f, 2}, Case{2, 0.2f, 3}, Case{2, -0.2f, 1}, Case{2, -0.19f, 2}, Case{1, -0.6f, 1},
                         Case{5, 0.6f, 5}}) {
        SCOPED_TRACE(std::to_string(c.fromPage) + " by " + std::to_string(c.fraction));
        ResetRunState();
        StartGarage({.bike = FirstBikeOfPage(c.fromPage)});
        driver->Wait(0.6);
        ASSERT_FLOAT_EQ(StripX(), RestX(c.fromPage));
        // A mark on the page buttons shows whether the drag refreshed them.
        Object("btNext")->GetComponent<Image>()->color.a = 0.25f;

        Swipe(*driver, c.fraction, Width() * 0.7f);
        EXPECT_EQ(PageSwiper::currentPage, c.page);
        const bool turned = c.page != c.fromPage;
        EXPECT_EQ(AlphaOf(Object("btNext")) != 0.25f, turned) << "refreshed only by a change of page";
        driver->Wait(0.25);
        EXPECT_FLOAT_EQ(StripX(), RestX(c.page)) << "at rest exactly on its page";
        driver.reset();
    }
}

TEST_F(GarageTest, WhileDraggingTheStripFollowsTheFingerAcross) {
    StartGarage();
    driver->Wait(0.5);
    const float y = static_cast<float>(App::screenHeight()) * 0.45f, y0 = Strip()->transform().position().y;
    driver->pointer().QueueDown({400, y});
    driver->Frames(1);
    driver->pointer().QueueMove({300, y + 30});
    driver->Frames(1);
    EXPECT_FLOAT_EQ(StripX(), RestX(1) - 100);
    EXPECT_FLOAT_EQ(Strip()->transform().position().y, y0) << "across only";
    driver->pointer().QueueUp({300, y + 30});
    driver->Wait(0.3);
    EXPECT_FLOAT_EQ(StripX(), RestX(1)) << "100 of 540 pixels springs back";
}

TEST_F(GarageTest, ASecondFingerTurnsThePageWhileTheFirstRestsOnABuyButton) {
    StartGarage();
    driver->Wait(0.5);
    const Rect buy = ScreenRectOf(Part(1, "btBuy"));
    const Vec2 resting{buy.x + buy.width / 2, buy.y + buy.height / 2};
    driver->pointer().QueueDown(resting, 1);
    const float y = static_cast<float>(App::screenHeight()) * 0.45f;
    driver->Drag({Width() * 0.7f, y}, {Width() * 0.2f, y}, 0.3, 2);
    EXPECT_EQ(PageSwiper::currentPage, 2);
    driver->pointer().QueueUp(resting, 1);  // where it rested, over the next page's card now
    driver->Wait(0.3);
    EXPECT_FLOAT_EQ(StripX(), RestX(2));
    EXPECT_FALSE(CardOf(1).unlocked) << "the resting finger bought nothing";
    EXPECT_EQ(DataManager::m, 2000);
}

TEST_F(GarageTest, TheArrowKeysPageByOneAndStopAtTheEnds) {
    StartGarage();
    driver->Wait(0.5);
    driver->TapKey(Key::Left);
    driver->Wait(0.3);
    EXPECT_EQ(PageSwiper::currentPage, 1);
    EXPECT_FLOAT_EQ(StripX(), RestX(1));
    for (int page = 2; page <= 5; ++page) {
        driver->TapKey(Key::Right);
        driver->Wait(0.3);
        EXPECT_EQ(PageSwiper::currentPage, page);
        EXPECT_FLOAT_EQ(StripX(), RestX(page));
    }
    EXPECT_EQ(AlphaOf(Object("btNext")), 0.5f);
    driver->TapKey(Key::Right);
    driver->Wait(0.3);
    EXPECT_EQ(PageSwiper::currentPage, 5);
    EXPECT_FLOAT_EQ(StripX(), RestX(5));
}

TEST_F(GarageTest, TwoClicksOnNextWithinOneSlideComeToRestTwoPagesOn) {
    StartGarage();
    driver->Wait(0.5);
    driver->Tap("btNext");
    driver->Tap("btNext");  // four frames: the first slide is still running
    EXPECT_EQ(PageSwiper::currentPage, 3);
    driver->Wait(0.3);
    EXPECT_FLOAT_EQ(StripX(), RestX(3));
    driver->Tap("btPrev");
    driver->Wait(0.3);
    EXPECT_EQ(PageSwiper::currentPage, 2);
    EXPECT_FLOAT_EQ(StripX(), RestX(2));
}

TEST_F(GarageTest, AJumpFromTheFirstPageLandsOnThePageItNames) {
    StartGarage();
    driver->Wait(0.5);
    FindObjectOfType<PageSwiper>()->GoToPage(3);
    EXPECT_EQ(PageSwiper::currentPage, 3);
    driver->Wait(0.3);
    EXPECT_FLOAT_EQ(StripX(), RestX(1) - 2 * Width());
}

TEST_F(GarageTest, EverySlideEasesOverAFifthOfASecondAndEndsExactlyOnThePage) {
    StartGarage();
    driver->Wait(0.5);
    const float from = StripX(), to = RestX(2);
    // The slide starts in the frame that reads the key, and places the strip in that frame.
    driver->KeyDown(Key::Right);
    std::vector<float> xs;
    for (int i = 0; i < 15; ++i) {
        driver->Frames(1);
        xs.push_back(StripX());
    }
    const float step = static_cast<float>(driver->step());
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const float t = std::min(static_cast<float>(k + 1) * step / 0.2f, 1.0f);
        const float eased = t * t * (3 - 2 * t);
        EXPECT_NEAR(xs[k], from + (to - from) * eased, 0.01f) << "frame " << k;
    }
    EXPECT_EQ(xs.back(), to);
}

TEST_F(GarageTest, ASwipeThatStartsOnACardsBuyButtonTurnsThePageAndBuysNothing) {
    StartGarage();
    driver->Wait(0.5);
    const Rect buy = ScreenRectOf(Part(2, "btBuy"));  // bike 14, $1000: affordable
    const float x = buy.x + buy.width / 2, y = static_cast<float>(App::screenHeight()) - (buy.y + buy.height / 2);
    driver->Drag({x, y}, {x - 0.4f * Width(), y}, 0.3);
    EXPECT_EQ(PageSwiper::currentPage, 2);
    EXPECT_EQ(DataManager::m, 2000);
    EXPECT_FALSE(CardOf(2).unlocked);
    EXPECT_EQ(Played("money"), 0);
}

}  // namespace
}  // namespace garagetest
