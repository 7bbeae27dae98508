// A text's outline: a dark edge around the letters, as wide as asked, growing with the widget, and
// fading with the text.
#include "ui/DemoFixture.h"

#include <algorithm>
#include <vector>

namespace uitest {
namespace {

using namespace engine;

constexpr float kGrey = 0.6f;  // the wall behind the text

class TextOutlineTest : public DemoTest {
protected:
    // White letters on a grey wall, with an outline `width` canvas units wide.
    std::unique_ptr<GameDriver> BootWithOutline(float width) {
        DriverOptions o;
        o.scene = "Outlined";
        o.dataDir = data.path().string();
        o.assetDir = assets.path().string();
        o.settingsPath = std::string(REVSTAND_ASSET_DIR) + "/settings.ini";
        o.registerScenes = [=] {
            RegisterScene("Outlined", [=] {
                GameObject* canvas = CreateObject("Canvas");
                canvas->AddComponent<Canvas>();
                CreateWidget("wall", &canvas->transform(), {0, 0}, {720, 1280})->AddComponent<Image>()->color = {
                    kGrey, kGrey, kGrey, 1};
                auto* t = CreateWidget("txt", &canvas->transform(), {0, 0}, {500, 120})->AddComponent<Text>();
                t->text = "$2000";
                t->fontSize = 60;
                t->bold = true;
                t->outlineColor = Color::Black();
                t->outlineWidth = width;
            });
        };
        return std::make_unique<GameDriver>(std::move(o));
    }

    struct Edge {
        std::vector<std::pair<int, int>> letters;  // the white letters' pixels
        float median = 0;                          // red channel of the pixels `from`..`to` pixels outside them
    };

    // The letters are found in `lettersFrom`; the edge is read in `picture`.
    static Edge EdgeOf(const Picture& lettersFrom, const Picture& picture, int from, int to) {
        Edge edge;
        const int w = lettersFrom.width(), h = lettersFrom.height();
        std::vector<int> distance(static_cast<std::size_t>(w * h), 99);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((lettersFrom.At(x, y) >> 24) > 240) edge.letters.emplace_back(x, y);
        for (const auto& [lx, ly] : edge.letters) {
            for (int dy = -to; dy <= to; ++dy) {
                for (int dx = -to; dx <= to; ++dx) {
                    const int x = lx + dx, y = ly + dy;
                    if (x < 0 || y < 0 || x >= w || y >= h) continue;
                    int& d = distance[static_cast<std::size_t>(y * w + x)];
                    d = std::min(d, std::max(std::abs(dx), std::abs(dy)));
                }
            }
        }
        std::vector<int> reds;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (const int d = distance[static_cast<std::size_t>(y * w + x)]; d >= from && d <= to)
                    reds.push_back(static_cast<int>(picture.At(x, y) >> 24));
        std::sort(reds.begin(), reds.end());
        edge.median = reds.empty() ? -1 : static_cast<float>(reds[reds.size() / 2]);
        return edge;
    }

    std::string Shot(GameDriver& driver, const std::string& name) {
        const std::string png = data.File(name);
        driver.Screenshot(png);
        return png;
    }
};

TEST_F(TextOutlineTest, TheEdgeIsDarkAsWideAsAskedAndGrowsWithTheWidget) {
    const float wall = kGrey * 255;
    {
        auto driver = BootWithOutline(0);
        const Picture plain(Shot(*driver, "plain.png"));
        const Edge edge = EdgeOf(plain, plain, 2, 3);
        ASSERT_GT(edge.letters.size(), 1000u);
        EXPECT_NEAR(edge.median, wall, 3) << "no outline: the wall right up to the letters";
    }
    auto driver = BootWithOutline(4);  // 3 pixels on this 540-wide screen
    const Picture outlined(Shot(*driver, "outlined.png"));
    EXPECT_LT(EdgeOf(outlined, outlined, 1, 2).median, 20) << "dark right round the letters";
    EXPECT_NEAR(EdgeOf(outlined, outlined, 6, 8).median, wall, 3) << "and no further than its width";

    FindObject("txt")->transform().localScale = {2, 2, 1};
    const Picture grown(Shot(*driver, "grown.png"));
    EXPECT_LT(EdgeOf(grown, grown, 4, 5).median, 20) << "twice the text, twice the edge";
    EXPECT_NEAR(EdgeOf(grown, grown, 10, 12).median, wall, 3);
}

TEST_F(TextOutlineTest, AFadingTextFadesItsEdgeWithIt) {
    auto driver = BootWithOutline(4);
    const Picture opaque(Shot(*driver, "opaque.png"));
    FindObject("txt")->GetComponent<Text>()->color.a = 0.5f;
    const Picture half(Shot(*driver, "half.png"));
    // Half the text's alpha: the edge covers about half of the wall, not the whole of it (which
    // stacked copies of the letters would give).
    EXPECT_NEAR(EdgeOf(opaque, half, 1, 2).median, kGrey * 255 * 0.5f, 25);
    FindObject("txt")->GetComponent<Text>()->color.a = 0;
    const Picture gone(Shot(*driver, "gone.png"));
    EXPECT_NEAR(EdgeOf(opaque, gone, 1, 2).median, kGrey * 255, 3) << "an invisible text leaves no edge";
}

}  // namespace
}  // namespace uitest
