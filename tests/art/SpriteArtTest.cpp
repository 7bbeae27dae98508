// The drawn sprites as the game will load them: present, the right size, transparent where they
// should be, and matching the layout header that places flames, smoke and camera on the bikes.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "art/BikeArtLayout.h"
#include "support/TempDir.h"

namespace {

const std::string kSprites = std::string(REVSTAND_ASSET_DIR) + "/sprites/";

struct Rgba {
    int r, g, b, a;
};

// A PNG read back through Cairo, with its pixels un-premultiplied to straight alpha.
class Image {
public:
    explicit Image(const std::string& path)
        : surface_(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy) {}
    bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    Rgba At(int x, int y) const {
        std::uint32_t argb = Premultiplied(x, y);
        int a = static_cast<int>(argb >> 24);
        auto straight = [a](std::uint32_t c) { return a == 0 ? 0 : static_cast<int>((c & 0xFF) * 255 / a); };
        return {straight(argb >> 16), straight(argb >> 8), straight(argb), a};
    }
    // The mean premultiplied red, green, blue and alpha of a box: what a downscale keeps of it.
    std::array<double, 4> BoxMean(int x0, int y0, int w, int h) const {
        std::array<double, 4> sum{};
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                std::uint32_t argb = Premultiplied(x, y);
                sum[0] += (argb >> 16) & 0xFF, sum[1] += (argb >> 8) & 0xFF, sum[2] += argb & 0xFF;
                sum[3] += argb >> 24;
            }
        for (double& c : sum) c /= w * h;
        return sum;
    }
    // The mean premultiplied red, green, blue and alpha of a box with fractional edges, each pixel
    // weighted by how much of it the box covers: boxes of one shape in pictures of different sizes
    // compare cell for cell.
    std::array<double, 4> AreaMean(double x0, double y0, double x1, double y1) const {
        std::array<double, 4> sum{};
        for (int y = static_cast<int>(y0); y < y1; ++y)
            for (int x = static_cast<int>(x0); x < x1; ++x) {
                double weight = (std::min(x1, x + 1.0) - std::max(x0, double(x))) *
                                (std::min(y1, y + 1.0) - std::max(y0, double(y)));
                std::uint32_t argb = Premultiplied(x, y);
                sum[0] += weight * ((argb >> 16) & 0xFF), sum[1] += weight * ((argb >> 8) & 0xFF);
                sum[2] += weight * (argb & 0xFF), sum[3] += weight * (argb >> 24);
            }
        for (double& c : sum) c /= (x1 - x0) * (y1 - y0);
        return sum;
    }
    // The mean straight colour of the opaque pixels in a square around (x, y).
    std::array<double, 3> MeanColour(int x, int y, int half) const {
        std::array<double, 3> sum{};
        int count = 0;
        for (int j = y - half; j <= y + half; ++j)
            for (int i = x - half; i <= x + half; ++i) {
                Rgba p = At(i, j);
                if (p.a < 250) continue;
                sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
                ++count;
            }
        for (double& c : sum) c /= std::max(count, 1);
        return sum;
    }

private:
    std::uint32_t Premultiplied(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                                   static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }

    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

std::string PathOf(const std::string& key) { return kSprites + key + ".png"; }

// The PNG colour type of an 8-bit PNG: 6 is RGBA with straight alpha, 2 is RGB (an opaque picture);
// -1 for anything else.
int PngColourType(const std::string& path) {
    std::string bytes = testsupport::ReadFile(path);
    bool png = bytes.size() > 26 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && bytes[24] == 8;
    return png ? bytes[25] : -1;
}

const std::array<const char*, 40> kPictureKeys = {
    "biz",       "xj6",      "xt660",     "africa",   "hd883",      "cbx750",   "gsx750", "bandit1250",
    "crf230",    "ninja300", "cbr1000rr", "fazer",    "daytona675", "start",    "hornet", "xre300",
    "r1200",     "fan125",   "pop110",    "cb1000",   "tiger800",   "cbr600rr", "f800r",  "f800Gs",
    "twister08", "r1200-2",  "bros160",   "cb650",    "z1000",      "cb300",    "cbx",    "tiger1200",
    "titan160",  "f800Gs-2", "mt03",      "hornet05", "g310",       "mt07",     "rd350",  "hayabusa"};

const std::array<int, 40> kGarageOrder = {1,  14, 2,  3,  7,  5,  4,  6,  12, 9,  10, 16, 15, 13,
                                          11, 8,  18, 19, 25, 22, 24, 20, 21, 17, 27, 30, 28, 23,
                                          29, 31, 26, 32, 33, 35, 37, 39, 36, 38, 34, 40};

struct ExpectedSprite {
    const char* key;
    int width, height;
    bool opaque;  // a full-screen picture with no transparent pixel
};

// A bike's garage card picture: its stand drawing framed close, in the shape of the card's picture box.
constexpr int kCardWidth = 400, kCardHeight = 193;

// Two pictures a line, grouped by the scene that shows them.
// clang-format off
const ExpectedSprite kOtherSprites[] = {
    // The stand
    {"backdrops/scenario1", 720, 1560, true}, {"backdrops/scenario2", 720, 1560, true},
    {"effects/fire", 256, 128, false},        {"effects/exhaustGlow", 128, 128, false},
    {"effects/smoke", 128, 128, false},       {"effects/explosion", 512, 512, false},
    {"effects/spark", 32, 32, false},         {"ui/bonusGlow", 320, 120, false},
    {"ui/rpmStripes", 600, 50, false},        {"ui/rpmGauge", 640, 90, false},
    {"ui/btAccelerate", 260, 260, false},     {"ui/hand", 150, 190, false},
    {"ui/hand2", 150, 190, false},            {"ui/btPipoco", 150, 150, false},
    {"ui/btEcho", 150, 150, false},           {"ui/btEchoOff", 150, 150, false},
    {"ui/btBack", 110, 110, false},           {"ui/btGift", 110, 110, false},
    {"ui/black", 720, 1560, true},            {"ui/loading", 720, 1560, true},
    {"ui/imgLoading", 160, 160, false},
    // The title screen
    {"backdrops/title", 720, 1560, true},     {"ui/title", 680, 300, false},
    {"ui/btLangEn", 460, 110, false},         {"ui/btLangPt", 460, 110, false},
    {"ui/btPolicy", 96, 96, false},
    // The garage
    {"ui/card", 310, 230, false},             {"ui/cardLock", 290, 140, false},
    {"ui/btBuy", 280, 46, false},             {"ui/btGo", 280, 46, false},
    {"ui/btNext", 96, 96, false},             {"ui/btPrev", 96, 96, false},
    // The popups, and the title's credits and link buttons
    {"ui/popupMid", 640, 600, false},         {"ui/popupShort", 640, 420, false},
    {"ui/btClose", 88, 88, false},            {"ui/btPopup", 320, 96, false},
    {"ui/btPopupSmall", 250, 90, false},      {"ui/btPopupCancel", 250, 90, false},
    {"ui/inputField", 480, 90, false},        {"ui/btRestart", 150, 150, false},
    {"ui/btCredits", 96, 96, false},          {"ui/btLinkYoutube", 140, 140, false},
    {"ui/btLinkGoogleplay", 140, 140, false}, {"ui/btLinkInstagram", 140, 140, false},
    {"ui/btLinkFacebook", 140, 140, false},   {"ui/btLinkWebsite", 140, 140, false},
};
// clang-format on

const art::SpriteArt* Listed(const std::string& key) {
    for (const art::SpriteArt& sprite : art::kSpriteArt)
        if (key == sprite.key) return &sprite;
    return nullptr;
}

// The mean brightness of a row of a picture.
double RowMean(const Image& image, int y) {
    std::array<double, 4> mean = image.BoxMean(0, y, image.width(), 1);
    return (mean[0] + mean[1] + mean[2]) / 3;
}

TEST(SpriteArt, EveryBikeHasItsPictureInBikeNumberOrder) {
    for (int i = 0; i < art::kBikeArtCount; ++i) {
        const art::BikeArt& bike = art::kBikeArt[i];
        SCOPED_TRACE(bike.pictureKey);
        EXPECT_EQ(bike.bikeNumber, i + 1);
        EXPECT_STREQ(bike.pictureKey, kPictureKeys[static_cast<size_t>(i)]);
        std::string path = PathOf(std::string("bikes/") + bike.pictureKey);
        ASSERT_EQ(PngColourType(path), 6);
        Image image(path);
        ASSERT_TRUE(image.ok());
        EXPECT_EQ(image.width(), bike.width);
        EXPECT_EQ(image.height(), bike.height);
        EXPECT_GE(bike.width, 900);
        // Transparent around the bike, solid where the tank and the engine are.
        for (auto [x, y] :
             {std::pair{0, 0}, {bike.width - 1, 0}, {0, bike.height - 1}, {bike.width - 1, bike.height - 1}})
            EXPECT_EQ(image.At(x, y).a, 0);
        EXPECT_EQ(image.At(static_cast<int>(bike.cameraTarget.x), static_cast<int>(bike.cameraTarget.y)).a, 255);
        EXPECT_EQ(image.At(static_cast<int>(bike.engineCentre.x), static_cast<int>(bike.engineCentre.y)).a, 255);
    }
}

TEST(SpriteArt, OtherSpritesHaveTheirSizesAndTransparency) {
    for (const ExpectedSprite& expected : kOtherSprites) {
        SCOPED_TRACE(expected.key);
        ASSERT_EQ(PngColourType(PathOf(expected.key)), expected.opaque ? 2 : 6);
        Image image(PathOf(expected.key));
        ASSERT_TRUE(image.ok());
        EXPECT_EQ(image.width(), expected.width);
        EXPECT_EQ(image.height(), expected.height);
        int corner = image.At(0, 0).a, middle = image.At(image.width() / 2, image.height() / 2).a;
        EXPECT_EQ(corner, expected.opaque ? 255 : 0);
        if (expected.opaque) {
            EXPECT_EQ(middle, 255);
        }
    }
    Image black(PathOf("ui/black"));
    Rgba p = black.At(360, 700);
    EXPECT_EQ(p.r + p.g + p.b, 0);
}

TEST(SpriteArt, ButtonsLabelsAndCardPicturesStayInsideTheirPictures) {
    // A shape, shadow or label running off its picture would show as a hard straight edge.
    // Several keys a line, in the order the scenes show them.
    // clang-format off
    std::vector<std::string> keys = {"ui/btAccelerate", "ui/btPipoco", "ui/btEcho", "ui/btEchoOff", "ui/bonusGlow",
                                     "effects/spark",   "ui/btBack",   "ui/btGift",
                                     "ui/imgLoading",   "ui/title",    "ui/btLangEn", "ui/btLangPt", "ui/btPolicy",
                                     "ui/card",         "ui/btBuy",    "ui/btGo",     "ui/btNext",   "ui/btPrev",
                                     "ui/popupMid",     "ui/popupShort", "ui/btClose", "ui/btPopup", "ui/btPopupSmall",
                                     "ui/btPopupCancel", "ui/btRestart", "ui/btCredits", "ui/btLinkYoutube",
                                     "ui/btLinkGoogleplay", "ui/btLinkInstagram", "ui/btLinkFacebook",
                                     "ui/btLinkWebsite"};
    // clang-format on
    for (const art::BikeArt& bike : art::kBikeArt) keys.push_back(std::string("cards/") + bike.pictureKey);
    for (const std::string& key : keys) {
        Image image(PathOf(key));
        ASSERT_TRUE(image.ok()) << key;
        int w = image.width(), h = image.height(), edge = 0;
        for (int x = 0; x < w; ++x) edge = std::max({edge, image.At(x, 0).a, image.At(x, h - 1).a});
        for (int y = 0; y < h; ++y) edge = std::max({edge, image.At(0, y).a, image.At(w - 1, y).a});
        EXPECT_LE(edge, 8) << key;
    }
}

TEST(SpriteArt, LayoutHeaderListsEverySpriteWithItsSize) {
    // Each bike's stand picture and garage card, and every other sprite, once.
    EXPECT_EQ(art::kSpriteArtCount, 2 * art::kBikeArtCount + static_cast<int>(std::size(kOtherSprites)));
    auto expectListed = [](const std::string& key, int width, int height) {
        const art::SpriteArt* sprite = Listed(key);
        ASSERT_NE(sprite, nullptr) << key;
        EXPECT_EQ(sprite->width, width) << key;
        EXPECT_EQ(sprite->height, height) << key;
    };
    for (const art::BikeArt& bike : art::kBikeArt) {
        expectListed(std::string("bikes/") + bike.pictureKey, bike.width, bike.height);
        expectListed(std::string("cards/") + bike.pictureKey, kCardWidth, kCardHeight);
    }
    for (const ExpectedSprite& expected : kOtherSprites) expectListed(expected.key, expected.width, expected.height);
    // And each is drawn at the size it is listed with.
    for (const art::SpriteArt& sprite : art::kSpriteArt) {
        SCOPED_TRACE(sprite.key);
        Image image(PathOf(sprite.key));
        ASSERT_TRUE(image.ok());
        EXPECT_EQ(image.width(), sprite.width);
        EXPECT_EQ(image.height(), sprite.height);
    }
}

// The box a bike is drawn in, to a fraction of a pixel: each edge lies past the outermost line of
// pixels that holds any of the drawing by as much as that line's most covered pixel is covered.
struct DrawnBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

DrawnBox DrawnBoxOf(const Image& image) {
    const int faint = 8;
    std::vector<int> columns(static_cast<size_t>(image.width())), rows(static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            int a = image.At(x, y).a;
            columns[static_cast<size_t>(x)] = std::max(columns[static_cast<size_t>(x)], a);
            rows[static_cast<size_t>(y)] = std::max(rows[static_cast<size_t>(y)], a);
        }
    auto first = [faint](const std::vector<int>& lines) {
        size_t i = 0;
        while (i < lines.size() && lines[i] < faint) ++i;
        return i < lines.size() ? i + 1 - lines[i] / 255.0 : 0.0;
    };
    auto last = [faint](const std::vector<int>& lines) {
        size_t i = lines.size();
        while (i > 0 && lines[i - 1] < faint) --i;
        return i > 0 ? i - 1 + lines[i - 1] / 255.0 : 0.0;
    };
    return {first(columns), first(rows), last(columns), last(rows)};
}

using Grid = std::vector<std::array<double, 4>>;

// A bike picture's mean premultiplied colour over a 16 × 9 grid of cells laid over the box the bike
// is drawn in, so that a bike and a smaller drawing of it give the same grid wherever each sits.
Grid BikeGrid(const std::string& key) {
    const int columns = 16, rows = 9;
    Image image(PathOf(key));
    EXPECT_TRUE(image.ok()) << key;
    Grid cells;
    if (!image.ok()) return cells;
    DrawnBox box = DrawnBoxOf(image);
    double w = box.Width() / columns, h = box.Height() / rows;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            cells.push_back(
                image.AreaMean(box.left + i * w, box.top + j * h, box.left + (i + 1) * w, box.top + (j + 1) * h));
    return cells;
}

double LargestDifference(const Grid& a, const Grid& b) {
    double largest = a.size() == b.size() ? 0 : 255;
    for (size_t cell = 0; cell < std::min(a.size(), b.size()); ++cell)
        for (size_t c = 0; c < 4; ++c) largest = std::max(largest, std::abs(a[cell][c] - b[cell][c]));
    return largest;
}

TEST(SpriteArt, EachCardShowsItsOwnBikeAsTheStandPictureDoes) {
    std::vector<Grid> stand, cards;
    for (const art::BikeArt& bike : art::kBikeArt) {
        stand.push_back(BikeGrid(std::string("bikes/") + bike.pictureKey));
        cards.push_back(BikeGrid(std::string("cards/") + bike.pictureKey));
    }
    // The stand's bike cropped to its box and downscaled, and not the next bike's: the tolerance
    // tells bikes apart.
    for (size_t i = 0; i < stand.size(); ++i) {
        const char* key = art::kBikeArt[i].pictureKey;
        EXPECT_LT(LargestDifference(cards[i], stand[i]), 8) << key;
        EXPECT_GT(LargestDifference(cards[i], stand[(i + 1) % stand.size()]), 30) << key << " and the next bike";
    }
}

// How the garage shows a card picture: fitted, keeping its shape, into a 290 × 140 box whose top
// is 5 pixels down "ui/card".
constexpr double kShownBoxWidth = 290, kShownBoxHeight = 140, kShownBoxTop = 5;

// Where the floor line of light runs across "ui/card", in its pixels from the top: the middle of
// its brightest row under the picture box's middle.
double CardFloorLineY() {
    Image card(PathOf("ui/card"));
    EXPECT_TRUE(card.ok());
    int brightest = 0;
    double best = -1;
    for (int y = 60; y < 160 && card.ok(); ++y) {
        std::array<double, 4> mean = card.BoxMean(105, y, 100, 1);
        double light = mean[0] + mean[1] + mean[2];
        if (light > best) best = light, brightest = y;
    }
    return brightest + 0.5;
}

TEST(SpriteArt, EachCardBikeFillsItsPictureAndStandsOnTheCardsFloorLine) {
    const double floorY = CardFloorLineY();
    const double shownScale = std::min(kShownBoxWidth / kCardWidth, kShownBoxHeight / kCardHeight);
    const double shownTop = kShownBoxTop + (kShownBoxHeight - kCardHeight * shownScale) / 2;
    double lowestTyres = kCardHeight, highestTyres = 0;
    for (const art::BikeArt& bike : art::kBikeArt) {
        SCOPED_TRACE(bike.pictureKey);
        Image card(PathOf(std::string("cards/") + bike.pictureKey));
        ASSERT_TRUE(card.ok());
        DrawnBox box = DrawnBoxOf(card);
        // As large as the picture allows: small margins at the sides or, for a bike too tall for
        // that, at the top.
        bool fillsWidth = box.left <= 0.05 * kCardWidth;
        bool fillsHeight = box.top <= 0.08 * kCardHeight;
        EXPECT_TRUE(fillsWidth || fillsHeight) << "margins " << box.left << " at the sides, " << box.top << " on top";
        EXPECT_NEAR(box.left, kCardWidth - box.right, 1) << "centred across";
        // The tyres' bottom, once shown on the card, on its floor line.
        EXPECT_NEAR(shownTop + box.bottom * shownScale, floorY, 1.0);
        lowestTyres = std::min(lowestTyres, box.bottom), highestTyres = std::max(highestTyres, box.bottom);
    }
    EXPECT_LT(highestTyres - lowestTyres, 0.5) << "every bike on one baseline";
}

TEST(SpriteArt, LockVeilDimsThePictureEvenlyAroundAnOpaquePadlock) {
    Image lock(PathOf("ui/cardLock"));
    ASSERT_TRUE(lock.ok());
    // Over the whole picture box, away from the padlock, one translucent dark: the bike shows dimmed.
    const Rgba veil = lock.At(3, 70);
    EXPECT_GT(veil.a, 90);
    EXPECT_LT(veil.a, 180);
    EXPECT_LT(std::max({veil.r, veil.g, veil.b}), 60);
    for (auto [x, y] : {std::pair{286, 70}, {145, 2}, {145, 137}, {40, 30}, {250, 110}, {60, 120}}) {
        Rgba p = lock.At(x, y);
        EXPECT_EQ(p.a, veil.a) << x << ", " << y;
        EXPECT_LT(std::max({p.r, p.g, p.b}), 60) << x << ", " << y;
    }
    // The padlock in the middle is solid and light, so it reads on any bike.
    int solidLight = 0;
    for (int y = 35; y < 105; ++y)
        for (int x = 115; x < 175; ++x) {
            Rgba p = lock.At(x, y);
            solidLight += p.a == 255 && std::min({p.r, p.g, p.b}) > 180;
        }
    EXPECT_GT(solidLight, 600);
}

TEST(SpriteArt, TitleBackdropIsTheTunnelShadedSmoothlyWhereTheLogoAndButtonsGo) {
    Image tunnel(PathOf("backdrops/scenario2")), title(PathOf("backdrops/title"));
    ASSERT_TRUE(tunnel.ok() && title.ok());
    ASSERT_EQ(title.height(), tunnel.height());
    // Row by row, how much of the tunnel's light is left. Between the bands it is untouched, apart
    // from the bike on the stand; in the bands it falls to deep shade at the picture's edges.
    std::vector<double> left;
    for (int y = 0; y < title.height(); ++y) left.push_back(RowMean(title, y) / RowMean(tunnel, y));
    auto band = [&](size_t from, size_t to) {
        double sum = 0;
        for (size_t y = from; y < to; ++y) sum += left[y];
        return sum / static_cast<double>(to - from);
    };
    EXPECT_LT(band(0, 20), 0.35);
    EXPECT_LT(band(0, 420), 0.7);
    EXPECT_NEAR(band(500, 580), 1, 0.01);
    EXPECT_GT(band(640, 860), 1.1) << "the lit bike";
    EXPECT_NEAR(band(920, 1020), 1, 0.01);
    EXPECT_LT(band(1040, 1560), 0.7);
    EXPECT_LT(band(1540, 1560), 0.35);
    // And no step in either band, row to row: the shade is a gradient, not a panel laid on top.
    double steepest = 0;
    for (size_t y = 0; y + 1 < left.size(); ++y)
        if (y < 560 || y >= 1000) steepest = std::max(steepest, std::abs(left[y + 1] - left[y]));
    EXPECT_LT(steepest, 0.03);
}

TEST(SpriteArt, OutletsSitOnTheDrawnMufflersAndPointBackwards) {
    for (const art::BikeArt& bike : art::kBikeArt) {
        SCOPED_TRACE(bike.pictureKey);
        ASSERT_TRUE(bike.mufflerCount == 1 || bike.mufflerCount == 2);
        Image image(PathOf(std::string("bikes/") + bike.pictureKey));
        for (int m = 0; m < bike.mufflerCount; ++m) {
            art::MufflerOutlet outlet = bike.outlets[m];
            EXPECT_GE(image.At(static_cast<int>(outlet.position.x), static_cast<int>(outlet.position.y)).a, 200);
            EXPECT_NEAR(std::hypot(outlet.direction.x, outlet.direction.y), 1, 0.01);
            EXPECT_GT(outlet.direction.x, 0.5);  // the bikes face left, so exhaust leaves to the right
        }
        if (bike.mufflerCount == 2) {
            EXPECT_GT(std::hypot(bike.outlets[0].position.x - bike.outlets[1].position.x,
                                 bike.outlets[0].position.y - bike.outlets[1].position.y),
                      20);
        }
    }
}

TEST(SpriteArt, NeighboursInTheGarageHaveDifferentPaint) {
    auto paint = [](int bikeNumber) {
        const art::BikeArt& bike = art::kBikeArt[bikeNumber - 1];
        Image image(PathOf(std::string("bikes/") + bike.pictureKey));
        return image.MeanColour(static_cast<int>(bike.cameraTarget.x), static_cast<int>(bike.cameraTarget.y), 4);
    };
    for (size_t i = 0; i + 1 < kGarageOrder.size(); ++i) {
        auto a = paint(kGarageOrder[i]), b = paint(kGarageOrder[i + 1]);
        double largest = 0;
        for (size_t c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a[c] - b[c]));
        EXPECT_GT(largest, 40) << "bikes " << kGarageOrder[i] << " and " << kGarageOrder[i + 1];
    }
}

