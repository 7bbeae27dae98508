// One game at a time on a data folder. Two games saving into one folder would race on its files,
// so the first to start holds a lock on the folder until it ends, and a second one is refused.
#pragma once

#include <memory>
#include <string>

#include "platform/files.h"

namespace engine::posix {

// Another running program holds the folder.
class FolderInUseError : public StorageError {
public:
    using StorageError::StorageError;
};

class DataFolderLock {
public:
    // Takes the folder's lock, creating the folder if it is missing, and held until the last
    // holder goes. Within one program the lock is shared: engines made one after another, or side
    // by side, on one folder are one game. The first holder also removes what interrupted safe
    // writes left in the folder, since no writer can be busy there. Throws FolderInUseError, or
    // StorageError when the folder cannot be made or locked.
    static std::shared_ptr<DataFolderLock> Acquire(const std::string& folder);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::string& folder() const { return folder_; }

    // The lock's own file in the folder.
    static constexpr const char* kFileName = ".lock";

private:
    DataFolderLock(std::string folder, int fd) : folder_(std::move(folder)), fd_(fd) {}

    std::string folder_;
    int fd_;
};

}  // namespace engine::posix
