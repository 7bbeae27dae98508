#include "platform/core/IdTable.h"

#include <algorithm>

namespace engine::nrbf {

void IdTable::GrowDirect(std::size_t place) {
    // Doubling keeps a stream of rising ids at a few moves; the cap keeps it within directIds_.
    std::size_t size = direct_.empty() ? 256 : direct_.size() * 2;
    while (size <= place) size *= 2;
    direct_.resize(std::min(size, directIds_), 0);
}

void IdTable::Grow() {
    std::vector<std::pair<std::int32_t, std::uint32_t>> old(slots_.empty() ? 256 : slots_.size() * 2);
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
