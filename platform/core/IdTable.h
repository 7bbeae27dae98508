// A map from stream object ids to indices: open addressing, no allocation per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::nrbf {

class IdTable {
public:
    // False, changing nothing, when the id is there already.
    bool Insert(std::int32_t id, std::size_t index) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = SlotOf(id, mask);
        for (; slots_[i].second != 0; i = (i + 1) & mask) {
            if (slots_[i].first == id) return false;
        }
        slots_[i] = {id, static_cast<std::uint32_t>(index + 1)};
        ++count_;
        return true;
    }
    // The index stored for the id, or -1.
    std::ptrdiff_t Find(std::int32_t id) const {
        if (slots_.empty()) return -1;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = SlotOf(id, mask); slots_[i].second != 0; i = (i + 1) & mask) {
            if (slots_[i].first == id) return static_cast<std::ptrdiff_t>(slots_[i].second - 1);
        }
        return -1;
    }

private:
    static std::size_t SlotOf(std::int32_t id, std::size_t mask) {
        return (static_cast<std::uint32_t>(id) * 0x9E3779B1u) & mask;
    }
    void Grow();

    std::vector<std::pair<std::int32_t, std::uint32_t>> slots_;  // index + 1; 0 for a free slot
    std::size_t count_ = 0;
};

}  // namespace engine::nrbf
