/*
 * Works in two stages: static helpers name assets by key from the garage's order and the chosen
 * bike, then Listed turns those keys into the paths the feed knows. Needs only computes a list and
 * asks for nothing. Arrived and FetchAhead hand such lists to the feed, the first as urgent, the
 * second as ahead of need. The plan's only state of its own is the last scene and page asked ahead
 * for.
 */
#include "app/WebAssetPlan.h"

#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/PageSwiper.h"
#include "Assets/Scripts/SceneNames.h"

namespace revstand::app {

namespace {

using engine::web::AssetFeed;

// Each is the last part of a sound key, as in "sounds/bikes/7/idle". The stand does not wait for a
// clip left out here.
constexpr const char* kClips[] = {"idle", "up", "down", "corte"};

// Positions count from 1 and a 0 ends the order. With six bikes a page, position 6 gives 5 / 6 + 1
// = 1 and position 7 gives 6 / 6 + 1 = 2.
int PageOf(int bike) {
    for (int position = 1; BikesManager::GarageBike(position) != 0; ++position) {
        if (BikesManager::GarageBike(position) == bike) return (position - 1) / BikesManager::itemsPerPage + 1;
    }
    return 1;  // a bike the order lacks: the garage opens on its first page
}

// Pages count from 1: with six a page, page 2 covers positions 7 to 12. Empty positions are
// skipped, so the last page may give fewer.
std::vector<int> BikesOfPage(int page) {
    std::vector<int> bikes;
    for (int i = 1; i <= BikesManager::itemsPerPage; ++i) {
        const int bike = BikesManager::GarageBike((page - 1) * BikesManager::itemsPerPage + i);
        if (bike != 0) bikes.push_back(bike);
    }
    return bikes;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

// Keys as the game loads them ("sprites/cards/xj6", "sounds/bikes/7/up"), without extensions.
std::vector<std::string> WebAssetPlan::CardsOfPage(int page) {
    std::vector<std::string> keys;
    for (const int bike : BikesOfPage(page)) keys.push_back("sprites/cards/" + BikesManager::GetBikePictureKey(bike));
    return keys;
}

std::vector<std::string> WebAssetPlan::BikeFiles(int bike) {
    std::vector<std::string> keys{"sprites/bikes/" + BikesManager::GetBikePictureKey(bike)};
    for (const char* clip : kClips) keys.push_back("sounds/bikes/" + std::to_string(bike) + "/" + clip);
    return keys;
}

// The same for every bike, with both backdrops whichever is in use.
std::vector<std::string> WebAssetPlan::StandFiles() {
    return {"sprites/backdrops/scenario1", "sprites/backdrops/scenario2", "sprites/effects/exhaustGlow",
            "sprites/effects/explosion",   "sprites/effects/fire",        "sprites/effects/smoke",
            "sprites/effects/spark"};
}

// The listed files of these keys; a key the list lacks is the game's to report when it loads it.
std::vector<std::string> WebAssetPlan::Listed(const std::vector<std::string>& keys) const {
    std::vector<std::string> paths;
    for (const std::string& key : keys) {
        // Split at the first slash only: "sprites/cards/xj6" is looked up as "sprites" and
        // "cards/xj6".
        const std::size_t slash = key.find('/');
        if (const AssetFeed::Entry* entry = feed_.Find(key.substr(0, slash), key.substr(slash + 1)))
            paths.push_back(entry->path);
    }
    return paths;
}

// The title's pack leaves out the interface pictures that only the garage and the stand show.
std::vector<std::string> WebAssetPlan::Needs(std::string_view scene) const {
    std::vector<std::string> paths;
    if (scene == scenes::kBikes) paths = Listed(CardsOfPage(PageOf(BikesManager::curBike)));
    if (scene == scenes::kThrottle) {
        std::vector<std::string> keys = BikeFiles(BikesManager::curBike);
        Append(keys, StandFiles());
        paths = Listed(keys);
    }
    // Scenes other than the garage and the stand have an empty list here and get no interface
    // pictures either.
    if (!paths.empty()) Append(paths, feed_.FetchedUnder("sprites/ui"));
    return paths;
}

float WebAssetPlan::Arrived(std::string_view scene) {
    // Worked out again on each call, so a change of the chosen bike is followed.
    const std::vector<std::string> needed = Needs(scene);
    feed_.Want(needed, AssetFeed::Urgency::Now);
    return feed_.Arrived(needed);
}

void WebAssetPlan::FetchAhead(std::string_view activeScene) {
    const int page = PageSwiper::currentPage;
    // Turning a page changes this text, and so does coming back from the stand, so either one asks
    // again; otherwise the frame ends here.
    const std::string now = std::string(activeScene) + "/" + std::to_string(page);
    if (now == aheadFor_) return;
    aheadFor_ = now;
    std::vector<std::string> keys;
    if (activeScene == scenes::kBikes) {
        for (const int bike : BikesOfPage(page)) Append(keys, BikeFiles(bike));
        Append(keys, StandFiles());
        Append(keys, CardsOfPage(page + 1));
        // Page 0 would ask for positions below 1, hence the check; the page after needs none, as
        // empty positions are skipped.
        if (page > 1) Append(keys, CardsOfPage(page - 1));
        feed_.Want(Listed(keys), AssetFeed::Urgency::Ahead);
    } else if (activeScene != scenes::kThrottle) {
        // Nothing is asked ahead on the stand; any other scene prepares the garage page that holds
        // the chosen bike.
        feed_.Want(Needs(scenes::kBikes), AssetFeed::Urgency::Ahead);
    }
}

}  // namespace revstand::app
