// The bodies of the save record's OrderedDictionary and the key hash it and the writer share.
// Private to the codec: OrderedDictionary.cpp makes the two dictionaries the record holds, and
// the codec's own sources inline from here.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/saverecord.h"

namespace engine {

// The growth rules of .NET's collections, so that ours carry the numbers a .NET program writes.
// The smallest bucket count of .NET's prime table (or the next prime beyond it) >= minimum.
std::int32_t DictionaryPrimeAtLeast(std::int32_t minimum);

namespace detail {
// Keys are short names: their first and last eight bytes (overlapping in a shorter key, four or
// three bytes in a very short one), each multiplied by a constant of its own, the words between
// folded into the first. Two products in parallel: a lookup waits for little more than one.
inline std::uint64_t HashKey(std::string_view key) {
    const std::size_t n = key.size();
    const char* p = key.data();
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    if (n >= 8) {
        std::memcpy(&first, p, 8);
        std::memcpy(&last, p + n - 8, 8);
        for (std::size_t at = 8; at + 8 < n; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, p + at, 8);
            first = (first ^ word) * 0x9E3779B97F4A7C15u;
        }
    } else if (n >= 4) {
        std::uint32_t low, high;
        std::memcpy(&low, p, 4);
        std::memcpy(&high, p + n - 4, 4);
        first = low;
        last = high;
    } else if (n > 0) {
        const auto byte = [p](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
        first = byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
    }
    return (first ^ n) * 0x9E3779B97F4A7C15u + (last ^ 0x2545F4914F6CDD1Du) * 0xBF58476D1CE4E5B9u;
}

// Where a key's probe starts in a table of `slots`, a power of two: its hash's high bits, which
// a product carries every bit of the key into.
inline std::size_t HomeSlot(std::uint64_t hash, std::size_t slots) {
    return static_cast<std::size_t>(hash >> (64 - std::countr_zero(slots)));
}
}  // namespace detail

template <class V>
std::ptrdiff_t OrderedDictionary<V>::IndexOf(std::string_view key, std::size_t* slot) const {
    if (slots_.empty()) return -1;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = detail::HomeSlot(detail::HashKey(key), slots_.size());; i = (i + 1) & mask) {
        const std::int32_t entry = slots_[i];
        if (entry == 0) {
            if (slot) *slot = i;
            return -1;
        }
        if (entries_[static_cast<std::size_t>(entry - 1)].first == key) return entry - 1;
    }
}

template <class V>
const V* OrderedDictionary<V>::Find(std::string_view key) const {
    const std::ptrdiff_t index = IndexOf(key);
    return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(index)].second;
}

template <class V>
void OrderedDictionary<V>::Set(std::string key, V value) {
    std::size_t slot = 0;
    const std::ptrdiff_t index = IndexOf(key, &slot);
    if (index < 0) return Append(slot, std::move(key), std::move(value));
    entries_[static_cast<std::size_t>(index)].second = std::move(value);
    ++version_;
}

template <class V>
bool OrderedDictionary<V>::Add(std::string key, V value) {
    std::size_t slot = 0;
    if (IndexOf(key, &slot) >= 0) return false;
    Append(slot, std::move(key), std::move(value));
    return true;
}

template <class V>
std::ptrdiff_t OrderedDictionary<V>::Restore(std::vector<Entry> entries, std::int32_t version, std::int32_t hashSize) {
    entries_ = std::move(entries);
    slots_.clear();
    if (const std::ptrdiff_t repeated = entries_.empty() ? -1 : Rehash(entries_.size() * 2); repeated >= 0) {
        *this = {};
        return repeated;
    }
    // As .NET reads a dictionary: buckets for HashSize, grown as its entries went in.
    std::int64_t buckets = hashSize > 0 ? DictionaryPrimeAtLeast(hashSize) : 0;
    if (buckets == 0 && !entries_.empty()) buckets = DictionaryPrimeAtLeast(0);
    while (buckets < static_cast<std::int64_t>(entries_.size()))
        buckets = DictionaryPrimeAtLeast(static_cast<std::int32_t>(std::min<std::int64_t>(2 * buckets, INT32_MAX)));
    buckets_ = static_cast<std::int32_t>(buckets);
    version_ = version;
    return -1;
}

template <class V>
void OrderedDictionary<V>::Append(std::size_t slot, std::string key, V value) {
    // .NET makes 3 buckets for the first entry and, when full, the next prime >= twice the count.
    if (buckets_ == 0) buckets_ = DictionaryPrimeAtLeast(0);
    else if (static_cast<std::int64_t>(entries_.size()) == buckets_)
        buckets_ = DictionaryPrimeAtLeast(buckets_ > INT32_MAX / 2 ? INT32_MAX : 2 * buckets_);
    ++version_;
    entries_.emplace_back(std::move(key), std::move(value));
    // The lookup slots stay at most half full, so that every probe ends.
    if (entries_.size() * 2 > slots_.size()) {
        Rehash(entries_.size() * 4);
        return;
    }
    slots_[slot] = static_cast<std::int32_t>(entries_.size());
}

template <class V>
std::ptrdiff_t OrderedDictionary<V>::Rehash(std::size_t minimumSlots) {
    std::size_t capacity = 16;
    while (capacity < minimumSlots) capacity *= 2;
    slots_.assign(capacity, 0);
    const std::size_t mask = capacity - 1;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        const std::string& key = entries_[e].first;
        std::size_t i = detail::HomeSlot(detail::HashKey(key), capacity);
        for (; slots_[i] != 0; i = (i + 1) & mask) {
            if (entries_[static_cast<std::size_t>(slots_[i] - 1)].first == key) return static_cast<std::ptrdiff_t>(e);
        }
        slots_[i] = static_cast<std::int32_t>(e + 1);
    }
    return -1;
}

}  // namespace engine
