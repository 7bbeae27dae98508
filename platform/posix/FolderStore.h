// The word of a store that a platform keeps the data folder in besides the file system (the
// browser's IndexedDB), as platform/files.h hands it to the game: the platform's program tells it
// here, and on the desktop nothing does.
#pragma once

#include <string>

namespace engine::posix {

class FolderStore {
public:
    // A copy of the folder into the store failed: the listener of OnStoreFailure hears why.
    static void Failed(const std::string& reason);
    // The store could not be read back before the game started; an empty reason: it was.
    static void SetUnread(std::string reason);
};

}  // namespace engine::posix
