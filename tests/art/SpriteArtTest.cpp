// The drawn sprites as the game will load them: present, the right size, transparent where they
// should be, and matching the layout header that places flames, smoke and camera on the bikes.
#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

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
        const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                                   static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
        std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
        int a = static_cast<int>(argb >> 24);
        auto straight = [a](std::uint32_t c) { return a == 0 ? 0 : static_cast<int>((c & 0xFF) * 255 / a); };
        return {straight(argb >> 16), straight(argb >> 8), straight(argb), a};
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
    "biz",       "xj6",     "xt660",     "africa",   "hd883",   "cbx750",    "gsx750",   "bandit1250",
    "crf230",    "ninja300", "cbr1000rr", "fazer",    "daytona675", "start",  "hornet",   "xre300",
    "r1200",     "fan125",  "pop110",    "cb1000",   "tiger800", "cbr600rr", "f800r",    "f800Gs",
    "twister08", "r1200-2", "bros160",   "cb650",    "z1000",   "cb300",     "cbx",      "tiger1200",
    "titan160",  "f800Gs-2", "mt03",     "hornet05", "g310",    "mt07",      "rd350",    "hayabusa"};

const std::array<int, 40> kGarageOrder = {1,  14, 2,  3,  7,  5,  4,  6,  12, 9,  10, 16, 15, 13,
                                          11, 8,  18, 19, 25, 22, 24, 20, 21, 17, 27, 30, 28, 23,
                                          29, 31, 26, 32, 33, 35, 37, 39, 36, 38, 34, 40};

struct ExpectedSprite {
    const char* key;
    int width, height;
    bool opaque;  // a full-screen picture with no transparent pixel
};

const ExpectedSprite kOtherSprites[] = {
    {"backdrops/scenario1", 720, 1560, true}, {"backdrops/scenario2", 720, 1560, true},
    {"effects/fire", 256, 128, false},        {"effects/exhaustGlow", 128, 128, false},
    {"effects/smoke", 128, 128, false},       {"effects/explosion", 512, 512, false},
    {"ui/rpmStripes", 600, 50, false},        {"ui/rpmGauge", 640, 90, false},
    {"ui/btAccelerate", 260, 260, false},     {"ui/hand", 150, 190, false},
    {"ui/hand2", 150, 190, false},            {"ui/btPipoco", 150, 150, false},
    {"ui/btEcho", 150, 150, false},           {"ui/btBack", 110, 110, false},
    {"ui/black", 720, 1560, true},            {"ui/loading", 720, 1560, true},
    {"ui/imgLoading", 160, 160, false},
};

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
        for (auto [x, y] : {std::pair{0, 0}, {bike.width - 1, 0}, {0, bike.height - 1}, {bike.width - 1, bike.height - 1}})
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

TEST(SpriteArt, LayoutHeaderListsEverySpriteWithItsSize) {
    EXPECT_EQ(art::kSpriteArtCount, art::kBikeArtCount + static_cast<int>(std::size(kOtherSprites)));
    for (const art::SpriteArt& sprite : art::kSpriteArt) {
        SCOPED_TRACE(sprite.key);
        Image image(PathOf(sprite.key));
        ASSERT_TRUE(image.ok());
        EXPECT_EQ(image.width(), sprite.width);
        EXPECT_EQ(image.height(), sprite.height);
    }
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
    for (const art::SpriteArt& sprite : art::kSpriteArt) {
        std::string again = testsupport::ReadFile(dir.File("sprites/" + std::string(sprite.key) + ".png"));
        EXPECT_FALSE(again.empty()) << sprite.key;
        EXPECT_TRUE(again == testsupport::ReadFile(PathOf(sprite.key))) << sprite.key;
    }
}

}  // namespace
