// Texts on screen: alignment in their rectangle, wrapping at its width, accented letters.
#include "ui/DemoFixture.h"

#include <algorithm>

namespace uitest {
namespace {

using namespace engine;

// Bright pixels inside `area`, as a box: where the letters landed.
struct Box {
    // The sides start inverted, with left far greater than right, so a box that took in no pixel
    // is recognisable, and the first lit pixel sets all four through min and max.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    // A single lit pixel gives right equal to left, which counts as not empty.
    bool empty() const { return right < left; }
};

// Measures texts by the pixels they light: BootWithText builds a scene with one text, Draw takes a
// screenshot and finds its widget's rectangle, and LitBox shrinks that to the box around the
// letters.
class TextDrawingTest : public DemoTest {
protected:
    // Searches 40 pixels beyond the rectangle on each side, so that letters straying outside it
    // are measured too instead of being cut off at its edge.
    static Box LitBox(const Picture& picture, const PictureRect& area) {
        Box box;
        for (float y = std::max(0.0f, area.y - 40); y < area.y + area.height + 40; ++y) {
            for (float x = std::max(0.0f, area.x - 40); x < std::min(540.0f, area.x + area.width + 40); ++x) {
                // Tests the red byte alone: below 192 a pixel counts as background, which drops
                // the dark screen and the faint rims of the letters.
                if ((picture.At(x, y) >> 24) < 0xC0) continue;
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
        return box;
    }

    // One text of 28 units in a 360 x 200 box in the middle of a dark screen.
    std::unique_ptr<GameDriver> BootWithText(std::string text, TextAnchor alignment, bool wrap) {
        DriverOptions o;
        o.scene = "Texts";
        o.dataDir = data.path().string();
        o.assetDir = assets.path().string();
        o.settingsPath = std::string(REVSTAND_ASSET_DIR) + "/settings.ini";
        // Both lambdas copy what they use, so the scene can still be built after this function has
        // returned and its arguments are gone.
        o.registerScenes = [=] {
            RegisterScene("Texts", [=] {
                GameObject* canvas = CreateObject("Canvas");
                canvas->AddComponent<Canvas>();
                auto* t = CreateWidget("txt", &canvas->transform(), {0, 0}, {360, 200})->AddComponent<Text>();
                t->text = text;
                t->alignment = alignment;
                t->wrap = wrap;
            });
        };
        return std::make_unique<GameDriver>(std::move(o));
    }

    // Gives the letters' box and, through `area`, the widget's rectangle, both in picture pixels.
    // The file is overwritten at each call, but the box is already measured by then, so results of
    // two calls can be compared.
    Box Draw(GameDriver& driver, PictureRect& area) {
        const std::string png = data.File("text.png");
        driver.Screenshot(png);
        area = RectOf(driver, "Canvas/txt");
        return LitBox(Picture(png), area);
    }
};

TEST_F(TextDrawingTest, AlignmentPutsTheTextAtItsSideOfTheRectangle) {
    struct Case {
        TextAnchor alignment;
        int across, up;  // -1, 0, 1: left, centre, right; lower, middle, upper
    };
    // The three cases between them cover left, centre and right as well as upper, middle and
    // lower.
    for (const Case c : {Case{TextAnchor::UpperLeft, -1, 1}, Case{TextAnchor::MiddleCenter, 0, 0},
                         Case{TextAnchor::LowerRight, 1, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        auto driver = BootWithText("Olá", c.alignment, true);
        PictureRect area{};
        const Box box = Draw(*driver, area);
        ASSERT_FALSE(box.empty());
        const float slack = 6;  // the face's own side bearings and line spacing
        // Whatever the alignment, the letters must stay inside the rectangle, give or take a pixel
        // of rounding.
        EXPECT_GE(box.left, area.x - 1);
        EXPECT_LE(box.right, area.x + area.width + 1);
        EXPECT_GE(box.top, area.y - 1);
        EXPECT_LE(box.bottom, area.y + area.height + 1);
        if (c.across < 0) {
            EXPECT_LE(box.left, area.x + slack);
        }
        if (c.across > 0) {
            EXPECT_GE(box.right, area.x + area.width - slack);
        }
        if (c.across == 0) {
            EXPECT_NEAR((box.left + box.right) / 2, area.x + area.width / 2, slack);
        }
        if (c.up > 0) {
            EXPECT_LE(box.top, area.y + slack);
        }
        if (c.up < 0) {
            EXPECT_GE(box.bottom, area.y + area.height - slack);
        }
    }
}

TEST_F(TextDrawingTest, LongTextsWrapAtTheRectangleWidthUnlessToldNot) {
    const std::string text = "ASSISTA AO VÍDEO E GANHE $250! É só tocar.";
    PictureRect area{};
    // The driver is a temporary that ends with this statement, before the next one boots. The
    // second call writes `area` again with the same rectangle, as wrapping does not change the
    // widget's size.
    const Box lines = Draw(*BootWithText(text, TextAnchor::UpperLeft, true), area);
    const Box line = Draw(*BootWithText(text, TextAnchor::UpperLeft, false), area);

    EXPECT_LE(lines.right, area.x + area.width + 1) << "wrapped text stays inside its width";
    // With letters of height h and lines s apart, two lines measure about h + s, which passes 1.8
    // h once s is more than 0.8 h; a single line measures h and fails.
    EXPECT_GT(lines.bottom - lines.top, 1.8f * (line.bottom - line.top)) << "on two lines or more";
    // This can hold because LitBox looks past the rectangle's right edge; a search within it could
    // not find a box wider than the rectangle.
    EXPECT_GT(line.right - line.left, area.width) << "one line runs past the rectangle";
}

TEST_F(TextDrawingTest, AScaledTextDrawsItsLettersScaledAboutItsPivot) {
    auto driver = BootWithText("+$120", TextAnchor::MiddleCenter, false);
    PictureRect area{};
    const Box plain = Draw(*driver, area);
    // Changes the widget in the running scene, so the two boxes differ by the scale alone.
    FindObject("txt")->transform().localScale = {1.5f, 1.5f, 1};
    const Box grown = Draw(*driver, area);
    const float plainWidth = plain.right - plain.left, grownWidth = grown.right - grown.left;
    // The tolerance follows the size: a text 60 pixels wide must grow to 90, give or take 4.8.
    EXPECT_NEAR(grownWidth, 1.5f * plainWidth, 0.08f * plainWidth);
    EXPECT_NEAR(grown.bottom - grown.top, 1.5f * (plain.bottom - plain.top), 3);
    // The text is centred on its pivot, so its middle must stay put; scaling about a corner would
    // shift it.
    EXPECT_NEAR((grown.left + grown.right) / 2, (plain.left + plain.right) / 2, 2);
}

}  // namespace
}  // namespace uitest
