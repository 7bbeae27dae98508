// A map from stream object ids to indices, with no allocation per entry. A stream's ids count
// up from 1 (its inline structs take the negatives), so ids near zero index a plain array; any
// other id goes to open addressing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <utility>
#include <vector>

namespace engine::nrbf {

class IdTable {
public:
    // Ids of less than directIds / 2 either way take the array.
    explicit IdTable(std::size_t directIds = 0, std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : direct_(directIds, 0, memory), slots_(memory) {}

    // False, changing nothing, when the id is there already.
    bool Insert(std::int32_t id, std::size_t index) {
        if (const std::size_t at = DirectPlace(id); at < direct_.size()) {
            if (direct_[at] != 0) return false;
            direct_[at] = static_cast<std::uint32_t>(index + 1);
            return true;
        }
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
        if (const std::size_t at = DirectPlace(id); at < direct_.size())
            return static_cast<std::ptrdiff_t>(direct_[at]) - 1;
        if (slots_.empty()) return -1;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = SlotOf(id, mask); slots_[i].second != 0; i = (i + 1) & mask) {
            if (slots_[i].first == id) return static_cast<std::ptrdiff_t>(slots_[i].second - 1);
        }
        return -1;
    }

private:
    // 0, -1, 1, -2, 2... to 0, 1, 2, 3, 4...
    static std::size_t DirectPlace(std::int32_t id) {
        return (static_cast<std::uint32_t>(id) << 1) ^ static_cast<std::uint32_t>(id >> 31);
    }
    static std::size_t SlotOf(std::int32_t id, std::size_t mask) {
        return (static_cast<std::uint32_t>(id) * 0x9E3779B1u) & mask;
    }
    void Grow();

    std::pmr::vector<std::uint32_t> direct_;                          // index + 1; 0 for no object
    std::pmr::vector<std::pair<std::int32_t, std::uint32_t>> slots_;  // index + 1; 0 for a free slot
    std::size_t count_ = 0;                                           // entries in slots_
};

}  // namespace engine::nrbf
