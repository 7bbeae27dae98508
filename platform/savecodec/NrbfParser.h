// Reads an MS-NRBF stream into its object graph: every object record by id, with its class
// metadata and member values, strings as views into the input. It checks the record syntax
// only; what the objects mean is the caller's. It never reads past the input, refuses nesting
// deeper than kMaxDepth, and allocates only in proportion to the size of the input.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/savecodec/IdTable.h"
#include "platform/savecodec/NrbfRecords.h"

namespace engine::nrbf {

// Member names are short: compared eight bytes at a time in place (the last word overlapping
// the one before), cheaper than a call to memcmp.
inline bool SameName(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }
    for (std::size_t i = 0; i + 8 < n; i += 8) {
        if (std::memcmp(a.data() + i, b.data() + i, 8) != 0) return false;
    }
    return std::memcmp(a.data() + n - 8, b.data() + n - 8, 8) == 0;
}

// A member value or array element.
struct Value {
    // Reference: a MemberReference to an id. Inline: an object record written in its place.
    enum class Kind : std::uint8_t { Null, Primitive, Reference, Inline };
    Kind kind = Kind::Null;
    Primitive primitive = Primitive::Null;
    std::uint64_t bits = 0;  // a primitive's bytes, little-endian; a reference's id; an inline object's position
    std::int64_t index = 0;  // an array element's position
    std::size_t offset = 0;  // where the value starts in the stream

    std::int32_t id() const { return static_cast<std::int32_t>(bits); }
};

struct Member {
    std::string_view name;
    BinaryType type = BinaryType::Primitive;
    Primitive primitive = Primitive::Null;  // for Primitive and PrimitiveArray
    std::string_view className;             // for SystemClass and Class
};

struct ClassMetadata {
    std::string_view name;
    std::size_t firstMember = 0;
    std::size_t memberCount = 0;
};

struct Object {
    enum class Kind : std::uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    std::int32_t id = 0;
    std::size_t offset = 0;
    std::size_t metadata = 0;  // a class: its metadata
    std::string_view text;     // a string
    std::int64_t length = 0;   // an array: its length; only its non-null elements are values
    std::size_t firstValue = 0;
    std::size_t valueCount = 0;
};

// The objects of a stream and their parts. Its vectors draw on one block of its own, sized for
// the stream and released whole with the graph.
class Graph {
public:
    explicit Graph(std::size_t streamSize = 0);

private:
    std::unique_ptr<std::pmr::monotonic_buffer_resource> memory_;  // first: it outlives the vectors

public:
    std::int32_t rootId = 0;
    std::pmr::vector<Object> objects;
    std::pmr::vector<ClassMetadata> classes;
    std::pmr::vector<Member> members;
    std::pmr::vector<Value> values;
    IdTable index;  // object id -> position in `objects`

    std::pmr::memory_resource* memory() const { return memory_.get(); }
    const Object* Find(std::int32_t id) const {
        const std::ptrdiff_t i = index.Find(id);
        return i < 0 ? nullptr : &objects[static_cast<std::size_t>(i)];
    }
    std::span<const Value> ValuesOf(const Object& object) const {
        return {values.data() + object.firstValue, object.valueCount};
    }
    const ClassMetadata& ClassOf(const Object& object) const { return classes[object.metadata]; }
    std::span<const Member> MembersOf(const ClassMetadata& c) const {
        return {members.data() + c.firstMember, c.memberCount};
    }
};

// Class metadata known before a stream is read: its bytes as they follow a class record's id
// (name, member count, member names, types and type infos) and what they declare, read once.
// The bytes, which the names point into, must outlive it.
struct FamiliarClass {
    std::string_view bytes;
    std::string_view name;
    std::vector<Member> members;
};

class Parser {
public:
    static constexpr int kMaxDepth = 64;
    // Classes up to this size are checked for a member named twice (the save's have 20 at most).
    // In a larger one, which no save holds, the first of a repeated name counts.
    static constexpr std::size_t kMaxCheckedMembers = 64;
    // Throws SaveFormatError. A class record whose metadata has the very bytes of a familiar
    // class takes its members as they are, with no second reading.
    static Graph Parse(std::string_view bytes, std::span<const FamiliarClass> familiar = {});
    // Reads a class's metadata, to be familiar to Parse. Throws SaveFormatError.
    static FamiliarClass Familiarize(std::string_view metadata);

private:
    enum class Place { TopLevel, Member, Element };
    explicit Parser(std::string_view bytes);

