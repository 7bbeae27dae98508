// The stand can be read on both backdrops: the money and the pending bonus, measured on screenshots
// as a player sees them, with the floating copies of the bonus pulsing behind it, and the echo
// button in either state.
#include <algorithm>
#include <cmath>
#include <vector>

#include "StandFixture.h"
#include "support/Picture.h"

namespace standtest {
namespace {

// Relative luminance of an sRGB colour, as the web's contrast guidelines define it.
double Luminance(std::uint32_t rgba) {
    const auto linear = [](std::uint32_t byte) {
        const double c = byte / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgba >> 24) + 0.7152 * linear((rgba >> 16) & 0xFF) + 0.0722 * linear((rgba >> 8) & 0xFF);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct Measure {
    int letterPixels = 0;
    double contrast = 0;  // between the letters and the worst tenth of what touches them
};

// Finds the letters of a text in `colour` inside the widget's rectangle and compares them with the
// pixels two to three pixels outside them: what the eye reads each letter's edge against.
Measure MeasureText(const testsupport::Picture& picture, const RectTransform& widget, Color colour) {
    const Rect r = widget.screenRect();
    const int left = std::max(0, static_cast<int>(r.x) - 8);
    const int right = std::min(picture.width(), static_cast<int>(r.x + r.width) + 8);
    const int top = std::max(0, static_cast<int>(static_cast<float>(picture.height()) - r.y - r.height) - 8);
    const int bottom = std::min(picture.height(), static_cast<int>(static_cast<float>(picture.height()) - r.y) + 8);
    const int w = right - left, h = bottom - top;
    const auto near = [&](std::uint32_t p) {
        const auto channel = [](float c) { return static_cast<int>(std::lround(c * 255)); };
        return std::abs(static_cast<int>(p >> 24) - channel(colour.r)) <= 24 &&
               std::abs(static_cast<int>((p >> 16) & 0xFF) - channel(colour.g)) <= 24 &&
               std::abs(static_cast<int>((p >> 8) & 0xFF) - channel(colour.b)) <= 24;
    };
    std::vector<int> distance(static_cast<std::size_t>(w * h), 99);  // in pixels to the nearest letter pixel
    std::vector<std::pair<int, int>> letters;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (near(picture.At(static_cast<float>(left + x), static_cast<float>(top + y)))) letters.emplace_back(x, y);
    for (const auto& [lx, ly] : letters) {
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                const int x = lx + dx, y = ly + dy;
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                int& d = distance[static_cast<std::size_t>(y * w + x)];
                d = std::min(d, std::max(std::abs(dx), std::abs(dy)));
            }
        }
    }
    Measure m;
    m.letterPixels = static_cast<int>(letters.size());
    if (letters.empty()) return m;
    const double text = Luminance(0xFF | (static_cast<std::uint32_t>(std::lround(colour.r * 255)) << 24) |
                                  (static_cast<std::uint32_t>(std::lround(colour.g * 255)) << 16) |
                                  (static_cast<std::uint32_t>(std::lround(colour.b * 255)) << 8));
    std::vector<double> ratios;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int d = distance[static_cast<std::size_t>(y * w + x)];
            if (d < 2 || d > 3) continue;
            ratios.push_back(
                Contrast(text, Luminance(picture.At(static_cast<float>(left + x), static_cast<float>(top + y)))));
        }
    }
    std::sort(ratios.begin(), ratios.end());
    m.contrast = ratios.empty() ? 0 : ratios[ratios.size() / 10];
    return m;
}

TEST_F(StandTest, MoneyAndBonusReadAtFourAndAHalfToOneOnTheWorkshopAndInTheTunnel) {
    Boot boot;
    boot.width = 720;
    boot.height = 1280;
    Start(boot);
    driver->KeyDown(Key::W);
    driver->Wait(4);  // at the cut-off: a copy of the bonus floats up ten times a second
    ASSERT_NE(Object("Canvas/txtAnimated"), nullptr);

    for (const char* backdrop : {"workshop", "tunnel"}) {
        SCOPED_TRACE(backdrop);
        const std::string png = dir.File(std::string(backdrop) + ".png");
        driver->Screenshot(png);
        const testsupport::Picture picture(png);
        for (const char* path : {"Canvas/txtMoney", "Canvas/txtBonus"}) {
            SCOPED_TRACE(path);
            const auto* text = Object(path)->GetComponent<Text>();
            const Measure m = MeasureText(picture, *text->gameObject().GetComponent<RectTransform>(), text->color);
            EXPECT_GT(m.letterPixels, 300) << "the letters are found on screen";
            EXPECT_GE(m.contrast, 4.5);
        }
        driver->Tap("btEcho");
        driver->Frames(2);
    }
}

