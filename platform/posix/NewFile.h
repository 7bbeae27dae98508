// A file made under a name nothing had: created exclusively, so that an earlier file at the name,
// or a link planted there, is never opened, followed or replaced. When the name is taken, the
// file takes it with "-2", "-3" ... before the extension (shot.png, shot-2.png).
#pragma once

#include <cstdio>
#include <string>

namespace engine::posix {

class NewFile {
public:
    static constexpr int kMostNames = 1000;

    // Throws StorageError naming the file and the reason.
    explicit NewFile(const std::string& path);
    // A file not closed by Close is removed: half a file is no use to anyone.
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // The name it was made under.
    const std::string& path() const { return path_; }
    // Where its bytes go, until Close.
    std::FILE* stream() const { return stream_; }
    // Writes out what the stream holds and closes it; throws StorageError when that fails.
    void Close();

private:
    std::string path_;
    std::FILE* stream_ = nullptr;
    bool kept_ = false;
};

}  // namespace engine::posix
