#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/saverecord.h"

namespace revstand {

// The record the save file holds: the members of engine::SaveRecord, in the stream's order. A
// new one has empty dicLevels, dicAchiev and listCodes, no dicBikes and zero numbers.
class SaveData : public engine::SaveRecord {
public:
    // The library the stream names for the class, as a .NET build of the game would write it.
    static constexpr std::string_view kLibrary = "RevStand, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    SaveData() = default;
    explicit SaveData(engine::SaveRecord record) : engine::SaveRecord(std::move(record)) {}

    // A save is a few kilobytes; a file beyond this is not one, whatever it holds.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

    std::string Serialize() const;
    static SaveData Deserialize(std::string_view bytes);  // throws engine::SaveFormatError
    // The record in a save file: throws engine::StorageError when it cannot be read, and
    // engine::SaveFormatError when it is no save (a file larger than any save among them).
    static SaveData ReadFile(const std::string& path);
};

}  // namespace revstand
