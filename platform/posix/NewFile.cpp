/*
 * Claims a free name by creating the file, and keeps it only if Close succeeds. The constructor
 * tries numbered names until one can be created, then wraps the descriptor in a stream. The caller
 * writes to that stream and calls Close once; the destructor removes a file not kept.
 */
#include "platform/posix/NewFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/files.h"

namespace engine::posix {

namespace {

[[noreturn]] void Fail(const std::string& path, const char* what, int error) {
    throw StorageError(path + ": " + what + ": " + std::strerror(error));
}

// The n-th name to try: the path itself, then the number before its extension.
std::string NumberedName(const std::string& path, int n) {
    if (n == 1) return path;
    const std::filesystem::path p(path);
    // For n = 2, a/shot.png gives a/shot-2.png; only the last extension moves, so x.tar.gz gives
    // x.tar-2.gz.
    return (p.parent_path() / (p.stem().string() + "-" + std::to_string(n) + p.extension().string())).string();
}

}  // namespace

NewFile::NewFile(const std::string& path) {
    for (int n = 1; n <= kMostNames; ++n) {
        std::string name = NumberedName(path, n);
        // O_EXCL fails on any name that exists, a link too, even one pointing nowhere.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) Fail(name, "cannot create", errno);
        path_ = std::move(name);
        stream_ = ::fdopen(fd, "wb");
        if (!stream_) {
            // Saved before close and unlink can change errno. A constructor that throws gets no
            // destructor call, so the cleanup happens here.
            const int error = errno;
            ::close(fd);
            ::unlink(path_.c_str());
            Fail(path_, "cannot write", error);
        }
        return;
    }
    throw StorageError(path + ": cannot create: " + std::to_string(kMostNames) + " files of that name are in the way");
}

NewFile::~NewFile() {
    if (stream_) std::fclose(stream_);
    if (!kept_) ::unlink(path_.c_str());
}

void NewFile::Close() {
    // Emptied first, so the destructor does not close the stream again when Fail throws.
    std::FILE* stream = std::exchange(stream_, nullptr);
    const bool writeFailed = std::ferror(stream) != 0;
    const int closed = std::fclose(stream);
    // An earlier write's errno may be gone by now, so EIO stands for it when fclose succeeds.
    if (writeFailed || closed != 0) Fail(path_, "cannot write", closed != 0 ? errno : EIO);
    kept_ = true;
}

}  // namespace engine::posix
