/*
 * Enlarges the id table's hashed part and probes each entry into place again.
 */
#include "platform/savecodec/IdTable.h"

namespace engine::nrbf {

void IdTable::Grow() {
    // Sizes stay powers of two (256, 512, 1024), so size - 1 serves as the probe mask.
    decltype(slots_) old(slots_.empty() ? 256 : slots_.size() * 2, slots_.get_allocator());
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const auto& slot : old) {
        if (slot.second == 0) continue;
        std::size_t i = SlotOf(slot.first, mask);
        while (slots_[i].second != 0) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

}  // namespace engine::nrbf
