// libFuzzer entry for the save reader: any bytes are either a save record or a SaveFormatError;
// the sanitizers report anything else (a crash, an overflow, undefined behaviour, a leak).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/saverecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const engine::SaveRecord record =
            engine::DeserializeSaveRecord(std::string_view(reinterpret_cast<const char*>(data), size));
        // What is read must write again.
        engine::SerializeSaveRecord(record, "fuzz");
    } catch (const engine::SaveFormatError&) {
    }
    return 0;
}
