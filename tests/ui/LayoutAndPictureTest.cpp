// Where the widgets of the demonstration scene land, and what a screenshot shows of them.
#include "ui/DemoFixture.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/draw/DrawList.h"
#include "platform/core/ui/PointerRouter.h"
#include "support/TempDir.h"

namespace uitest {
namespace {

TEST_F(DemoTest, TheGridFillsRowsLeftToRightFromCellSizeSpacingAndPadding) {
    auto driver = Boot();
    // The grid (720 x 300 canvas units at (0, 450)) holds four 150-unit cells with 20 between
    // them; the block of 660 is centred between paddings of 10, so it starts 330 left of the
    // middle, 20 below the top. At 540 pixels wide a canvas unit is 0.75 pixels.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("card " + std::to_string(i + 1));
        const PictureRect r = RectOf(*driver, "Canvas/grid/gridCard" + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(r.x, 0.75f * (360 - 330 + 170 * static_cast<float>(i % 4)));
        EXPECT_FLOAT_EQ(r.y, 0.75f * (640 - 450 - 150 + 20 + 140 * static_cast<float>(i / 4)));
        EXPECT_FLOAT_EQ(r.width, 0.75f * 150);
        EXPECT_FLOAT_EQ(r.height, 0.75f * 120);
    }
}

TEST_F(DemoTest, TheCanvasFitsTheWidthAndTallScreensGetMoreHeight) {
    struct Screen {
        int width, height;
    };
    for (const Screen screen : {Screen{540, 960}, Screen{720, 1280}, Screen{540, 1170}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        auto driver = Boot(screen.width, screen.height);
        const float scale = static_cast<float>(screen.width) / 720;
        // A centred widget stays centred; one anchored to the top-left corner stays there.
        const PictureRect first = RectOf(*driver, "Canvas/btFirst");
        EXPECT_FLOAT_EQ(first.x, static_cast<float>(screen.width) / 2 + scale * (-180 - 150));
        EXPECT_FLOAT_EQ(first.y, static_cast<float>(screen.height) / 2 - scale * (120 + 50));
        const PictureRect corner = RectOf(*driver, "Canvas/txtCorner");
        EXPECT_FLOAT_EQ(corner.x, scale * 20);
        EXPECT_FLOAT_EQ(corner.y, scale * 20);
        EXPECT_FLOAT_EQ(corner.width, scale * 300);
    }
}

TEST_F(DemoTest, AWideScreenShowsTheReferenceCanvasInItsMiddleAtTheFullHeight) {
    // 960 x 960: the reference's 1280 fits the height, at 0.75 pixels a unit, and the canvas stays
    // 720 wide, 540 pixels in the middle with bands of 210 beside it; a centred widget stays
    // centred, a corner one sits in the canvas's corner.
    for (const int width : {960, 1280}) {
        SCOPED_TRACE(width);
        auto driver = Boot(width, 960);
        const float left = (static_cast<float>(width) - 540) / 2;
        const engine::Rect view = engine::ViewRect();
        EXPECT_FLOAT_EQ(view.x, left);
        EXPECT_FLOAT_EQ(view.width, 540);
        const PictureRect first = RectOf(*driver, "Canvas/btFirst");
        EXPECT_FLOAT_EQ(first.x, static_cast<float>(width) / 2 + 0.75f * (-180 - 150));
        EXPECT_FLOAT_EQ(first.y, 480 - 0.75f * (120 + 50));
        const PictureRect corner = RectOf(*driver, "Canvas/txtCorner");
        EXPECT_FLOAT_EQ(corner.x, left + 0.75f * 20);
        EXPECT_FLOAT_EQ(corner.y, 0.75f * 20);
        EXPECT_FLOAT_EQ(corner.width, 0.75f * 300);
        // The camera sees a phone's shape, and the screen's shape says "16:9".
        EXPECT_FLOAT_EQ(engine::Camera::main()->aspect(), 9.0f / 16);
    }
}

TEST_F(DemoTest, APictureFitsOrCoversItsRectangleKeepingItsShape) {
    struct Case {
        bool preserveAspect, coverRect;
        engine::Vec2 rect, drawn;  // the 64 x 32 picture in a rectangle of canvas units
    };
    for (const Case c : {Case{false, false, {300, 300}, {300, 300}}, Case{true, false, {300, 300}, {300, 150}},
                         Case{true, false, {300, 100}, {200, 100}}, Case{false, true, {300, 300}, {600, 300}},
                         Case{false, true, {300, 100}, {300, 150}}}) {
        SCOPED_TRACE(std::to_string(c.rect.x) + " x " + std::to_string(c.rect.y) + (c.coverRect ? " cover" : " fit"));
        auto driver = Boot(720, 1280);
        engine::GameObject* widget =
            engine::CreateWidget("shape", &engine::FindObject("Canvas")->transform(), {0, 0}, c.rect);
        auto* image = widget->AddComponent<engine::Image>();
        image->sprite = engine::LoadSprite("demo/card");
        image->preserveAspect = c.preserveAspect;
        image->coverRect = c.coverRect;
        const auto list = engine::DrawList::Build(720, 1280);
        // The newest widget of the canvas is drawn last.
        const auto drawn = std::find_if(list.items.rbegin(), list.items.rend(),
                                        [&](const engine::DrawItem& item) { return item.sprite == image->sprite; });
        ASSERT_NE(drawn, list.items.rend());
        EXPECT_EQ(drawn->centre.x, 360);
        EXPECT_EQ(drawn->centre.y, 640);
        EXPECT_FLOAT_EQ(drawn->size.x, c.drawn.x);
        EXPECT_FLOAT_EQ(drawn->size.y, c.drawn.y);
    }
}

TEST_F(DemoTest, AWidgetAnchoredToTheTopFollowsTheScreenWhenItGrows) {
    auto driver = Boot();
    driver->engine().SetScreenSize(540, 1170);
    driver->Frames(1);
    const PictureRect corner = RectOf(*driver, "Canvas/txtCorner");
    EXPECT_FLOAT_EQ(corner.y, 0.75f * 20);
    const PictureRect first = RectOf(*driver, "Canvas/btFirst");
    EXPECT_FLOAT_EQ(first.y, 1170.0f / 2 - 0.75f * 170);
}

TEST_F(DemoTest, AScreenshotShowsTheWidgetsWhereTheirRectanglesSay) {
    auto driver = Boot();
    const std::string png = data.File("demo.png");
    driver->Screenshot(png);
    const Picture picture(png);

    const PictureRect first = RectOf(*driver, "Canvas/btFirst");
    EXPECT_EQ(picture.At(first.x + 4, first.y + 4), kFirstColour);
    // Just outside the button's left edge lies the dark background.
    EXPECT_NE(picture.At(first.x - 3, first.y + 4), kFirstColour);
    const PictureRect strip = RectOf(*driver, "Canvas/strip");
    EXPECT_EQ(picture.At(strip.x + 4, strip.y + 4), kStripColour);

    // A card's picture: red on its left half, blue on its right.
    const PictureRect card = RectOf(*driver, "Canvas/strip/card1");
    const float middle = card.y + card.height / 2;
    EXPECT_EQ(picture.At(card.x + card.width / 4, middle), kCardLeft);
    EXPECT_EQ(picture.At(card.x + card.width * 3 / 4, middle), kCardRight);

    // The title's white letters are drawn inside its rectangle.
    const PictureRect title = RectOf(*driver, "Canvas/txtTitle");
    int lit = 0;
    for (float x = title.x; x < title.x + title.width; x += 2)
        lit += picture.At(x, title.y + title.height / 2) == 0xFFFFFFFF ? 1 : 0;
    EXPECT_GT(lit, 5);
}

TEST_F(DemoTest, AMaskShowsOnlyWhatLiesInsideItAndTakesNoTapsOutside) {
    auto driver = Boot();
    // The stripes run from 300 units left of the middle to 300 right (red, then blue); the mask
    // covers the left 300 of them, then the left 450.
    const PictureRect stripes = RectOf(*driver, "Canvas/mask/stripes");
    const float y = stripes.y + stripes.height / 2;
    const float redX = 270 - 0.75f * 75, blueX = 270 + 0.75f * 75;
    const engine::Vec2 blueOnScreen{blueX, 960 - y};

    const std::string narrow = data.File("narrow.png");
    driver->Screenshot(narrow);
    EXPECT_EQ(Picture(narrow).At(redX, y), kCardLeft);
    EXPECT_EQ(Picture(narrow).At(blueX, y), 0x15171CFFu) << "the background, not the hidden stripes";
    EXPECT_EQ(engine::PointerRouter::HitTest(blueOnScreen), nullptr);

    engine::FindObject("mask")->GetComponent<engine::RectTransform>()->sizeDelta.x = 450;
    const std::string wide = data.File("wide.png");
    driver->Screenshot(wide);
    EXPECT_EQ(Picture(wide).At(blueX, y), kCardRight);
    EXPECT_EQ(engine::PointerRouter::HitTest(blueOnScreen), engine::FindObject("mask/stripes"));
}

TEST_F(DemoTest, TheWorldIsDrawnUnderTheCanvasAndLitByTheAmbientLight) {
    auto driver = Boot();
    // The backdrop sprite (64 x 32 pixels at 100 a unit, scaled 4) sits 5.1 units below the
    // camera's axis at a depth of 10; with a 60 degree view, a unit there is 480 / (10 tan 30)
    // pixels.
    const float pixelsPerUnit = 480 / (10 * std::tan(3.14159265f / 6));
    const float y = 960 - (480 - 5.1f * pixelsPerUnit);
    const float leftHalf = 270 - 0.5f * pixelsPerUnit;
    const std::string white = data.File("white.png");
    driver->Screenshot(white);
    EXPECT_EQ(Picture(white).At(leftHalf, y), kCardLeft);

    engine::RenderSettings::SetAmbientLight({0.5f, 0.5f, 0.5f, 1});
    const std::string dim = data.File("dim.png");
    driver->Screenshot(dim);
    const Picture dimmed(dim);
    EXPECT_EQ(dimmed.At(leftHalf, y), 0x701010FFu);
    const PictureRect first = RectOf(*driver, "Canvas/btFirst");
    EXPECT_EQ(dimmed.At(first.x + 4, first.y + 4), kFirstColour) << "the canvas is not lit";
}

TEST_F(DemoTest, TheSameScriptGivesTheSamePictureTwice) {
    std::string pictures[2];
    for (std::string& picture : pictures) {
        Journal().clear();
        auto driver = Boot();
        driver->Tap("field");
        driver->Type("Rev 9");
        driver->Press("btFirst");
        driver->Wait(0.5);  // the sparks fly
        const std::string png = data.File("same.png");
        driver->Screenshot(png);
        picture = testsupport::ReadFile(png);
    }
    EXPECT_FALSE(pictures[0].empty());
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

TEST_F(DemoTest, AMissingSpriteIsAnErrorNamingItsKey) {
    auto driver = Boot();
    EXPECT_EQ(engine::LoadSprite("demo/nowhere"), nullptr);
    EXPECT_EQ(engine::LoadSprite("demo/nowhere"), nullptr);
    const std::string log = driver->State().Find("log")->Dump();
    EXPECT_NE(log.find("cannot load the sprite 'demo/nowhere'"), std::string::npos) << log;
    EXPECT_NE(log.find("sprites/demo/nowhere.png"), std::string::npos) << log;
    EXPECT_NE(engine::LoadSprite("demo/card"), nullptr);
}

}  // namespace
}  // namespace uitest
