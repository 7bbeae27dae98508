// A PNG file's size, read from its header alone: how every backend knows a sprite's size before
// (and without) decoding its pixels.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct PngSize {
    int width = 0;
    int height = 0;
};

// The size the file's header (its IHDR chunk) gives, reading nothing else; nullopt with the reason
// in `error` when the file is missing or is not a PNG. May be called from any thread.
std::optional<PngSize> ReadPngSize(const std::string& path, std::string& error);

}  // namespace engine