    void ReadHeader();
    // Reads a record into into[slot]; a run of nulls gives its length in *nullRun.
    void ReadRecord(Place place, std::pmr::vector<Value>& into, std::size_t slot, std::int64_t* nullRun);
    // The records most values are, a string, a reference, a null or a class borrowed, read into
    // into[slot] on a short path for members and elements; false, having read nothing, for any
    // other record, which ReadRecord then takes (it reads these four too, where they come after a
    // library record).
    inline bool ReadCommonValue(std::pmr::vector<Value>& into, std::size_t slot);
    void ReadLibrary();
    // Each gives the position of the object it read in graph_.objects.
    std::size_t ReadClass(Record kind, std::size_t start);
    // Inline, as it runs once a record of a run of pairs; the rest is out of line.
    inline std::size_t ReadMetadata(Record kind, std::size_t start);
    std::size_t FindBorrowed(std::int32_t metadataId, std::size_t start);
    std::size_t ReadOwnMetadata(Record kind, std::size_t start);
    ClassMetadata ReadMembers(std::size_t start);
    const FamiliarClass* FindFamiliar() const;
    ClassMetadata TakeFamiliar(const FamiliarClass& familiar);
    std::size_t ReadArray(Record kind, std::size_t start);
    void ReadElements(std::size_t object, std::int64_t length);
    void SkipPrimitives(Primitive type, std::int64_t length);
    // Inline: each of these runs once a record or more.
    inline std::size_t ReadString(std::size_t start);
    inline void ReadPrimitive(Primitive type, Value& into);
    inline Primitive ReadPrimitiveType(bool forMember);
    // A new object at the end of graph_.objects, its id indexed; refuses an id used before.
    inline std::size_t AddObject(Object::Kind kind, std::int32_t id, std::size_t offset);
    inline void Enter(std::size_t start);

    [[noreturn]] void Fail(const std::string& what, std::size_t offset) const;
    // Fail with a message made only then: the checks on the hot paths stay free of string work.
    template <class Message>
    [[noreturn, gnu::cold, gnu::noinline]] void FailWith(Message message, std::size_t offset) const {
        Fail(message(), offset);
    }
    [[noreturn, gnu::cold, gnu::noinline]] void FailMisplaced(Record kind, bool inObject, std::size_t start) const;
    // Out of line and cold, so that the checks below stay a compare and a branch.
    [[noreturn, gnu::cold, gnu::noinline]] void FailTruncated() const;
    void Need(std::size_t count) const {
        if (Left() < count) FailTruncated();
    }
    std::uint8_t U8() {
        Need(1);
        return static_cast<std::uint8_t>(*at_++);
    }
    std::int32_t I32() {
        Need(4);
        const auto u = static_cast<std::uint32_t>(LittleEndian<4>());
        at_ += 4;
        return static_cast<std::int32_t>(u);
    }
    // The next N bytes as a little-endian number (checked for by the caller): one load where the
    // machine is little-endian too.
    template <std::size_t N>
    std::uint64_t LittleEndian() const {
        using Word =
            std::conditional_t<N == 2, std::uint16_t, std::conditional_t<N == 4, std::uint32_t, std::uint64_t>>;
        if constexpr (std::endian::native == std::endian::little) {
            Word word;
            std::memcpy(&word, at_, sizeof word);
            return word;
        } else {
            std::uint64_t u = 0;
            for (std::size_t i = 0; i < N; ++i) u |= std::uint64_t{Byte(i)} << (8 * i);
            return u;
        }
    }
    std::uint8_t Byte(std::size_t ahead) const { return static_cast<std::uint8_t>(at_[ahead]); }
    std::size_t Pos() const { return static_cast<std::size_t>(at_ - begin_); }
    std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }
    std::int32_t Count(const char* what);  // a non-negative int32
    inline std::string_view Text();
    std::size_t LongTextLength();  // a length of more than one byte

    // The position as pointers: the values' 64-bit fields are stored to all the time, and a
    // position of the same type could be one of them as far as the compiler knows, to be read
    // again after every store.
    const char* begin_;
    const char* at_;
    const char* end_;
    int depth_ = 0;
    std::span<const FamiliarClass> familiar_;
    Graph graph_;
    std::pmr::vector<std::int32_t> libraries_;
    std::optional<std::pair<std::int32_t, std::size_t>> lastBorrowed_;  // metadata id -> class
    std::pmr::vector<Value> pending_;  // the top-level slot, then the elements of the arrays being read
};

}  // namespace engine::nrbf
