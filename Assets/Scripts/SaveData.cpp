#include "Assets/Scripts/SaveData.h"

#include "platform/files.h"

namespace revstand {

std::string SaveData::Serialize() const { return engine::SerializeSaveRecord(*this, kLibrary); }

SaveData SaveData::Deserialize(std::string_view bytes) { return SaveData(engine::DeserializeSaveRecord(bytes)); }

SaveData SaveData::ReadFile(const std::string& path) { return Deserialize(engine::ReadWholeFile(path, kMaxFileBytes)); }

}  // namespace revstand
