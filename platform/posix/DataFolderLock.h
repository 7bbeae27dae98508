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
    // writes left in the folder, since no writer can be busy there. Throws FolderInUseError. A
    // folder that cannot be made or locked now (read-only, say) gives the lock unheld, with the
    // reason in problem(); it is tried again before every safe write into the folder.
    static std::shared_ptr<DataFolderLock> Acquire(const std::string& folder);
    // Called before the file at `path` is replaced: this program's lock on the file's folder, if
    // it is not held yet, is tried again, so that a game started while the folder could not be
    // locked never writes into a folder that another game took since. Throws FolderInUseError
    // while another running program holds the folder; when the lock still cannot be taken for
    // another reason, the write goes on and meets that reason itself.
    static void BeforeReplacing(const std::string& path);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::string& folder() const { return folder_; }
    bool IsHeld() const { return fd_ >= 0; }
    const std::string& problem() const { return problem_; }  // why it is not held

    // The lock's own file in the folder.
    static constexpr const char* kFileName = ".lock";

private:
    explicit DataFolderLock(std::string folder) : folder_(std::move(folder)) {}
    // Throws FolderInUseError; any other reason is kept in problem_.
    void TryToHold();

    std::string folder_;
    int fd_ = -1;
    std::string problem_;
};

}  // namespace engine::posix
