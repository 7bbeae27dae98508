/*
 * Puts the byte offset before the message and keeps it for offset().
 */
#include "platform/saverecord.h"

namespace engine {

SaveFormatError::SaveFormatError(const std::string& what, std::size_t offset)
    : std::runtime_error("at byte " + std::to_string(offset) + ": " + what), offset_(offset) {}

}  // namespace engine
