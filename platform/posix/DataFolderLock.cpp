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

// The folders this program locks, held or not yet, by FolderKey.
std::mutex heldMutex;
std::map<std::string, std::weak_ptr<DataFolderLock>> held;

// The folder's real path, or as much of it as exists followed by the rest: the same name for a
// folder before and after it is made, however it is spelt.
std::string FolderKey(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path key = std::filesystem::weakly_canonical(folder, error);
    if (error) return folder.string();
    if (!key.has_filename()) key = key.parent_path();  // "RevStand/" is "RevStand"
    return key.string();
}

std::string RealFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw StorageError(folder + ": cannot make the folder: " + error.message());
    const std::filesystem::path real = std::filesystem::canonical(folder, error);
    if (error) throw StorageError(folder + ": " + error.message());
    return real.string();
}

// The lock file's descriptor, with its lock taken. Throws FolderInUseError, or StorageError.
int LockFolder(const std::string& real) {
    const std::string lockPath = real + "/" + DataFolderLock::kFileName;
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
    return fd;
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
    const std::string key = FolderKey(folder);
    // Declared before the guard, so that a new lock refused here goes once the guard has let go:
    // its destructor takes the mutex too.
    std::shared_ptr<DataFolderLock> lock;
    const std::lock_guard<std::mutex> guard(heldMutex);
    lock = held[key].lock();
    if (!lock) lock.reset(new DataFolderLock(key));
    if (!lock->IsHeld()) lock->TryToHold();
    held[key] = lock;
    return lock;
}

void DataFolderLock::BeforeReplacing(const std::string& path) {
    std::shared_ptr<DataFolderLock> lock;  // before the guard, as in Acquire
    const std::lock_guard<std::mutex> guard(heldMutex);
    if (held.empty()) return;
    const auto it = held.find(FolderKey(std::filesystem::path(path).parent_path()));
    if (it == held.end()) return;
    lock = it->second.lock();
    if (lock && !lock->IsHeld()) lock->TryToHold();
}

void DataFolderLock::TryToHold() {
    try {
        const std::string real = RealFolder(folder_);
        fd_ = LockFolder(real);
        problem_.clear();
        RemoveLeftoverTemporaries(real);
    } catch (const FolderInUseError&) {
        throw;
    } catch (const StorageError& e) {
        problem_ = e.what();
    }
}

DataFolderLock::~DataFolderLock() {
    const std::lock_guard<std::mutex> guard(heldMutex);
    if (fd_ >= 0) ::close(fd_);  // the lock goes with the file's last descriptor
    const auto it = held.find(folder_);
    if (it != held.end() && it->second.expired()) held.erase(it);
}

}  // namespace engine::posix
