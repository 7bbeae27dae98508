/*
 * Passes the feed's requests to the page's script and, on each Poll, marks the paths that arrived
 * since the last one. The script's arrivals are read by index, so a running count is all that is
 * kept here.
 */
#include "platform/web/PageAssetFeed.h"

#include <array>
#include <cstdio>

#include "platform/files.h"

// js/assets.js
extern "C" {
void revstand_assets_fetch(const char* path, int now);
int revstand_assets_arrived_count();
void revstand_assets_arrived_path(int index, char* buffer, int size);
}

namespace engine::web {

namespace {
// The list of some three hundred files is about 12 kB.
constexpr std::size_t kMaxListingBytes = 1 << 20;
}  // namespace

std::unique_ptr<PageAssetFeed> PageAssetFeed::Open(const std::string& assetDir) {
    const std::string path = assetDir + "/files.txt";
    try {
        // The constructor is private, out of make_unique's reach, hence the bare new.
        return std::unique_ptr<PageAssetFeed>(new PageAssetFeed(assetDir, ReadWholeFile(path, kMaxListingBytes)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "no list of the assets (%s): every file must be in the pack\n", e.what());
        return nullptr;
    }
}

void PageAssetFeed::Fetch(const std::string& path, Urgency urgency) {
    revstand_assets_fetch(path.c_str(), urgency == Urgency::Now ? 1 : 0);
}

void PageAssetFeed::Poll() {
    const int count = revstand_assets_arrived_count();
    std::array<char, 1024> path{};
    // seen_ lasts between calls, so an arrival is marked once: with seen_ at 3 and a count of 5,
    // indexes 3 and 4 are taken.
    for (; seen_ < count; ++seen_) {
        revstand_assets_arrived_path(seen_, path.data(), static_cast<int>(path.size()));
        MarkArrived(path.data());
    }
}

}  // namespace engine::web
