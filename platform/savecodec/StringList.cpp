/*
 * Tracks .NET's capacity and modification count as plain numbers, apart from the vector's own
 * allocation.
 */
#include <algorithm>

#include "platform/saverecord.h"

namespace engine {

void StringList::Add(NullableString item) {
    // .NET's List: 4 slots at the first Add, then twice as many whenever it is full.
    constexpr std::int32_t kMaxArrayLength = 0x7FEFFFFF;
    if (static_cast<std::int64_t>(items_.size()) == capacity_) {
        // Doubled in 64 bits, since a capacity of 2^30 or more would overflow 32 before the clamp.
        const std::int64_t grown = capacity_ == 0 ? 4 : std::int64_t{capacity_} * 2;
        capacity_ = static_cast<std::int32_t>(std::min<std::int64_t>(grown, kMaxArrayLength));
        if (capacity_ < static_cast<std::int64_t>(items_.size()) + 1) ++capacity_;
    }
    items_.push_back(std::move(item));
    ++version_;
}

bool StringList::Contains(std::string_view item) const {
    // A null item matches nothing, not even "".
    return std::any_of(items_.begin(), items_.end(), [item](const NullableString& s) { return s && *s == item; });
}

void StringList::Restore(std::vector<NullableString> items, std::int32_t capacity, std::int32_t version) {
    items_ = std::move(items);
    // Add grows only when size equals capacity exactly, so capacity must not start below the size.
    capacity_ = std::max(capacity, static_cast<std::int32_t>(items_.size()));
    version_ = version;
}

}  // namespace engine
