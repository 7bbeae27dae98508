// Files and the save record: the collections the record holds, its serializer (the MS-NRBF
// stream that .NET's binary formatter reads and writes) and the safe file operations.
//
// Game code includes this header and nothing below platform/.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A .NET string: it may be null, and null is not "".
using NullableString = std::optional<std::string>;

// The growth rules of .NET's collections, so that ours carry the numbers a .NET program writes.
// The smallest bucket count of .NET's prime table (or the next prime beyond it) >= minimum.
std::int32_t DictionaryPrimeAtLeast(std::int32_t minimum);

// Dictionary<string, V>: entries in stored order (insertion order; a changed value keeps its
// place) with lookup by key. It counts its modifications and buckets as .NET does.
template <class V>
class OrderedDictionary {
public:
    using Entry = std::pair<std::string, V>;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const Entry& at(std::size_t index) const { return entries_.at(index); }

    bool ContainsKey(std::string_view key) const { return IndexOf(key) >= 0; }
    const V* Find(std::string_view key) const;
    // dic[key] = value: adds the key at the end, or changes its value in place.
    void Set(std::string key, V value);
    // Adds a new key; false, changing nothing, when the key is already there.
    bool Add(std::string key, V value);

    // What .NET keeps beside the entries: the modification count and the bucket count (0 until
    // the first entry).
    std::int32_t version() const { return version_; }
    std::int32_t bucketCount() const { return buckets_; }
    // The entries as a stream carries them, in stored order, and its numbers; later entries grow
    // from there. A key that occurs twice restores nothing and gives the index of its second
    // entry; otherwise -1.
    std::ptrdiff_t Restore(std::vector<Entry> entries, std::int32_t version, std::int32_t hashSize);

private:
    // The entry's index, or -1; `slot` is where the key goes when it is missing.
    std::ptrdiff_t IndexOf(std::string_view key, std::size_t* slot = nullptr) const;
    void Append(std::size_t slot, std::string key, V value);
    // Indexes every entry again; the index of the first whose key an earlier one has, or -1.
    std::ptrdiff_t Rehash(std::size_t minimumSlots);

    std::vector<Entry> entries_;
    std::vector<std::int32_t> slots_;  // open addressing: entry index + 1, 0 for a free slot
    std::int32_t version_ = 0;
    std::int32_t buckets_ = 0;
};

using StringDictionary = OrderedDictionary<NullableString>;
using IntDictionary = OrderedDictionary<std::int32_t>;

// List<string>: items in order, with .NET's capacity (the length of the stored array) and
// modification count.
class StringList {
public:
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const NullableString& operator[](std::size_t index) const { return items_[index]; }

    void Add(NullableString item);  // grows the capacity 0, 4, 8, 16... as .NET does
    bool Contains(std::string_view item) const;

    std::int32_t capacity() const { return capacity_; }
    std::int32_t version() const { return version_; }
    // A list as a stream carries it; capacity >= items.size().
    void Restore(std::vector<NullableString> items, std::int32_t capacity, std::int32_t version);

private:
    std::vector<NullableString> items_;
    std::int32_t capacity_ = 0;
    std::int32_t version_ = 0;
};

// The save record: its members, in the stream's order, under the stream's names. A null
// collection is a null pointer. A new record has empty dicLevels, dicAchiev and listCodes, no
// dicBikes and zero numbers. Collections are shared, so a record can refer to live state.
struct SaveRecord {
    std::int32_t curBike = 0;
    float m = 0;
    float mCheck = 0;
    std::int32_t cristal = 0;
    std::int32_t lastDailyReward = 0;
    std::int32_t level = 0;
    std::shared_ptr<StringDictionary> dicBikes;
    std::shared_ptr<StringDictionary> dicLevels = std::make_shared<StringDictionary>();
    std::shared_ptr<IntDictionary> dicAchiev = std::make_shared<IntDictionary>();
    std::shared_ptr<StringList> listCodes = std::make_shared<StringList>();
    std::int32_t allFalls = 0;
    std::int32_t allRaceFinishes = 0;
    std::int32_t allBikesUnlocked = 0;
    std::int32_t allCloseOvertakes = 0;
    float allMoneyEarned = 0;
    float allMoneySpent = 0;
    float allDistance = 0;
    float allTimeRacing = 0;
    float allWheelingPoints = 0;
    float allTopSpeed = 0;
};

