/*
 * Gives each object a handle made of a slot index and a generation, so a handle can outlast its
 * object without reaching the slot's next one.
 */
#include <vector>

#include "platform/engine.h"

namespace engine {

namespace detail {
std::vector<Slot> g_slots(1);
std::vector<CopiedLink>* g_copiedLinks = nullptr;
}  // namespace detail

namespace {
// Released slots are reused with a new generation, so old handles to them stay null.
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

Handle Acquire(Object* object) {
    auto& slots = detail::g_slots;
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return Handle{index, slots[index].generation};
}
}  // namespace

Object::Object() : handle_(Acquire(this)) {}

// A copy is an object of its own and takes a new handle.
Object::Object(const Object&) : handle_(Acquire(this)) {}

Object::~Object() { ReleaseHandle(); }

void Object::ReleaseHandle() {
    // A second release would put the index on the free list twice, and two objects would share one
    // slot.
    if (!IsAlive()) return;
    detail::Slot& slot = detail::g_slots[handle_.index];
    slot.object = nullptr;
    ++slot.generation;
    FreeSlots().push_back(handle_.index);
}

}  // namespace engine
