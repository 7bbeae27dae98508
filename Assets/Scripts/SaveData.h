#pragma once

#include <string>
#include <string_view>

#include "platform/storage.h"

namespace revstand {

// The record the save file holds: the members of engine::SaveRecord, in the stream's order. A
// new one has empty dicLevels, dicAchiev and listCodes, no dicBikes and zero numbers.
class SaveData : public engine::SaveRecord {
public:
    // The library the stream names for the class, as a .NET build of the game would write it.
    static constexpr std::string_view kLibrary = "RevStand, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    SaveData() = default;
    explicit SaveData(engine::SaveRecord record) : engine::SaveRecord(std::move(record)) {}

    std::string Serialize() const;
    static SaveData Deserialize(std::string_view bytes);  // throws engine::SaveFormatError
};

}  // namespace revstand
