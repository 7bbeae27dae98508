// Forty bikes, forty pictures: no two bikes share a picture file, and no two look nearly the same
// when both are reduced to a coarse grid, the way a player glancing over the garage sees them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/BikeArtLayout.h"
#include "support/TempDir.h"

namespace {

const std::string kSprites = std::string(REVSTAND_ASSET_DIR) + "/sprites/";

// Every bike picture shares one canvas and one ground line, so a fixed grid compares like with
// like: a cell is 32 picture pixels square, about the size of a headlight, a tank cap or a can's
// end, and still about 6 screen pixels on a garage card.
constexpr int kCell = 32;

// A picture's mean premultiplied red, green, blue and alpha per grid cell.
using Grid = std::vector<std::array<double, 4>>;

// One bike's stand picture reduced to its grid, and its paint: the mean colour of the tank (or the
// body) around the camera's target, where the main colour shows.
struct Picture {
    Grid cells;
    std::array<double, 3> paint{};
};

Picture Read(const art::BikeArt& bike) {
    std::string path = kSprites + "bikes/" + bike.pictureKey + ".png";
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
    Picture picture;
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        ADD_FAILURE() << "cannot read " << path;
        return picture;
    }
    int w = cairo_image_surface_get_width(surface.get()), h = cairo_image_surface_get_height(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    auto at = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]; };
    for (int cy = 0; cy + kCell <= h; cy += kCell)
        for (int cx = 0; cx + kCell <= w; cx += kCell) {
            std::array<double, 4> sum{};
            for (int y = cy; y < cy + kCell; ++y)
                for (int x = cx; x < cx + kCell; ++x) {
                    std::uint32_t argb = at(x, y);
                    sum[0] += (argb >> 16) & 0xFF, sum[1] += (argb >> 8) & 0xFF, sum[2] += argb & 0xFF;
                    sum[3] += argb >> 24;
                }
            for (double& c : sum) c /= kCell * kCell;
            picture.cells.push_back(sum);
        }
    // The tank is opaque there, so premultiplied and straight colour agree.
    int tx = static_cast<int>(bike.cameraTarget.x), ty = static_cast<int>(bike.cameraTarget.y);
    for (int y = ty - 4; y <= ty + 4; ++y)
        for (int x = tx - 4; x <= tx + 4; ++x) {
            std::uint32_t argb = at(x, y);
            picture.paint[0] += ((argb >> 16) & 0xFF) / 81.0, picture.paint[1] += ((argb >> 8) & 0xFF) / 81.0;
            picture.paint[2] += (argb & 0xFF) / 81.0;
        }
    return picture;
}

// How many cells differ by more than a tenth of full scale in some channel: a change a player sees
// at a glance, well above the antialiasing and gradient noise of drawing one shape twice.
int DifferingCells(const Grid& a, const Grid& b, size_t firstChannel) {
    int count = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        double largest = 0;
        for (size_t c = firstChannel; c < 4; ++c) largest = std::max(largest, std::abs(a[i][c] - b[i][c]));
        count += largest > 25.5;
    }
    return count;
}

std::string KindOf(int bikeNumber) {
    // The kinds of the garage, by bike number, as the art direction sorts them.
    static const std::map<int, std::string> kinds = {
        {1, "step-through"}, {19, "step-through"}, {14, "street"},    {18, "street"},    {30, "street"},
        {33, "street"},      {25, "street"},       {12, "street"},    {3, "trail"},      {9, "trail"},
        {16, "trail"},       {27, "trail"},        {2, "naked"},      {8, "naked"},      {15, "naked"},
        {36, "naked"},       {20, "naked"},        {28, "naked"},     {29, "naked"},     {35, "naked"},
        {37, "naked"},       {38, "naked"},        {23, "naked"},     {10, "sport"},     {11, "sport"},
        {13, "sport"},       {22, "sport"},        {7, "sport"},      {40, "sport"},     {6, "sport-tourer"},
        {4, "adventure"},    {21, "adventure"},    {32, "adventure"}, {24, "adventure"}, {34, "adventure"},
        {17, "adventure"},   {26, "adventure"},    {5, "cruiser"},    {31, "classic"},   {39, "classic"}};
    return kinds.at(bikeNumber);
}

TEST(BikePictures, NoTwoBikesShareAPictureFile) {
    for (const char* folder : {"bikes/", "cards/"}) {
        std::map<std::string, std::string> owner;
        for (const art::BikeArt& bike : art::kBikeArt) {
            std::string bytes = testsupport::ReadFile(kSprites + folder + bike.pictureKey + ".png");
            ASSERT_FALSE(bytes.empty()) << folder << bike.pictureKey;
            auto [at, fresh] = owner.emplace(bytes, bike.pictureKey);
            EXPECT_TRUE(fresh) << folder << bike.pictureKey << " is the same file as " << at->second;
        }
    }
}

TEST(BikePictures, NoTwoBikesLookNearlyTheSame) {
    std::vector<Picture> pictures;
    for (const art::BikeArt& bike : art::kBikeArt) pictures.push_back(Read(bike));
    ASSERT_FALSE(pictures[0].cells.empty());
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j) {
            const art::BikeArt &a = art::kBikeArt[i], &b = art::kBikeArt[j];
            const Picture &p = pictures[i], &q = pictures[j];
            // In paint or shape. Two copies of one drawing differ in no cell; the street singles
            // that all looked alike differed in 29 to 39, bikes of different kinds in well over 100.
            int differing = DifferingCells(p.cells, q.cells, 0);
            EXPECT_GE(differing, 40) << a.pictureKey << " and " << b.pictureKey;
            if (KindOf(a.bikeNumber) != KindOf(b.bikeNumber)) continue;
            // Bikes of one kind share a silhouette, so they must differ in paint as well as in shape.
            double paint = 0;
            for (size_t c = 0; c < 3; ++c) paint = std::max(paint, std::abs(p.paint[c] - q.paint[c]));
            EXPECT_GT(paint, 40) << a.pictureKey << " and " << b.pictureKey << " have the same paint";
            // In shape alone: the cells whose coverage changes wherever the outline of the tank,
            // the tail, the screen, the luggage, the lamps or the exhaust differs. A recoloured
            // twin differs in none; the pairs that still read as one design differed in 12 or fewer.
            // The sports and naked bikes, whose fairings, tanks and tails once came in one or two
            // shapes (their closest pairs differed in 20 to 27), differ in outline at a glance.
            int reshaped = DifferingCells(p.cells, q.cells, 3);
            const std::string kind = KindOf(a.bikeNumber);
            EXPECT_GE(reshaped, kind == "sport" || kind == "naked" ? 30 : 16)
                << a.pictureKey << " and " << b.pictureKey << " share nearly one outline";
        }
}

}  // namespace