TEST_F(StandTest, WithoutItsEdgeTheMoneyIsTooPaleForTheWorkshopWall) {
    // The measure itself: it must see the fault that the edge mends.
    Start();
    driver->Wait(1);
    ASSERT_FALSE(DataManager::echo);
    auto* money = Object("Canvas/txtMoney")->GetComponent<Text>();
    money->outlineWidth = 0;
    const std::string png = dir.File("bare.png");
    driver->Screenshot(png);
    const Measure m =
        MeasureText(testsupport::Picture(png), *money->gameObject().GetComponent<RectTransform>(), money->color);
    EXPECT_GT(m.letterPixels, 300);
    EXPECT_LT(m.contrast, 3);
}

// The copies of the bonus are light behind the figure: where they lie, they only warm what is
// behind them. A copy with letters and a dark edge of its own would darken the wall around the
// figure in a smear of outlines.
TEST_F(StandTest, TheBonusCopiesPulseAsAWarmGlowBehindTheFigureAndDrawNoEdgeOfTheirOwn) {
    Start();
    driver->KeyDown(Key::W);
    driver->Wait(4);  // at the cut-off: ten copies a second, the biggest and brightest
    std::vector<GameObject*> copies;
    for (GameObject* child : Object("Canvas")->children())
        if (child->name == "txtAnimated") copies.push_back(child);
    ASSERT_GE(copies.size(), 2u);

    const std::string withCopies = dir.File("with.png"), without = dir.File("without.png");
    driver->Screenshot(withCopies);
    for (GameObject* copy : copies) Destroy(copy);
    driver->Screenshot(without);
    const testsupport::Picture a(withCopies), b(without);
    const Rect bonus = Object("Canvas/txtBonus")->GetComponent<RectTransform>()->screenRect();
    const float top = static_cast<float>(a.height()) - bonus.y - bonus.height;
    int warmed = 0, darkened = 0;
    // Around the figure, as far as the biggest copy reaches.
    for (float y = std::max(0.0f, top - bonus.height); y < top + 2 * bonus.height; ++y) {
        for (float x = bonus.x; x < bonus.x + bonus.width; ++x) {
            const int red = static_cast<int>(a.At(x, y) >> 24) - static_cast<int>(b.At(x, y) >> 24);
            warmed += red > 8;
            darkened += red < -8;
        }
    }
    EXPECT_GT(warmed, 2000) << "the copies glow";
    EXPECT_EQ(darkened, 0) << "no edge nor letter of a copy";
}

// Off, in the bright workshop, the button is as solid as on in the dark tunnel, so it never reads
// as disabled; its waves say which it is, lit in the accent only while the echo is on.
TEST_F(StandTest, TheEchoButtonIsSolidInBothStatesAndItsWavesLightUpOnlyWhenTheEchoIsOn) {
    Start();
    driver->Wait(2);  // the fly-in over
    struct Look {
        double face;  // the brightest of a few points of the button's face around its icon
        int lit;      // accent-coloured pixels where the waves are
    };
    const auto look = [this](const std::string& name) {
        const std::string png = dir.File(name);
        driver->Screenshot(png);
        const testsupport::Picture picture(png);
        const Rect r = Object("Canvas/btEcho")->GetComponent<RectTransform>()->screenRect();
        const auto at = [&](float across, float down) {
            return picture.At(r.x + across * r.width,
                              static_cast<float>(picture.height()) - r.y - r.height + down * r.height);
        };
        const auto channel = [](std::uint32_t p, int shift) { return ((p >> shift) & 0xFF) / 255.0; };
        Look l{0, 0};
        for (auto [across, down] : {std::pair{0.2f, 0.5f}, {0.5f, 0.82f}, {0.5f, 0.2f}})
            l.face = std::max(l.face, Luminance(at(across, down)));
        for (float down = 0.3f; down < 0.7f; down += 0.01f) {
            for (float across = 0.55f; across < 0.82f; across += 0.01f) {
                const std::uint32_t p = at(across, down);
                l.lit += channel(p, 24) > 0.8 && channel(p, 16) > 0.35 && channel(p, 16) < 0.75 && channel(p, 8) < 0.35;
            }
        }
        return l;
    };
    ASSERT_FALSE(DataManager::echo);
    const Look off = look("off.png");
    driver->Tap("btEcho");
    driver->Frames(2);
    const Look on = look("on.png");
    EXPECT_LT(on.face, 0.1) << "the button's dark face";
    EXPECT_NEAR(off.face, on.face, 0.01) << "as solid on the pale wall: not faded into it";
    EXPECT_GT(on.lit, 40) << "the echo's waves light up";
    EXPECT_EQ(off.lit, 0);
}

}  // namespace
}  // namespace standtest
