#include "platform/core/LogBuffer.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void LogBuffer::Write(std::string_view line, bool error) {
    if (echo_ == Echo::All || (error && echo_ == Echo::Errors))
        std::fprintf(stderr, "%s%.*s\n", error ? "error: " : "", static_cast<int>(line.size()), line.data());
    lines_.emplace_back(error ? "error: " + std::string(line) : std::string(line));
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

}  // namespace engine
