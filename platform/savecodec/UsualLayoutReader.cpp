/*
 * Reads a save record in one forward pass over the stream, accepting a single fixed arrangement of
 * records and returning nothing as soon as a byte departs from it. The class blocks it compares
 * with come from NrbfWriter, so the two must change together. The root's members give the ids of
 * up to four collections; collections_ then carries each one's id, size, version and array id from
 * its own record to the later step that reads its contents. Object ids go into ids_ as their
 * records appear, and strings_ holds views into the input, so the input must outlive the reader.
 * The read calls follow stream order and can't be rearranged.
 */
#include "platform/savecodec/UsualLayoutReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <tuple>
#include <type_traits>

namespace engine {

namespace {

using nrbf::Record;

constexpr std::uint8_t Code(Record record) { return static_cast<std::uint8_t>(record); }

// The header after the root id: header id -1, version 1.0.
constexpr std::string_view kHeaderRest("\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00", 12);
// A pair array's shape: one-dimensional, rank 1.
constexpr std::string_view kSingleRankOne("\x00\x01\x00\x00\x00", 5);
// The fewest bytes a pair takes: a record borrowing the class, a reference for the key, a null.
constexpr std::size_t kMinPairBytes = 9 + 5 + 1;

// Memory for one reading: a block on the reader's stack, then the heap. What the heap gave, its
// users give back; the block goes with the stack.
class StackFirst final : public std::pmr::memory_resource {
public:
    explicit StackFirst(std::span<std::byte> block) : block_(block), free_(block.data()), left_(block.size()) {}

private:
    // std::align moves `at` up to the alignment and takes the padding off left_. When the request
    // doesn't fit it changes neither, so a later, smaller request can still come from the block.
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        void* at = free_;
        if (!std::align(alignment, bytes, at, left_))
            return std::pmr::new_delete_resource()->allocate(bytes, alignment);
        free_ = static_cast<std::byte*>(at) + bytes;
        left_ -= bytes;
        return at;
    }
    // The address tells where the memory came from. std::less orders unrelated pointers, which the
    // built-in comparison doesn't promise. Memory from the block isn't reused: a vector that grows
    // leaves its old storage behind there.
    void do_deallocate(void* at, std::size_t bytes, std::size_t alignment) override {
        const std::less<> before;
        if (before(at, block_.data()) || !before(at, block_.data() + block_.size()))
            std::pmr::new_delete_resource()->deallocate(at, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::span<std::byte> block_;
    void* free_;
    std::size_t left_;
};

}  // namespace

std::optional<SaveRecord> UsualLayoutReader::Read(std::string_view bytes) {
    // The id table and the strings of a typical save fit in the block; a larger stream takes the heap.
    alignas(std::max_align_t) std::array<std::byte, 4096> block;
    // Declared before the reader, so that it is destroyed after the containers that draw on it.
    StackFirst memory(block);
    try {
        UsualLayoutReader reader(bytes, &memory);
        return reader.ReadRecord();
    } catch (const Unusual&) {
        // A departure met at any depth unwinds to here, and whatever was built so far is dropped
        // with it.
        return std::nullopt;
    }
}

// Ids, one for each object, reach about one per 38 bytes either way from zero, as for the parser.
UsualLayoutReader::UsualLayoutReader(std::string_view bytes, std::pmr::memory_resource* memory)
    : classes_(NrbfWriter::Classes()),
      at_(bytes.data()),
      end_(bytes.data() + bytes.size()),
      streamSize_(bytes.size()),
      ids_(bytes.size() / 16, memory),
      strings_(memory) {
    // An estimate, not a limit: 4800 bytes reserve room for 100 views, and a stream with more
    // strings makes the vector grow.
    strings_.reserve(bytes.size() / 48);
}

SaveRecord UsualLayoutReader::ReadRecord() {
    if (U8() != Code(Record::SerializedStreamHeader)) GiveUp();
    const std::int32_t root = I32();
    Expect(kHeaderRest);
    if (U8() != Code(Record::BinaryLibrary)) GiveUp();
    // The library's name may be anything, but its id is kept, since the root class must repeat it
    // after its metadata.
    const std::int32_t library = I32();
    Text();
    if (U8() != Code(Record::ClassWithMembersAndTypes) || I32() != root) GiveUp();
    Define(root);
    Expect(classes_.saveData);
    if (I32() != library) GiveUp();
    // Copies the bits unchanged, so 0x3F800000 becomes 1.0 and a NaN keeps its payload.
    const auto single = [this] { return std::bit_cast<float>(I32()); };
    // The members in the stream's order, each read before the next.
    const std::int32_t curBike = I32();
    const float m = single();
    const float mCheck = single();
    const std::int32_t cristal = I32();
    const std::int32_t lastDailyReward = I32();
    const std::int32_t level = I32();
    // A null member stays not present; no record is expected for it later, and the result holds a
    // null pointer there.
    for (Collection& c : collections_) {
        const std::uint8_t type = U8();
        if (type == Code(Record::ObjectNull)) continue;
        if (type != Code(Record::MemberReference)) GiveUp();
        c.id = I32();
        c.present = true;
        // One collection in two members is valid, but left to the general reader.
        for (const Collection& before : collections_) {
            if (&before != &c && before.present && before.id == c.id) GiveUp();
        }
    }
    std::array<std::int32_t, 4> counts;
    for (std::int32_t& count : counts) count = I32();
    std::array<float, 6> totals;
    for (float& total : totals) total = single();
    // The collections in member order, the comparer they share, then what they hold.
    for (int member = 0; member < kMembers; ++member) {
        if (collections_[member].present) ReadCollection(static_cast<Member>(member));
    }
    // The code list has no comparer, so a record holding just that list, or no collection, has no
    // comparer record to read.
    if (collections_[kBikes].present || collections_[kLevels].present || collections_[kAchievements].present)
        ReadComparer();
    // Each call consumes its own part of the stream, so these are separate statements in stream
    // order rather than arguments of the return below, and the end record must follow directly.
    std::shared_ptr<StringDictionary> bikes = ReadDictionary<NullableString>(kBikes);
    std::shared_ptr<StringDictionary> levels = ReadDictionary<NullableString>(kLevels);
    std::shared_ptr<IntDictionary> achievements = ReadDictionary<std::int32_t>(kAchievements);
    std::shared_ptr<StringList> codes = ReadList();
    if (U8() != Code(Record::MessageEnd)) GiveUp();
    return SaveRecord{
        .curBike = curBike,
        .m = m,
        .mCheck = mCheck,
        .cristal = cristal,
        .lastDailyReward = lastDailyReward,
        .level = level,
        .dicBikes = std::move(bikes),
        .dicLevels = std::move(levels),
        .dicAchiev = std::move(achievements),
        .listCodes = std::move(codes),
        .allFalls = counts[0],
        .allRaceFinishes = counts[1],
        .allBikesUnlocked = counts[2],
        .allCloseOvertakes = counts[3],
        .allMoneyEarned = totals[0],
        .allMoneySpent = totals[1],
        .allDistance = totals[2],
        .allTimeRacing = totals[3],
        .allWheelingPoints = totals[4],
        .allTopSpeed = totals[5],
    };
}

// Either record form has the id right after the type byte, so the id is checked before the form is
// looked at.
void UsualLayoutReader::ReadCollection(Member member) {
    Collection& c = collections_[member];
    const std::uint8_t type = U8();
    if (I32() != c.id) GiveUp();
    Define(c.id);
    if (member == kCodes) {
        if (type != Code(Record::SystemClassWithMembersAndTypes)) GiveUp();
        Expect(classes_.stringList);
        c.array = Reference();
        c.size = I32();
        c.version = I32();
        return;
    }
    if (type == Code(Record::SystemClassWithMembersAndTypes)) {
        const auto& metadata = member == kAchievements ? classes_.intDictionary : classes_.stringDictionary;
        // Skip leaves the position alone on a mismatch, so the block without pairs can be tried at
        // the same place.
        c.withPairs = Skip(metadata[1]);
        if (!c.withPairs) Expect(metadata[0]);
    } else {
        // The second string dictionary borrows the first one's metadata when their members match.
        const Collection& first = collections_[kBikes];
        // The id of the borrowed metadata is read last, once the other conditions have shown that
        // this record has one.
        if (type != Code(Record::ClassWithId) || member != kLevels || !first.present || I32() != first.id) GiveUp();
        c.withPairs = first.withPairs;
    }
    c.version = I32();
    // The comparer's record comes later in the stream, so ReadComparer checks this id.
    c.comparer = Reference();
    c.size = I32();
    // For a dictionary this is the hash size handed to Restore, not the number of pairs. Zero is
    // accepted.
    if (c.size < 0) GiveUp();
    if (c.withPairs) c.array = Reference();
}

void UsualLayoutReader::ReadComparer() {
    if (U8() != Code(Record::SystemClassWithMembersAndTypes)) GiveUp();
    const std::int32_t id = I32();
    Define(id);
    Expect(classes_.comparer);
    // Relies on the three dictionary members being consecutive in the enum.
    for (int member = kBikes; member <= kAchievements; ++member) {
        if (collections_[member].present && collections_[member].comparer != id) GiveUp();
    }
}

template <class V>
std::shared_ptr<OrderedDictionary<V>> UsualLayoutReader::ReadDictionary(Member member) {
    const Collection& c = collections_[member];
    if (!c.present) return nullptr;
    std::vector<typename OrderedDictionary<V>::Entry> entries;
    // A class without the pairs member has no array in the stream: the dictionary is empty but not
    // null.
    if (c.withPairs) entries = ReadPairs<V>(c);
    auto dictionary = std::make_shared<OrderedDictionary<V>>();
    // A key twice is for the general reader to name.
    if (dictionary->Restore(std::move(entries), c.version, c.size) >= 0) GiveUp();
    return dictionary;
}

template <class V>
std::vector<typename OrderedDictionary<V>::Entry> UsualLayoutReader::ReadPairs(const Collection& dictionary) {
    constexpr bool strings = std::is_same_v<V, NullableString>;
    if (U8() != Code(Record::BinaryArray) || I32() != dictionary.array) GiveUp();
    Define(dictionary.array);
    Expect(kSingleRankOne);
    const std::int32_t length = Count();
    if (U8() != static_cast<std::uint8_t>(nrbf::BinaryType::SystemClass) ||
        Text() != (strings ? nrbf::kStringPairName : nrbf::kIntPairName))
        GiveUp();
    std::vector<typename OrderedDictionary<V>::Entry> entries;
    // The length is the stream's claim, so the bytes left bound the reservation: a length of
    // 1,000,000 with 300 bytes left reserves 20 entries.
    entries.reserve(std::min(static_cast<std::size_t>(length), static_cast<std::size_t>(end_ - at_) / kMinPairBytes));
    // Kept in the reader, not per array: the levels' pairs borrow from the first pair of the bikes
    // when there was one.
    std::optional<std::int32_t>& first = firstPair_[strings ? 0 : 1];
    for (std::int32_t i = 0; i < length; ++i) {
        // The stream's first pair of the kind has the metadata; every later one borrows it.
        const std::uint8_t type = U8();
        const std::int32_t id = I32();
        Define(id);
        if (type == Code(Record::ClassWithId)) {
            if (!first || I32() != *first) GiveUp();
        } else {
            if (type != Code(Record::SystemClassWithMembersAndTypes) || first) GiveUp();
            Expect(strings ? classes_.stringPair : classes_.intPair);
            first = id;
        }
        const std::string_view key = StringAfter(U8());
        if constexpr (strings) {
            const std::uint8_t valueType = U8();
            // A null value is stored as an empty optional, distinct from a string of length zero.
            if (valueType == Code(Record::ObjectNull))
                entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
            else
                entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                                     std::forward_as_tuple(std::in_place, StringAfter(valueType)));
        } else {
            entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple(I32()));
        }
    }
    return entries;
}