TEST(SpriteArt, GaugeStripesFillTheirSlotsFromColdToHot) {
    Image stripes(PathOf("ui/rpmStripes"));
    ASSERT_TRUE(stripes.ok());
    const int slot = 25, y = 25;
    for (int i = 0; i < 24; ++i) {
        // A mask 25 × n wide shows exactly n stripes: each slot's left edge is clear, its middle lit.
        EXPECT_EQ(stripes.At(i * slot + 1, y).a, 0) << "slot " << i;
        EXPECT_EQ(stripes.At(i * slot + 13, y).a, 255) << "slot " << i;
    }
    Rgba cold = stripes.At(13, y), warm = stripes.At(12 * slot + 13, y), hot = stripes.At(23 * slot + 13, y);
    EXPECT_GT(cold.b, cold.r);
    EXPECT_GT(warm.r, 200);
    EXPECT_GT(warm.g, 150);
    EXPECT_LT(warm.b, 120);
    EXPECT_GT(hot.r, 200);
    EXPECT_LT(hot.g, 100);
}

TEST(SpriteArt, DrawingAgainGivesTheSameBytes) {
    testsupport::TempDir dir;
    std::string header = dir.File("BikeArtLayout.h");
    std::string command = std::string("\"") + REVSTAND_ARTGEN + "\" --sprites \"" + dir.File("sprites") +
                          "\" --layout \"" + header + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(testsupport::ReadFile(header), testsupport::ReadFile(REVSTAND_ART_LAYOUT));
    // Every picture it draws is listed, so the comparison below covers them all.
    int drawn = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.File("sprites")))
        drawn += entry.path().extension() == ".png";
    EXPECT_EQ(drawn, art::kSpriteArtCount);
    for (const art::SpriteArt& sprite : art::kSpriteArt) {
        std::string again = testsupport::ReadFile(dir.File("sprites/" + std::string(sprite.key) + ".png"));
        EXPECT_FALSE(again.empty()) << sprite.key;
        EXPECT_TRUE(again == testsupport::ReadFile(PathOf(sprite.key))) << sprite.key;
    }
}

}  // namespace
