// The garage in a window wider than a phone: the 720-wide canvas in the middle, pages a canvas
// width apart, and nothing beside the canvas that takes a tap.
#include "GarageFixture.h"

namespace garagetest {
namespace {

TEST_F(GarageTest, AWindowWiderThanAPhonePagesByTheCanvasAndTakesNoTapsBesideIt) {
    StartGarage({.bike = 12});
    driver->Wait(0.6);
    driver->engine().SetScreenSize(1280, 720);
    driver->Frames(2);
    // The 720-wide canvas at 720 / 1280 pixels a unit: 405 pixels in the middle of the window.
    const Rect view = ViewRect();
    ASSERT_FLOAT_EQ(Width(), 405);
    ASSERT_FLOAT_EQ(view.x, (1280 - 405) / 2.0f);
    EXPECT_FLOAT_EQ(StripX(), RestX(2));
    const Rect money = ScreenRectOf(Object("Canvas/txtMoney"));
    EXPECT_LE(money.x + money.width, view.x + view.width + 0.01f) << "the money stays on the canvas";

    // Page 1 lies beside the canvas, under the left band: its $1000 buy button takes no tap there,
    // while the $2000 one of the page on show does.
    const Rect hidden = ScreenRectOf(Part(1, "btBuy"));
    ASSERT_LE(hidden.x + hidden.width, view.x);
    const float before = DataManager::m;
    const Vec2 underTheBand{hidden.x + hidden.width / 2, hidden.y + hidden.height / 2};
    driver->pointer().QueueDown(underTheBand);
    driver->Frames(1);
    driver->pointer().QueueUp(underTheBand);
    driver->Frames(1);
    EXPECT_EQ(DataManager::m, before) << "nothing bought through the band";
    driver->Tap("btBike9/btBuy");
    EXPECT_EQ(DataManager::m, before - 2000) << "a card on the canvas takes its tap";

    // A swipe over a fifth of the canvas's width (a tenth of the window's) turns the page.
    driver->Drag({800, 360}, {800 - 0.21f * Width(), 360}, 0.3);
    driver->Wait(0.3);
    EXPECT_EQ(PageSwiper::currentPage, 3);
    EXPECT_FLOAT_EQ(StripX(), RestX(3));
}

}  // namespace
}  // namespace garagetest
