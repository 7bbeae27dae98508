// Files: reading them bounded, replacing them safely, moving damaged ones aside; the posix
// backend implements it.
//
// Game code includes this header and nothing below platform/.
#pragma once

#include <cstddef>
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

}  // namespace engine