std::shared_ptr<StringList> UsualLayoutReader::ReadList() {
    const Collection& c = collections_[kCodes];
    if (!c.present) return nullptr;
    if (U8() != Code(Record::ArraySingleString) || I32() != c.array) GiveUp();
    Define(c.array);
    const std::int32_t length = Count();
    // A run of nulls takes a few bytes however many items it covers, so the array length alone
    // wouldn't bound the allocation below; the stream's size does.
    if (c.size < 0 || c.size > length || static_cast<std::size_t>(c.size) > streamSize_) GiveUp();
    // The codes start as null, so a run of nulls has nothing to store and just moves the index.
    std::vector<NullableString> codes(static_cast<std::size_t>(c.size));
    for (std::int64_t index = 0; index < length;) {
        const std::uint8_t type = U8();
        std::int64_t nulls = 0;
        if (type == Code(Record::ObjectNull)) nulls = 1;
        else if (type == Code(Record::ObjectNullMultiple256)) nulls = U8();
        else if (type == Code(Record::ObjectNullMultiple)) nulls = I32();
        else {
            // A string beyond the list's size is still read, which registers its id and moves past
            // it, but it isn't kept.
            const std::string_view code = StringAfter(type);
            if (index < c.size) codes[static_cast<std::size_t>(index)].emplace(code);
            ++index;
            continue;
        }
        // A run must advance and stay inside the array: with length 4 and two strings read, a run
        // of 2 ends the loop and a run of 3 gives up.
        if (nulls <= 0 || nulls > length - index) GiveUp();
        index += nulls;
    }
    auto list = std::make_shared<StringList>();
    // An array of 4 with size 3 restores three codes together with the length 4.
    list->Restore(std::move(codes), length, c.version);
    return list;
}

