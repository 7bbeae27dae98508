/*
 * Keeps a bounded queue of recent log lines beside a running count of all written, and turns
 * outside text into plain ASCII for messages. Both writers choose whether to echo, then hand the
 * line to Keep.
 */
#include "platform/core/LogBuffer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {

void LogBuffer::Write(std::string_view line, bool error) {
    Keep(error ? "error: " + std::string(line) : std::string(line),
         echo_ == Echo::All || (error && echo_ == Echo::Errors));
}

void LogBuffer::WriteAnswer(std::string_view line) { Keep(std::string(line), echo_ != Echo::None); }

void LogBuffer::Keep(std::string line, bool echoed) {
    if (echoed) std::fprintf(stderr, "%s\n", line.c_str());
    lines_.push_back(std::move(line));
    // Drops only the oldest line; the count below goes on, so after 2001 writes 2000 lines are
    // held and written_ is 2001.
    if (lines_.size() > kKeptLines) lines_.pop_front();
    ++written_;
}

std::vector<std::string> LogBuffer::Last(std::size_t count) const {
    const std::size_t n = std::min(count, lines_.size());
    return {lines_.end() - static_cast<std::ptrdiff_t>(n), lines_.end()};
}

bool LogBuffer::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

std::string Printable(std::string_view text, std::size_t shownBytes) {
    std::string shown;
    for (const char c : text.substr(0, shownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too (\x5c), so a literal "\x0a" in the text cannot pass for an
        // escaped newline.
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            shown += c;
        } else {
            constexpr char kHex[] = "0123456789abcdef";
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        }
    }
    if (text.size() > shownBytes) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

std::string Quoted(std::string_view text, std::size_t shownBytes) { return "'" + Printable(text, shownBytes) + "'"; }

}  // namespace engine
