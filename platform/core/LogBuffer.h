// The engine's log: every line is kept (the newest ones) so that tests and the state dump can read
// it, and echoed to standard error when asked: every line, the errors only, or none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LogBuffer {
public:
    static constexpr std::size_t kKeptLines = 2000;
    enum class Echo { None, Errors, All };

    void Write(std::string_view line, bool error = false);
    // A line that answers what the player asked for (where F12's picture went): echoed wherever
    // the errors are, though it is none.
    void WriteAnswer(std::string_view line);
    void SetEcho(bool echo) { echo_ = echo ? Echo::All : Echo::None; }
    void SetEcho(Echo echo) { echo_ = echo; }
    // The newest `count` lines, oldest first.
    std::vector<std::string> Last(std::size_t count) const;
    bool Contains(std::string_view text) const;
    std::uint64_t linesWritten() const { return written_; }

private:
    void Keep(std::string line, bool echoed);

    std::deque<std::string> lines_;
    std::uint64_t written_ = 0;
    Echo echo_ = Echo::All;
};

// Text from outside (an address, a settings value) as a message may show it: its first
// `shownBytes` bytes, with every byte that is not printable ASCII written as \xNN, so that it cannot
// garble the log or the terminal, and the whole length when it was cut.
std::string Printable(std::string_view text, std::size_t shownBytes);
// The same in single quotes, as a message quotes a name, a value or a path from outside; a path is
// best shown whole (shownBytes its size).
std::string Quoted(std::string_view text, std::size_t shownBytes = 80);

}  // namespace engine