void UsualLayoutReader::Define(std::int32_t id, std::size_t string) {
    if (!ids_.Insert(id, string)) GiveUp();
}

std::string_view UsualLayoutReader::NewString() {
    const std::int32_t id = I32();
    const std::string_view text = Text();
    // The position is taken before the push, so the third string is registered as 2, its index
    // once added.
    Define(id, strings_.size());
    strings_.push_back(text);
    return text;
}

std::string_view UsualLayoutReader::StringAfter(std::uint8_t recordType) {
    if (recordType == Code(Record::BinaryObjectString)) return NewString();
    if (recordType != Code(Record::MemberReference)) GiveUp();
    // Strings are registered as they are read, so a reference can reach back to an earlier string
    // but not ahead to a later one.
    const std::ptrdiff_t string = ids_.Find(I32());
    if (string < 0 || static_cast<std::size_t>(string) >= strings_.size()) GiveUp();
    return strings_[static_cast<std::size_t>(string)];
}

// Doesn't look the id up, because the object it names comes later; the callers keep it to match
// against that record.
std::int32_t UsualLayoutReader::Reference() {
    if (U8() != Code(Record::MemberReference)) GiveUp();
    return I32();
}

std::int32_t UsualLayoutReader::I32() {
    Need(4);
    std::uint32_t u = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // The position has no particular alignment, hence the copy. Both branches read low byte
        // first: FE FF FF FF gives -2.
        std::memcpy(&u, at_, 4);
    } else {
        for (int i = 0; i < 4; ++i) u |= std::uint32_t{static_cast<std::uint8_t>(at_[i])} << (8 * i);
    }
    at_ += 4;
    return static_cast<std::int32_t>(u);
}

