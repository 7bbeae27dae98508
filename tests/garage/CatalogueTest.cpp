// The catalogue: each bike's price, label and picture, and the garage order that the cards follow.
#include <array>

#include "GarageFixture.h"
#include "art/BikeArtLayout.h"

namespace garagetest {
namespace {

TEST(Catalogue, PricesLabelsAndPicturesFallBackOutsideTheFortyBikes) {
    struct Row {
        int bike;
        float price;
        const char* label;
        const char* picture;
    };
    // Bikes 0, 41 and -3 lie outside 1 to 40 and get $1000, "125cc" and the picture "xj6". Bike 1
    // has the same price and label, so only its picture tells a real first bike from the fallback.
    for (const Row row :
         {Row{0, 1000, "125cc", "xj6"}, Row{1, 1000, "125cc", "biz"}, Row{2, 5000, "600cc", "xj6"},
          Row{9, 2000, "230cc", "crf230"}, Row{10, 3000, "300cc", "ninja300"}, Row{26, 5000, "1200cc", "r1200-2"},
          Row{34, 5000, "800cc", "f800Gs-2"}, Row{39, 4000, "350cc", "rd350"}, Row{40, 5000, "1300cc", "hayabusa"},
          Row{41, 1000, "125cc", "xj6"}, Row{-3, 1000, "125cc", "xj6"}}) {
        SCOPED_TRACE(row.bike);
        EXPECT_EQ(BikesManager::GetBikePrice(row.bike), row.price);
        EXPECT_EQ(BikesManager::SetBikeName(row.bike), row.label);
        EXPECT_EQ(BikesManager::GetBikePictureKey(row.bike), row.picture);
    }
}

TEST(Catalogue, EveryBikesPictureIsTheOneDrawnForItsNumber) {
    for (int bike = 1; bike <= art::kBikeArtCount; ++bike)
        EXPECT_EQ(BikesManager::GetBikePictureKey(bike), art::kBikeArt[bike - 1].pictureKey) << "bike " << bike;
}

TEST_F(GarageTest, TheCardsFollowTheGarageOrderEightToAPage) {
    StartGarage();
    EXPECT_EQ(BikesManager::allBikes, 40);
    // Bike numbers in card order, written out by hand so that a change to the garage order is
    // noticed here.
    constexpr std::array<int, 8> kFirstPage{1, 14, 2, 3, 7, 5, 4, 6};
    constexpr std::array<int, 8> kLastPage{33, 35, 37, 39, 36, 38, 34, 40};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(CardOf(i + 1).bike, kFirstPage[i]);
        // Four pages of eight come before the last one, so it starts at position 33.
        EXPECT_EQ(CardOf(33 + i).bike, kLastPage[i]);
    }
    for (int page = 1; page <= 5; ++page) {
        const GameObject* holder = Object("Canvas/levelHolder/page" + std::to_string(page));
        ASSERT_NE(holder, nullptr);
        // Must hold before the loop below indexes the children.
        ASSERT_EQ(holder->children().size(), 8u);
        for (int i = 0; i < 8; ++i) {
            // Positions run on across pages: the fifth card of page 3 is 2 * 8 + 4 + 1 = 21.
            const int position = (page - 1) * 8 + i + 1;
            EXPECT_EQ(holder->children()[i]->name, "btBike" + std::to_string(position));
            EXPECT_EQ(CardOf(position).bikeOrdened, position);
        }
    }
    struct Place {
        int bike, position;
    };
    // The lookup the other way, from bike to position: bike 14 is second on the first page and so
    // gives 2. Bikes 0 and 41 have no card and give 0, which is no valid position.
    for (const Place p :
         {Place{1, 1}, Place{14, 2}, Place{12, 9}, Place{34, 39}, Place{40, 40}, Place{0, 0}, Place{41, 0}})
        EXPECT_EQ(BikesManager::GetBikeOrdened(p.bike), p.position) << "bike " << p.bike;
}

}  // namespace
}  // namespace garagetest
