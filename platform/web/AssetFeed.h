// The browser's assets as they come over the network. The title's files are in the page's file
// system before the game starts; every other one is fetched when a screen is about to need it
// (or when something draws or plays it first) and written into the same folder, where the
// sprites and clips find it. The list of them all (files.txt, written by web/pack-assets) gives
// each file's bytes and what the game must know of it before it arrives: a picture's size, a
// clip's frames, rate and channels as the native game has them, its own length whatever rate the
// browser decodes it at. How a file is fetched is the subclass's: the page's (PageAssetFeed) or a
// test's.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::web {

class AssetFeed {
public:
    struct Entry {
        std::string path;  // under the asset folder, "sprites/cards/xj6.png"
        long long bytes = 0;
        // A picture: width, height. A clip: frames, rate, channels.
        std::vector<long long> shape;
        bool packed = false;  // in the title's pack
        bool arrived = false;
    };

    // A file that must be there before the screen that needs it opens goes before any fetched ahead.
    enum class Urgency { Ahead, Now };

    // The list's text, a file a line: its path, bytes, 1 when it is in `assetDir` from the start
    // (0 when it is fetched), and its shape. Throws std::runtime_error for a line it cannot read.
    AssetFeed(std::string assetDir, std::string_view listing);
    virtual ~AssetFeed() = default;
    AssetFeed(const AssetFeed&) = delete;
    AssetFeed& operator=(const AssetFeed&) = delete;

    const std::string& assetDir() const { return assetDir_; }
    // The file of `key` under `folder` ("sprites", "ui/btGo"), whatever its extension; null when
    // the list has none.
    const Entry* Find(std::string_view folder, std::string_view key) const;
    const Entry* Find(std::string_view path) const;
    // The paths of every file fetched (not there from the start) under `folder` ("sprites/ui").
    std::vector<std::string> FetchedUnder(std::string_view folder) const;

    // Asks for the files not yet there; one asked for again more urgently moves up.
    void Want(const std::vector<std::string>& paths, Urgency urgency);
    void Want(const Entry& entry, Urgency urgency) { Want(std::vector<std::string>{entry.path}, urgency); }
    // Of these files' bytes, the share that has arrived (1 for none).
    float Arrived(const std::vector<std::string>& paths) const;

protected:
    // Starts fetching `path` (or moves it up to Now); the subclass calls MarkArrived when it is in
    // the asset folder.
    virtual void Fetch(const std::string& path, Urgency urgency) = 0;
    void MarkArrived(std::string_view path);

private:
    std::string assetDir_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, std::string, std::less<>> byKey_;  // "sprites/ui/btGo" → its path
    std::map<std::string, Urgency, std::less<>> asked_;
};

}  // namespace engine::web
