/*
 * Keeps a table of the game's asset files, read once from a text listing, and tracks which have
 * arrived. Packed files count as arrived from the start; for the others, Want calls Fetch and
 * MarkArrived later records the arrival, which Arrived turns into a share of bytes. Paths the
 * listing doesn't name are passed over without an error.
 */
#include "platform/web/AssetFeed.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace engine::web {

namespace {

std::string WithoutExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder: "v1.2/logo" stays whole, while
    // "v1.2/logo.png" loses ".png".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::string(path);
    return std::string(path.substr(0, dot));
}

}  // namespace

AssetFeed::AssetFeed(std::string assetDir, std::string_view listing) : assetDir_(std::move(assetDir)) {
    std::istringstream lines{std::string(listing)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        Entry entry;
        int packed = 0;
        if (!(fields >> entry.path >> entry.bytes >> packed) || entry.bytes < 0)
            throw std::runtime_error("the asset list's line " + std::to_string(number) + " is not a file's");
        for (long long value = 0; fields >> value;) entry.shape.push_back(value);
        entry.packed = packed != 0;
        entry.arrived = entry.packed;
        // Two files that differ only in extension share a key, and the later line wins it.
        byKey_[WithoutExtension(entry.path)] = entry.path;
        // The key needs its own copy, since the entry is moved from in the same call.
        std::string path = entry.path;
        entries_.emplace(std::move(path), std::move(entry));
    }
}

const AssetFeed::Entry* AssetFeed::Find(std::string_view path) const {
    const auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : &it->second;
}

const AssetFeed::Entry* AssetFeed::Find(std::string_view folder, std::string_view key) const {
    const auto it = byKey_.find(std::string(folder) + "/" + std::string(key));
    return it == byKey_.end() ? nullptr : Find(it->second);
}

std::vector<std::string> AssetFeed::FetchedUnder(std::string_view folder) const {
    // The closing slash keeps "img" from also matching "img2/a.png".
    const std::string prefix = std::string(folder) + "/";
    std::vector<std::string> paths;
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it) {
        if (!it->second.packed) paths.push_back(it->first);
    }
    return paths;
}

void AssetFeed::Want(const std::vector<std::string>& paths, Urgency urgency) {
    for (const std::string& path : paths) {
        const Entry* entry = Find(path);
        if (!entry || entry->arrived) continue;
        const auto asked = asked_.find(path);
        // A path is asked for again only at a higher urgency than before.
        if (asked != asked_.end() && asked->second >= urgency) continue;
        asked_[path] = urgency;
        Fetch(path, urgency);
    }
}

// With 300 bytes arrived and files of 100 and 0 bytes outstanding, gives 300/401, about 0.75. With
// no listed path it gives 1, so nothing waits on an empty set.
float AssetFeed::Arrived(const std::vector<std::string>& paths) const {
    long long total = 0, arrived = 0;
    for (const std::string& path : paths) {
        const Entry* entry = Find(path);
        if (!entry) continue;
        // A file of no bytes still has to come: it counts as one.
        const long long bytes = std::max(1LL, entry->bytes);
        total += bytes;
        if (entry->arrived) arrived += bytes;
    }
    return total == 0 ? 1.0f : static_cast<float>(static_cast<double>(arrived) / static_cast<double>(total));
}

void AssetFeed::MarkArrived(std::string_view path) {
    const auto it = entries_.find(path);
    if (it == entries_.end()) return;
    it->second.arrived = true;
    asked_.erase(it->first);
}

}  // namespace engine::web
