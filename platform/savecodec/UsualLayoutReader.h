// Reads the save record from a stream in the layout .NET's binary formatter gives it, which is
// also NrbfWriter's: the records in that writer's order, each class's metadata in its bytes,
// the pairs borrowing the first pair's metadata, every string referred to after it comes. Every
// save the game or a .NET program writes is such a stream, read here in one pass with no object
// graph. Any other stream, a damaged one among them, gives nothing, and the general reader
// (NrbfReader) decides on it: a stream read here is one it reads as the same record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/savecodec/IdTable.h"
#include "platform/savecodec/NrbfWriter.h"
#include "platform/savecodec/OrderedDictionary.h"

namespace engine {

class UsualLayoutReader {
public:
    static std::optional<SaveRecord> Read(std::string_view bytes);

private:
    // Thrown where the stream leaves the usual layout: Read then gives nothing.
    struct Unusual {};
    // What a member of SaveData refers to, filled in as its record comes.
    struct Collection {
        std::int32_t id = 0;
        bool present = false;
        bool withPairs = false;     // a dictionary's KeyValuePairs member
        std::int32_t version = 0;   // Version, or the list's _version
        std::int32_t size = 0;      // HashSize, or the list's _size
        std::int32_t comparer = 0;  // a dictionary's Comparer
        std::int32_t array = 0;     // KeyValuePairs, or the list's _items
    };
    enum Member { kBikes, kLevels, kAchievements, kCodes, kMembers };

    UsualLayoutReader(std::string_view bytes, std::pmr::memory_resource* memory);
    SaveRecord ReadRecord();
    void ReadCollection(Member member);
    void ReadComparer();
    // A dictionary member: null, or its entries from its pair array.
    template <class V>
    std::shared_ptr<OrderedDictionary<V>> ReadDictionary(Member member);
    template <class V>
    std::vector<typename OrderedDictionary<V>::Entry> ReadPairs(const Collection& dictionary);
    std::shared_ptr<StringList> ReadList();

    // A new object's id: refused when an object had it before.
    void Define(std::int32_t id, std::size_t string = kNotAString);
    std::string_view NewString();  // a string record, after its record type
    // A string member or element: a new string, or a reference to one that came before.
    std::string_view StringAfter(std::uint8_t recordType);
    std::int32_t Reference();  // a MemberReference's id

    [[noreturn, gnu::cold, gnu::noinline]] static void GiveUp() { throw Unusual{}; }
    void Need(std::size_t count) const {
        if (static_cast<std::size_t>(end_ - at_) < count) GiveUp();
    }
    std::uint8_t U8() {
        Need(1);
        return static_cast<std::uint8_t>(*at_++);
    }
    std::int32_t I32();
    std::int32_t Count();  // a non-negative int32
    std::string_view Text();
    std::uint64_t LongTextLength(std::uint64_t firstByte);  // a length of more than one byte
    // Takes these bytes, when the stream has them next.
    bool Skip(std::string_view bytes);
    void Expect(std::string_view bytes) {
        if (!Skip(bytes)) GiveUp();
    }

    static constexpr std::size_t kNotAString = 0xFFFFFFFE;  // the id table's mark for other objects

    const NrbfWriter::ClassBlocks& classes_;
    const char* at_;
    const char* end_;
    std::size_t streamSize_;
    nrbf::IdTable ids_;  // object id -> its index in strings_, or kNotAString
    std::pmr::vector<std::string_view> strings_;
    Collection collections_[kMembers];
    std::optional<std::int32_t> firstPair_[2];  // the pair that has the metadata, of strings, of ints
};

}  // namespace engine
