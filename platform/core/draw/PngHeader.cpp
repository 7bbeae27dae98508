/*
 * Reads the first 24 bytes of a file, checks that they hold the PNG signature and the start of an
 * IHDR chunk, and returns the width and height stored there.
 */
#include "platform/core/draw/PngHeader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <limits>

namespace engine {

namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 4 + 4;  // signature, chunk length and type, width, height

// PNG stores numbers most significant byte first, whatever the processor's order: 00 00 01 2C
// gives 256 + 44 = 300.
std::uint32_t BigEndian32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

// The size is handed on as int, so a side above its maximum is refused before the cast; so is
// zero.
bool IsPictureSide(std::uint32_t pixels) {
    return pixels > 0 && pixels <= static_cast<std::uint32_t>(std::numeric_limits<int>::max());
}

}  // namespace

std::optional<PngSize> ReadPngSize(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path + " (no such file, or not readable)";
        return std::nullopt;
    }
    std::array<unsigned char, kHeaderBytes> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // A shorter file fails here, and the zeros left in the array are not taken for header fields.
    const bool whole = in.gcount() == static_cast<std::streamsize>(header.size());
    const bool signature = whole && std::equal(kSignature.begin(), kSignature.end(), header.begin());
    // Offsets from here: length at 0, type at 4, width at 8, height at 12.
    const unsigned char* chunk = header.data() + kSignature.size();
    // The header chunk comes first and is always 13 bytes long.
    const bool ihdr = signature && BigEndian32(chunk) == 13 && std::equal(chunk + 4, chunk + 8, "IHDR");
    const std::uint32_t width = whole ? BigEndian32(chunk + 8) : 0, height = whole ? BigEndian32(chunk + 12) : 0;
    if (!ihdr || !IsPictureSide(width) || !IsPictureSide(height)) {
        error = path + " is not a PNG picture";
        return std::nullopt;
    }
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace engine
