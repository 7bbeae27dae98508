// A window wider than a phone: the world and the canvas inside a 9:16 view in its middle, a
// backdrop's edges running on around it and, dimmed, over the bands beside it, and no tap taken
// in the bands.
#include "ui/DemoFixture.h"

#include "platform/core/draw/DrawList.h"
#include "platform/core/ui/PointerRouter.h"

namespace uitest {
namespace {

using engine::DrawItem;
using engine::DrawList;
using engine::Rect;
using engine::Vec2;

constexpr std::uint32_t Dimmed(std::uint32_t rgba) {
    // The bands show 55 % of the colour, as SDL's colour modulation rounds it.
    const auto channel = [&](int shift) { return ((rgba >> shift & 0xFF) * 140 / 255) << shift; };
    return channel(24) | channel(16) | channel(8) | 0xFF;
}

bool Inside(const Rect& r, Vec2 p) { return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height; }

// Whether some picture of `sprite` is drawn at `p` (screen pixels, origin bottom-left).
bool Covers(const DrawList& list, const engine::SpritePtr& sprite, Vec2 p) {
    for (const DrawItem& item : list.items) {
        if (item.sprite != sprite || (item.clip && !Inside(*item.clip, p))) continue;
        if (Inside({item.centre.x - item.size.x / 2, item.centre.y - item.size.y / 2, item.size.x, item.size.y}, p))
            return true;
    }
    return false;
}

TEST_F(DemoTest, ABackdropRunsOnAroundItselfAndDimmedIntoTheBandsWhileTheRestStaysInTheView) {
    auto driver = Boot(960, 960);
    auto* backdrop = engine::FindObject("backdrop")->GetComponent<engine::SpriteRenderer>();
    // Seen from ten units, the 2.56-unit picture is 213 pixels wide in the middle of the 540 of
    // the view (210 to 750), its rows from 3 to 109 pixels above the bottom (the canvas's strip
    // starts at 90).
    const float y = 60;
    const std::string plain = data.File("plain.png");
    driver->Screenshot(plain);
    EXPECT_EQ(Picture(plain).At(250, 960 - y), 0x15171CFFu) << "without edges, the void beside the picture";

    backdrop->extendEdges = true;
    const std::string extended = data.File("extended.png");
    driver->Screenshot(extended);
    const Picture picture(extended);
    EXPECT_EQ(picture.At(250, 960 - y), kCardLeft) << "its left column runs on to the view's edge";
    EXPECT_EQ(picture.At(700, 960 - y), kCardRight);
    EXPECT_EQ(picture.At(480 - 60, 960 - 290), kCardLeft) << "its top row runs on up, between the canvas's widgets";
    EXPECT_EQ(picture.At(100, 960 - y), Dimmed(kCardLeft)) << "the band beside the view, dimmed";
    EXPECT_EQ(picture.At(860, 960 - y), Dimmed(kCardRight));
    EXPECT_EQ(picture.At(5, 5), Dimmed(kCardLeft)) << "the band's whole height";

    // Nothing else of the world or the canvas shows in the bands: the sparks fly from x 2.5 units
    // right of the middle, and a page of the canvas pushed out of the view is cut at its edge.
    const DrawList list = DrawList::Build(960, 960);
    for (const DrawItem& item : list.items) {
        if (item.sprite == backdrop->sprite) continue;
        ASSERT_TRUE(item.clip) << "every other item is clipped";
        EXPECT_GE(item.clip->x, 210 - 0.01f);
        EXPECT_LE(item.clip->x + item.clip->width, 750 + 0.01f);
    }
}

TEST_F(DemoTest, TheWindowsFirstPictureCoversTheViewAndItsBands) {
    auto driver = Boot(960, 960);
    const engine::SpritePtr sprite = engine::LoadSprite("demo/card");
    for (const Vec2 screen : {Vec2{540, 960}, Vec2{540, 1170}, Vec2{960, 960}, Vec2{1280, 720}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        const DrawList list = DrawList::Backdrop(sprite, static_cast<int>(screen.x), static_cast<int>(screen.y));
        for (float x = 0.5f; x < screen.x; x += screen.x / 37)
            for (float y = 0.5f; y < screen.y; y += screen.y / 41)
                ASSERT_TRUE(Covers(list, sprite, {x, y})) << x << ", " << y;
    }
}

TEST_F(DemoTest, ATapInABandTakesNothingAndTapsOnTheCanvasLandWhereTheyShow) {
    auto driver = Boot(1280, 960);
    const PictureRect first = RectOf(*driver, "Canvas/btFirst");
    const Vec2 onButton{first.x + first.width / 2, 960 - (first.y + first.height / 2)};
    EXPECT_EQ(engine::PointerRouter::HitTest(onButton), engine::FindObject("Canvas/btFirst"));
    // The canvas's full-width strip ends at the view's edges (370 and 910).
    const PictureRect strip = RectOf(*driver, "Canvas/strip");
    EXPECT_FLOAT_EQ(strip.x, 370);
    const float stripY = 960 - (strip.y + strip.height / 2);
    EXPECT_NE(engine::PointerRouter::HitTest({372, stripY}), nullptr);
    EXPECT_EQ(engine::PointerRouter::HitTest({368, stripY}), nullptr);
    EXPECT_EQ(engine::PointerRouter::HitTest({100, onButton.y}), nullptr);
    EXPECT_EQ(engine::PointerRouter::HitTest({1200, onButton.y}), nullptr);
}

}  // namespace
}  // namespace uitest
