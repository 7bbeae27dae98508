// Files: reading them bounded, replacing them safely, moving damaged ones aside, and the word of a
// store the platform keeps the data folder in; the posix backend implements it.
//
// Game code includes this header and nothing below platform/.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file operation that failed; the message names the file and the reason.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A regular file larger than a reader takes; what it holds is not what the reader wants.
class FileTooLargeError : public StorageError {
public:
    using StorageError::StorageError;
};

bool FileExists(const std::string& path);
// The whole of a regular file of at most maxBytes. A folder, a pipe, a device or a socket is
// refused at once, without waiting on it; a larger file throws FileTooLargeError; a failed open
// or read throws StorageError. The message names the file and the reason.
std::string ReadWholeFile(const std::string& path, std::size_t maxBytes);
// Replaces the file so that a crash at any moment leaves the old or the new one, whole: a
// temporary file in the same folder, flushed to disk, then renamed over the old one. Throws
// StorageError, also when another running game holds the data folder the file is in.
void WriteFileSafely(const std::string& path, std::string_view bytes);
// Renames the file to a free name beside it ("gamesave.save.unreadable", "...unreadable-2")
// and gives that name. Throws StorageError.
std::string MoveFileAside(const std::string& path);

// Some platforms keep the data folder in a store of their own as well: the browser reads it back
// from its IndexedDB before the game starts, and copies it there after each write. That copy ends
// after WriteFileSafely has returned; one that fails (the store full, cleared, or silent for too
// long) is told later, on the main thread, to the listener, with the reason. The next write copies
// the whole folder again. Where WriteFileSafely's return is the end of a write, it is never called.
void OnStoreFailure(std::function<void(const std::string& reason)> listener);
// Why that store could not be read back before the game started; empty when it was, and where
// there is none. The folder then began empty, though the store may hold a save, which nothing
// must be written over.
std::string StoreUnreadBecause();

}  // namespace engine
