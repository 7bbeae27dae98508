// The file operations of platform/files.h, on POSIX.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/posix/DataFolderLock.h"
#include "platform/posix/SafeFileWrite.h"

namespace engine {

namespace {

// Must run straight after the failing call, while errno is still that call's.
[[noreturn]] void FailWithErrno(const std::string& path, const char* doing) {
    throw StorageError(path + ": " + doing + ": " + std::strerror(errno));
}

// Closes the descriptor on every way out of ReadWholeFile, throws included. It takes an fd already
// known to be valid, and cannot be copied because two owners would close it twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { ::close(fd_); }
    int get() const { return fd_; }

private:
    int fd_;
};

// Why a file that is not a regular one cannot be read whole.
std::string KindOf(mode_t mode) {
    // Asked only once S_ISREG has failed, so whatever is left at the end is called a device.
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is a device, not a file";
}

std::string TooLarge(const std::string& path, std::size_t maxBytes) {
    return path + ": is too large to be read (more than " + std::to_string(maxBytes) + " bytes)";
}

}  // namespace

// Follows links, so a link to nothing counts as missing, as does a path that stat cannot reach; a
// folder counts as existing.
bool FileExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

std::string ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a pipe with no writer returns at once instead of waiting.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) FailWithErrno(path, "cannot open");
    const FileDescriptor file(fd);
    // Asks the open descriptor, not the path, so the checks are about the very file read below.
    struct stat info;
    if (::fstat(fd, &info) != 0) FailWithErrno(path, "cannot read");
    if (!S_ISREG(info.st_mode)) throw StorageError(path + ": " + KindOf(info.st_mode));
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) throw FileTooLargeError(TooLarge(path, maxBytes));

    // The size is a hint: the file may change while it is read, so the limit holds on the bytes.
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    for (;;) {
        // A full buffer must grow before the next read, as a read of 0 bytes would look like the
        // end. It may reach one byte past the limit: with maxBytes 100, a 100-byte file gets a
        // 101-byte buffer, reads 0 and passes, while a 101st byte fills it and throws.
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) throw FileTooLargeError(TooLarge(path, maxBytes));
            bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(bytes.size() * 2, 4096)));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            FailWithErrno(path, "cannot read");
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

void WriteFileSafely(const std::string& path, std::string_view bytes) {
    // Comes first, so that a FolderInUseError leaves the file as it was.
    posix::DataFolderLock::BeforeReplacing(path);
    posix::SafeFileWrite::Write(path, bytes);
}

std::string MoveFileAside(const std::string& path) {
    constexpr int kMaxTries = 1000;
    for (int n = 1; n <= kMaxTries; ++n) {
        std::string aside = path + ".unreadable";
        if (n > 1) aside.append(1, '-').append(std::to_string(n));
        // A rename would silently replace an existing file, so taken names are passed over:
        // x.unreadable, then x.unreadable-2, up to x.unreadable-1000.
        if (FileExists(aside)) continue;
        if (::rename(path.c_str(), aside.c_str()) != 0)
            throw StorageError(path + ": cannot move aside: " + std::strerror(errno));
        return aside;
    }
    throw StorageError(path + ": cannot move aside: " + std::to_string(kMaxTries) + " earlier copies are in the way");
}

}  // namespace engine
