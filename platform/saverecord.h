// The save record: the collections it holds and its serializer (the MS-NRBF stream that .NET's
// binary formatter reads and writes); platform/savecodec implements it.
//
// Game code includes this header and nothing below platform/.
#pragma once

#include <cstddef>
#include <cstdint>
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

// Dictionary<string, V>: entries in stored order (insertion order; a changed value keeps its
// place) with lookup by key. It counts its modifications and buckets as .NET does. Its bodies
// live beside the codec (platform/savecodec/OrderedDictionary.h), made there for the two value
// types below.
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

}  // namespace engine
