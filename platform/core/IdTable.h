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
    bool Insert(std::int32_t id, std::size_t index);
    // The index stored for the id, or -1.
    std::ptrdiff_t Find(std::int32_t id) const;

private:
    std::size_t SlotOf(std::int32_t id, std::size_t mask) const;
    void Grow();

    std::vector<std::pair<std::int32_t, std::uint32_t>> slots_;  // index + 1; 0 for a free slot
    std::size_t count_ = 0;
};

}  // namespace engine::nrbf
