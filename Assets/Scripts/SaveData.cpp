#include "Assets/Scripts/SaveData.h"

#include "platform/files.h"

namespace revstand {

std::string SaveData::Serialize() const { return engine::SerializeSaveRecord(*this, kLibrary); }

SaveData SaveData::Deserialize(std::string_view bytes) { return SaveData(engine::DeserializeSaveRecord(bytes)); }

SaveData SaveData::ReadFile(const std::string& path) {
    std::string bytes;
    try {
        bytes = engine::ReadWholeFile(path, kMaxFileBytes);
    } catch (const engine::FileTooLargeError& e) {
        // Its size alone says it is no save: the stream would run on past the largest one.
        throw engine::SaveFormatError(e.what(), kMaxFileBytes);
    }
    return Deserialize(bytes);
}

}  // namespace revstand
