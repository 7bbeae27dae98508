#include "platform/posix/SafeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/files.h"

namespace engine::posix {

namespace {

[[noreturn]] void Fail(const std::string& path, const char* what, int error) {
    throw StorageError(path + ": " + what + ": " + std::strerror(error));
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Closes the descriptor and removes the temporary file unless the write went through.
class Temporary {
public:
    Temporary(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    ~Temporary() {
        if (fd_ >= 0) ::close(fd_);
        if (!kept_) ::unlink(path_.c_str());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    int fd() const { return fd_; }
    int Close() { return ::close(std::exchange(fd_, -1)); }
    void Keep() { kept_ = true; }

private:
    std::string path_;
    int fd_;
    bool kept_ = false;
};

// The rename is durable only once the folder's entry is on the disk. A file system that cannot
// flush folders answers EINVAL or ENOTSUP: its renames are as safe as it makes them.
void FlushFolderOf(const std::string& path) {
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) Fail(path, "replaced, but its folder cannot be opened to flush it to the disk", errno);
    const int flushed = SafeFileWrite::flushFolder(folder);
    const int error = errno;
    ::close(folder);
    if (flushed != 0 && error != EINVAL && error != ENOTSUP)
        Fail(path, "replaced, but its folder cannot be flushed to the disk", error);
}

}  // namespace

SafeFileWrite::FlushCall SafeFileWrite::flushFolder = ::fsync;

void SafeFileWrite::Write(const std::string& path, std::string_view bytes, const std::function<void(Step)>& afterStep) {
    const auto step = [&](Step s) {
        if (afterStep) afterStep(s);
    };
    // A new file under a name no one else uses (created exclusively, so an existing file or link
    // of that name is never opened, let alone followed).
    std::string temporaryPath = TemporaryPrefix(path) + "XXXXXX";
    const int fd = ::mkostemp(temporaryPath.data(), O_CLOEXEC);
    if (fd < 0) Fail(path, "cannot create the temporary file", errno);
    Temporary temporary(temporaryPath, fd);
    if (::fchmod(fd, 0644) != 0) Fail(path, "cannot set the temporary file's permissions", errno);
    step(Step::CreatedTemporary);

    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t chunk = std::min(kChunkBytes, bytes.size() - done);
        const ssize_t written = ::write(temporary.fd(), bytes.data() + done, chunk);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) Fail(path, "cannot write", written < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(written);
        step(Step::WroteChunk);
    }
    if (::fsync(temporary.fd()) != 0) Fail(path, "cannot flush to the disk", errno);
    step(Step::Flushed);
    if (temporary.Close() != 0) Fail(path, "cannot close", errno);
    step(Step::Closed);

    if (::rename(temporaryPath.c_str(), path.c_str()) != 0) Fail(path, "cannot replace the file", errno);
    temporary.Keep();
    step(Step::Renamed);
    FlushFolderOf(path);
    step(Step::FlushedFolder);
}

}  // namespace engine::posix
