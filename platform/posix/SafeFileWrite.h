// Replaces a file so that a crash or power cut at any moment leaves either the old file or the
// new one, whole: the bytes go to a temporary file in the same folder, are flushed to the disk,
// and the temporary file is renamed over the old one; then the folder itself is flushed, without
// which a power cut could bring the old file back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::posix {

class SafeFileWrite {
public:
    // The steps, in order; a test can stop the process after any of them.
    enum class Step { CreatedTemporary, WroteChunk, Flushed, Closed, Renamed, FlushedFolder };
    static constexpr std::size_t kChunkBytes = 4096;

    // Throws StorageError naming the file and the reason. The old file is then untouched, unless
    // only the folder's flush failed: the new file is in place, and may not outlive a power cut.
    static void Write(const std::string& path, std::string_view bytes, const std::function<void(Step)>& afterStep = {});
    // Flushes an open folder to the disk (fsync); a test puts a failing one in its place.
    using FlushCall = int (*)(int fd);
    static FlushCall flushFolder;
    // What the temporary files' names start with: the file's name, ".tmp-", then six characters
    // chosen when one is made, so that no other writer and no planted link has that name.
    static std::string TemporaryPrefix(const std::string& path) { return path + ".tmp-"; }
    // Whether a file name in a folder is one of those temporary files.
    static bool IsTemporaryName(std::string_view fileName) {
        constexpr std::string_view kMark = ".tmp-";
        constexpr std::size_t kUnique = 6;
        return fileName.size() > kMark.size() + kUnique &&
               fileName.substr(fileName.size() - kUnique - kMark.size(), kMark.size()) == kMark;
    }
};

}  // namespace engine::posix
