// What each screen of the browser game needs from the network, and what to fetch ahead of it:
// the game's own knowledge (the garage's order, the chosen bike, the page on show) turned into the
// asset feed's files. The title's files come in the pack before the game starts; the garage
// needs the cards of the page it opens on, the stand the chosen bike's picture and clips and the
// stand's backdrops and effects. While the title shows, the garage's first page comes; while a
// garage page shows, its bikes (for the stand) and the cards of the pages beside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/web/AssetFeed.h"

namespace revstand::app {

class WebAssetPlan {
public:
    explicit WebAssetPlan(engine::web::AssetFeed& feed) : feed_(feed) {}

    // The files `scene` needs before it opens.
    std::vector<std::string> Needs(std::string_view scene) const;
    // Of those, the share that has arrived, asking for the rest now: the engine's wait for a
    // scene switch (Backend::sceneAssetsArrived).
    float Arrived(std::string_view scene);
    // Once a frame: asks ahead for what the screen shown may lead to.
    void FetchAhead(std::string_view activeScene);

private:
    static std::vector<std::string> CardsOfPage(int page);
    static std::vector<std::string> BikeFiles(int bike);
    static std::vector<std::string> StandFiles();
    std::vector<std::string> Listed(const std::vector<std::string>& keys) const;

    engine::web::AssetFeed& feed_;
    std::string aheadFor_;  // what FetchAhead last asked for, so that it asks once
};

}  // namespace revstand::app
