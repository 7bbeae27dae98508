#include "platform/posix/DataFolderLock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/posix/SafeFileWrite.h"

namespace engine::posix {

namespace {

// The folders this program holds, by their real path.
std::mutex heldMutex;
std::map<std::string, std::weak_ptr<DataFolderLock>> held;

std::string RealFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw StorageError(folder + ": cannot make the folder: " + error.message());
    const std::filesystem::path real = std::filesystem::canonical(folder, error);
    if (error) throw StorageError(folder + ": " + error.message());
    return real.string();
}

// Only called under a freshly taken lock: no other game writes here, so each one is a leftover.
void RemoveLeftoverTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!SafeFileWrite::IsTemporaryName(entry->d_name)) continue;
        struct stat info;
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // Removing a name never touches what a link points at; folders are nobody's temporary.
        if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace

std::shared_ptr<DataFolderLock> DataFolderLock::Acquire(const std::string& folder) {
    const std::string real = RealFolder(folder);
    const std::lock_guard<std::mutex> guard(heldMutex);
    if (auto mine = held[real].lock()) return mine;

    const std::string lockPath = real + "/" + kFileName;
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
    if (fd < 0) throw StorageError(lockPath + ": cannot open the folder's lock: " + std::strerror(errno));
    // flock, not fcntl locks: it belongs to this open file, so nothing else in the program that
    // opens and closes the file can drop it, and the system drops it when the program dies.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) throw FolderInUseError(real + ": the data folder is held by another running game");
        throw StorageError(lockPath + ": cannot lock the folder: " + std::strerror(error));
    }
    RemoveLeftoverTemporaries(real);
    std::shared_ptr<DataFolderLock> lock(new DataFolderLock(real, fd));
    held[real] = lock;
    return lock;
}

DataFolderLock::~DataFolderLock() {
    const std::lock_guard<std::mutex> guard(heldMutex);
    ::close(fd_);  // the lock goes with the file's last descriptor
    const auto it = held.find(folder_);
    if (it != held.end() && it->second.expired()) held.erase(it);
}

}  // namespace engine::posix
