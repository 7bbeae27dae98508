// The assets fetched by the page (js/assets.js): each file asked for comes from the page's
// assets/ folder into the page's file system, and Poll, once a frame, tells the feed what came.
#pragma once

#include <memory>
#include <string>

#include "platform/web/AssetFeed.h"

namespace engine::web {

class PageAssetFeed final : public AssetFeed {
public:
    // The feed over `<assetDir>/files.txt`, which the title's pack brings; null, with the reason in
    // the log, when it is missing (a build that packs every file: nothing is fetched).
    static std::unique_ptr<PageAssetFeed> Open(const std::string& assetDir);

    void Poll();

protected:
    void Fetch(const std::string& path, Urgency urgency) override;

private:
    PageAssetFeed(std::string assetDir, std::string_view listing) : AssetFeed(std::move(assetDir), listing) {}

    int seen_ = 0;  // arrivals taken so far
};

}  // namespace engine::web
