// What the browser game fetches for each screen: the garage's page of the chosen bike before the
// garage opens, the chosen bike's files before the stand opens, and ahead of time what the screen
// on show may lead to.
#include "app/WebAssetPlan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/PageSwiper.h"
#include "Assets/Scripts/RunState.h"

namespace garagetest {
namespace {

using engine::web::AssetFeed;
using revstand::BikesManager;
using revstand::PageSwiper;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAreArray;

std::string Card(int bike) { return "sprites/cards/" + BikesManager::GetBikePictureKey(bike) + ".png"; }
std::string Picture(int bike) { return "sprites/bikes/" + BikesManager::GetBikePictureKey(bike) + ".png"; }
std::string Clip(int bike, const char* clip) { return "sounds/bikes/" + std::to_string(bike) + "/" + clip + ".ogg"; }

// Every bike's files, a stand backdrop, a stand effect, two interface pictures (one in the pack),
// all fetched but the one in the pack.
std::string Listing() {
    std::string text =
        "sprites/backdrops/scenario1.png 100 0 10 10\nsprites/effects/fire.png 100 0 10 10\n"
        "sprites/ui/btGo.png 100 0 10 10\nsprites/ui/title.png 100 1 10 10\n";
    for (int bike = 1; bike <= 40; ++bike) {
        text += Card(bike) + " 100 0 10 10\n" + Picture(bike) + " 100 0 10 10\n";
        for (const char* clip : {"idle", "up", "down", "corte"}) text += Clip(bike, clip) + " 100 0 44100 44100 1\n";
    }
    return text;
}

class Feed final : public AssetFeed {
public:
    Feed() : AssetFeed("/nowhere", Listing()) {}
    using AssetFeed::MarkArrived;
    std::vector<std::string> now, ahead;

protected:
    void Fetch(const std::string& path, Urgency urgency) override {
        (urgency == Urgency::Now ? now : ahead).push_back(path);
    }
};

class WebAssetPlanTest : public testing::Test {
protected:
    void SetUp() override { revstand::ResetRunState(); }
    void TearDown() override { revstand::ResetRunState(); }

    static std::vector<std::string> CardsOf(std::vector<int> bikes) {
        std::vector<std::string> cards;
        for (const int bike : bikes) cards.push_back(Card(bike));
        return cards;
    }
    static std::vector<std::string> FilesOf(int bike) {
        return {Picture(bike), Clip(bike, "idle"), Clip(bike, "up"), Clip(bike, "down"), Clip(bike, "corte")};
    }

    Feed feed_;
    revstand::app::WebAssetPlan plan_{feed_};
};

TEST_F(WebAssetPlanTest, TheGarageNeedsTheCardsOfItsFirstPageAndTheStandTheChosenBikesFiles) {
    // The garage opens on the chosen bike's page: the fourth for bike 27, 25th in the garage.
    BikesManager::curBike = 27;
    std::vector<std::string> garage = CardsOf({27, 30, 28, 23, 29, 31, 26, 32});
    garage.push_back("sprites/ui/btGo.png");
    EXPECT_THAT(plan_.Needs("Bikes"), UnorderedElementsAreArray(garage));

    std::vector<std::string> stand = FilesOf(27);
    for (const char* more : {"sprites/backdrops/scenario1.png", "sprites/effects/fire.png", "sprites/ui/btGo.png"})
        stand.push_back(more);
    EXPECT_THAT(plan_.Needs("Throttle"), UnorderedElementsAreArray(stand));
    EXPECT_TRUE(plan_.Needs("intro").empty()) << "the title's pack has it all";
}

TEST_F(WebAssetPlanTest, AScenesShareOfItsFilesAsksForTheRestNow) {
    BikesManager::curBike = 12;
    EXPECT_FLOAT_EQ(plan_.Arrived("Throttle"), 0);
    EXPECT_THAT(feed_.now, UnorderedElementsAreArray(plan_.Needs("Throttle")));
    for (const std::string& file : FilesOf(12)) feed_.MarkArrived(file);
    EXPECT_FLOAT_EQ(plan_.Arrived("Throttle"), 5.0f / 8);
    EXPECT_EQ(feed_.now.size(), 8u) << "what is on its way is not asked for again";
}

TEST_F(WebAssetPlanTest, TheScreenOnShowFetchesAheadWhatItMayLeadToOnce) {
    plan_.FetchAhead("intro");
    EXPECT_THAT(feed_.ahead, IsSupersetOf(CardsOf({1, 14, 2, 3, 7, 5, 4, 6}))) << "the title: the garage's page";
    feed_.ahead.clear();
    plan_.FetchAhead("intro");
    EXPECT_TRUE(feed_.ahead.empty());

    PageSwiper::currentPage = 2;
    plan_.FetchAhead("Bikes");
    for (const int bike : {12, 9, 10, 16, 15, 13, 11, 8}) EXPECT_THAT(feed_.ahead, IsSupersetOf(FilesOf(bike)));
    EXPECT_THAT(feed_.ahead, IsSupersetOf(CardsOf({18, 19, 25, 22, 24, 20, 21, 17}))) << "the next page's cards";
    EXPECT_THAT(feed_.ahead, Not(Contains(Picture(18)))) << "not the next page's bikes";
    EXPECT_TRUE(feed_.now.empty());
}

}  // namespace
}  // namespace garagetest
