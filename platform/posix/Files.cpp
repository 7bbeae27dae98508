// The file operations of platform/storage.h, on POSIX.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "platform/posix/SafeFileWrite.h"
#include "platform/storage.h"

namespace engine {

bool FileExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw StorageError(path + ": cannot open: " + std::strerror(errno));
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw StorageError(path + ": cannot read: " + std::strerror(errno));
    return std::move(content).str();
}

void WriteFileSafely(const std::string& path, std::string_view bytes) { posix::SafeFileWrite::Write(path, bytes); }

std::string MoveFileAside(const std::string& path) {
    constexpr int kMaxTries = 1000;
    for (int n = 1; n <= kMaxTries; ++n) {
        std::string aside = path + ".unreadable";
        if (n > 1) aside.append(1, '-').append(std::to_string(n));
        if (FileExists(aside)) continue;
        if (::rename(path.c_str(), aside.c_str()) != 0)
            throw StorageError(path + ": cannot move aside: " + std::strerror(errno));
        return aside;
    }
    throw StorageError(path + ": cannot move aside: " + std::to_string(kMaxTries) + " earlier copies are in the way");
}

}  // namespace engine