// A shared pointer that does not own: lets a record refer to state that lives elsewhere.
template <class T>
std::shared_ptr<T> Borrow(T& live) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &live);
}

// A stream that is not a save record, or is damaged; the message names what and where.
class SaveFormatError : public std::runtime_error {
public:
    SaveFormatError(const std::string& what, std::size_t offset);
    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

// The library name a .NET program writes for the class: "Name, Version=1.0.0.0, Culture=neutral,
// PublicKeyToken=null".
std::string SerializeSaveRecord(const SaveRecord& record, std::string_view libraryName);
// Any well-formed stream of the record, whatever its library. Throws SaveFormatError.
SaveRecord DeserializeSaveRecord(std::string_view bytes);

// ---------------------------------------------------------------------------------------------
// Files

// A file operation that failed; the message names the file and the reason.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A regular file larger than a reader takes; what it holds is not what the reader wants.
class FileTooLargeError : public StorageError {
public:
    using StorageError::StorageError;
};

bool FileExists(const std::string& path);
// The whole of a regular file of at most maxBytes. A folder, a pipe, a device or a socket is
// refused at once, without waiting on it; a larger file throws FileTooLargeError; a failed open
// or read throws StorageError. The message names the file and the reason.
std::string ReadWholeFile(const std::string& path, std::size_t maxBytes);
// Replaces the file so that a crash at any moment leaves the old or the new one, whole: a
// temporary file in the same folder, flushed to disk, then renamed over the old one.
void WriteFileSafely(const std::string& path, std::string_view bytes);  // throws StorageError
// Renames the file to a free name beside it ("gamesave.save.unreadable", "...unreadable-2")
// and gives that name. Throws StorageError.
std::string MoveFileAside(const std::string& path);

// ---------------------------------------------------------------------------------------------
// Template bodies

namespace detail {
// Keys are short names: eight bytes at a time, each word folded in by a multiply, then the
// high bits mixed down, since the table uses the low ones.
inline std::size_t HashKey(std::string_view key) {
    std::uint64_t h = 0x9E3779B97F4A7C15u ^ key.size();
    const auto fold = [&h](std::uint64_t word) {
        h = (h ^ word) * 0xBF58476D1CE4E5B9u;
        h ^= h >> 31;
    };
    std::size_t at = 0;
    for (; at + 8 <= key.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, key.data() + at, 8);
        fold(word);
    }
    if (at < key.size()) {
        // The last eight bytes, overlapping the words before; a key shorter than that byte by byte.
        std::uint64_t tail = 0;
        if (key.size() >= 8) {
            std::memcpy(&tail, key.data() + key.size() - 8, 8);
        } else {
            for (std::size_t i = 0; i < key.size(); ++i) tail |= std::uint64_t{static_cast<unsigned char>(key[i])} << (8 * i);
        }
        fold(tail);
    }
    return static_cast<std::size_t>(h ^ (h >> 32));
}
}  // namespace detail

template <class V>
std::ptrdiff_t OrderedDictionary<V>::IndexOf(std::string_view key, std::size_t* slot) const {
    if (slots_.empty()) return -1;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = detail::HashKey(key) & mask;; i = (i + 1) & mask) {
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
        std::size_t i = detail::HashKey(key) & mask;
        for (; slots_[i] != 0; i = (i + 1) & mask) {
            if (entries_[static_cast<std::size_t>(slots_[i] - 1)].first == key) return static_cast<std::ptrdiff_t>(e);
        }
        slots_[i] = static_cast<std::int32_t>(e + 1);
    }
    return -1;
}

}  // namespace engine
