// What the save tests share: the typical record, the reference peer on Mono, and the peer's
// text form of a record, so that a record can be compared with what the peer prints; another
// game's hold on a data folder, and a disk whose folder flushes fail.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/posix/DataFolderLock.h"
#include "platform/posix/SafeFileWrite.h"
#include "platform/saverecord.h"

namespace savetest {

inline constexpr const char* kPeerLibrary = "NrbfPeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// 40 bikes locked, then bikes 1 and 3 unlocked; three codes.
inline engine::SaveRecord TypicalRecord() {
    engine::SaveRecord r;
    r.curBike = 3;
    r.m = 12345;
    r.mCheck = 4321.5f;
    r.lastDailyReward = 20240315;
    r.dicBikes = std::make_shared<engine::StringDictionary>();
    for (int i = 1; i <= 40; ++i) r.dicBikes->Set("bike" + std::to_string(i) + "_unlocked", "0");
    r.dicBikes->Set("bike1_unlocked", "1");
    r.dicBikes->Set("bike3_unlocked", "1");
    for (const char* code : {"5163", "1111", "2222"}) r.listCodes->Add(code);
    return r;
}

// Another game's hold on a data folder, as its own open of the lock file.
class OtherGame {
public:
    explicit OtherGame(const std::string& folder) {
        const std::string lock = folder + "/" + engine::posix::DataFolderLock::kFileName;
        fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~OtherGame() { ::close(fd_); }
    OtherGame(const OtherGame&) = delete;
    OtherGame& operator=(const OtherGame&) = delete;
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

// While it lives, every flush of a folder after a safe write's rename fails with `error`, as on a
// disk that fails under the game.
class FailingFolderFlush {
public:
    explicit FailingFolderFlush(int error) {
        error_ = error;
        engine::posix::SafeFileWrite::flushFolder = [](int) {
            errno = error_;
            return -1;
        };
    }
    ~FailingFolderFlush() { engine::posix::SafeFileWrite::flushFolder = ::fsync; }
    FailingFolderFlush(const FailingFolderFlush&) = delete;
    FailingFolderFlush& operator=(const FailingFolderFlush&) = delete;

private:
    static inline int error_ = 0;
};

struct Run {
    int exitCode = -1;
    std::string out;
};

inline Run RunCommand(const std::string& command) {
    Run run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The reference peer: Mono's BinaryFormatter behind a small command line.
class Peer {
public:
    Peer() {
        const std::string where = REVSTAND_NRBF_PEER;  // "mono|folder"
        const auto bar = where.find('|');
        mono_ = where.substr(0, bar);
        folder_ = where.substr(bar + 1);
    }

    // Writes the record a text file describes (tests/save/records); `program` chooses the
    // library name in the stream.
    Run Write(const std::string& record, const std::string& out, const std::string& program = "NrbfPeer") const {
        return RunCommand(Command(program) + " write '" + record + "' '" + out + "' 2>&1");
    }
    // The record as the peer prints it, floats as bits; `verbose` adds its # lines.
    Run Read(const std::string& file, bool verbose = false) const {
        return RunCommand(Command("NrbfPeer") + " read --bits " + (verbose ? "-v " : "") + "'" + file + "' 2>&1");
    }
    Run Bench(int count) const { return RunCommand(Command("NrbfPeer") + " bench " + std::to_string(count) + " 2>&1"); }

private:
    std::string Command(const std::string& program) const {
        return "'" + mono_ + "' '" + folder_ + "/" + program + ".exe'";
    }
    std::string mono_;
    std::string folder_;
};

// The peer's escapes: \\ \n \r \t, \= in keys, other control characters as \uXXXX.
inline std::string PeerEscape(const engine::NullableString& s, bool isKey) {
    if (!s) return "(null)";
    if (*s == "(null)") return "\\(null)";
    std::string out;
    for (const char ch : *s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == '=' && isKey) out += "\\=";
        else if (c < 0x20 || c == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04X", c);
            out += code;
        } else out += ch;
    }
    return out;
}

// The record in the form `peer read --bits` prints it.
inline std::string PeerText(const engine::SaveRecord& r) {
    std::string text;
    const auto line = [&](const std::string& s) { text += s + "\n"; };
    const auto integer = [&](const char* name, std::int32_t v) { line(name + ("=" + std::to_string(v))); };
    const auto single = [&](const char* name, float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        char hex[16];
        std::snprintf(hex, sizeof hex, "%08X", bits);
        line(name + ("=bits:0x" + std::string(hex)));
    };
    const auto dictionary = [&](const char* name, const auto& d) {
        if (!d) return line(name + std::string("=null"));
        line(name + std::string("=new"));
        for (const auto& [key, value] : *d) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, engine::NullableString>)
                line(name + ("." + PeerEscape(key, true) + "=" + PeerEscape(value, false)));
            else line(name + ("." + PeerEscape(key, true) + "=" + std::to_string(value)));
        }
    };
    integer("curBike", r.curBike);
    single("m", r.m);
    single("mCheck", r.mCheck);
    integer("cristal", r.cristal);
    integer("lastDailyReward", r.lastDailyReward);
    integer("level", r.level);
    dictionary("dicBikes", r.dicBikes);
    dictionary("dicLevels", r.dicLevels);
    dictionary("dicAchiev", r.dicAchiev);
    if (!r.listCodes) line("listCodes=null");
    else {
        line("listCodes=new");
        for (const auto& item : *r.listCodes) line("listCodes+=" + PeerEscape(item, false));
    }
    integer("allFalls", r.allFalls);
    integer("allRaceFinishes", r.allRaceFinishes);
    integer("allBikesUnlocked", r.allBikesUnlocked);
    integer("allCloseOvertakes", r.allCloseOvertakes);
    single("allMoneyEarned", r.allMoneyEarned);
    single("allMoneySpent", r.allMoneySpent);
    single("allDistance", r.allDistance);
    single("allTimeRacing", r.allTimeRacing);
    single("allWheelingPoints", r.allWheelingPoints);
    single("allTopSpeed", r.allTopSpeed);
    return text;
}

}  // namespace savetest