// Callers convert the result to an unsigned size or loop up to it, so a negative one stops here.
std::int32_t UsualLayoutReader::Count() {
    const std::int32_t count = I32();
    if (count < 0) GiveUp();
    return count;
}

// A length-prefixed string, its length in 7-bit groups, low first.
std::string_view UsualLayoutReader::Text() {
    std::uint64_t length = U8();
    // Lengths below 128 take one byte and skip the loop.
    if (length >= 0x80) length = LongTextLength(length);
    Need(static_cast<std::size_t>(length));
    const std::string_view text(at_, static_cast<std::size_t>(length));
    at_ += length;
    return text;
}

// The bytes AC 02 give 0x2C + (2 << 7) = 300.
std::uint64_t UsualLayoutReader::LongTextLength(std::uint64_t first) {
    std::uint64_t length = first & 0x7F;
    for (int shift = 7;; shift += 7) {
        // Shift 28 belongs to the fifth byte; a sixth gives up.
        if (shift > 28) GiveUp();
        const std::uint8_t b = U8();
        length |= std::uint64_t{b & 0x7Fu} << shift;
        if (!(b & 0x80)) break;
    }
    // Five groups carry 35 bits, more than a 32-bit length, so the total is checked after the loop
    // in 64 bits.
    if (length > INT32_MAX) GiveUp();
    return length;
}

bool UsualLayoutReader::Skip(std::string_view bytes) {
    // The size is compared first, so memcmp doesn't read past the end.
    if (static_cast<std::size_t>(end_ - at_) < bytes.size() || std::memcmp(at_, bytes.data(), bytes.size()) != 0)
        return false;
    at_ += bytes.size();
    return true;
}

}  // namespace engine
