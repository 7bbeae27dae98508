#include "platform/savecodec/NrbfParser.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "platform/saverecord.h"

namespace engine::nrbf {

namespace {

std::string Hex(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

// Bytes of a fixed-size primitive; 0 for the variable ones (Char, Decimal) and the invalid codes.
std::size_t FixedSize(Primitive type) {
    switch (type) {
        case Primitive::Boolean:
        case Primitive::Byte:
        case Primitive::SByte: return 1;
        case Primitive::Int16:
        case Primitive::UInt16: return 2;
        case Primitive::Int32:
        case Primitive::UInt32:
        case Primitive::Single: return 4;
        case Primitive::Double:
        case Primitive::Int64:
        case Primitive::UInt64:
        case Primitive::TimeSpan:
        case Primitive::DateTime: return 8;
        default: return 0;
    }
}

std::uint8_t NameMark(std::string_view name) {
    if (name.empty()) return 0;
    const auto letter = [name](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(name[i])); };
    return static_cast<std::uint8_t>(name.size() * 7 + letter(name.size() - 1) * 3 + letter(0) +
                                     letter(name.size() / 2) * 5);
}

}  // namespace

// Room for what a typical stream holds, in proportion to its size (a save averages an object
// per 40 bytes and a value per 30). Its ids, one for each object or repeat met, reach about one
// per 38 bytes either way from zero: the id table's array has a place for every id to one per
// 32 bytes, at a quarter of a byte per byte of the stream, and the rest go to its hashed part.
constexpr std::size_t kBytesPerObject = 32;
constexpr std::size_t kBytesPerValue = 24;
constexpr std::size_t kBytesPerMember = 64;
constexpr std::size_t kBytesPerClass = 256;
constexpr std::size_t kBytesPerId = 16;

Graph::Graph(std::size_t streamSize)
    : memory_(std::make_unique<std::pmr::monotonic_buffer_resource>(
          streamSize / kBytesPerObject * sizeof(Object) + streamSize / kBytesPerValue * sizeof(Value) +
          streamSize / kBytesPerMember * sizeof(Member) + streamSize / kBytesPerClass * sizeof(ClassMetadata) +
          streamSize / kBytesPerId * sizeof(std::uint32_t) + streamSize / 2 + 1024)),
      objects(memory_.get()),
      classes(memory_.get()),
      members(memory_.get()),
      values(memory_.get()),
      index(streamSize / kBytesPerId, memory_.get()) {
    objects.reserve(streamSize / kBytesPerObject);
    values.reserve(streamSize / kBytesPerValue);
    members.reserve(streamSize / kBytesPerMember);
    classes.reserve(streamSize / kBytesPerClass);
}

Parser::Parser(std::string_view bytes)
    : begin_(bytes.data()),
      at_(begin_),
      end_(begin_ + bytes.size()),
      graph_(bytes.size()),
      libraries_(graph_.memory()),
      pending_(graph_.memory()) {}

Graph Parser::Parse(std::string_view bytes, std::span<const FamiliarClass> familiar) {
    Parser p(bytes);
    p.familiar_ = familiar;
    p.ReadHeader();
    // A top-level record is no one's value: it is read into a slot of its own and left there.
    p.pending_.emplace_back();
    for (;;) {
        if (p.Left() == 0) p.Fail("the stream ends before its end marker", p.Pos());
        // Bytes after the end marker are not read, as .NET does not read them.
        if (static_cast<std::uint8_t>(*p.at_) == static_cast<std::uint8_t>(Record::MessageEnd)) break;
        p.ReadRecord(Place::TopLevel, p.pending_, 0, nullptr);
    }
    return std::move(p.graph_);
}

void Parser::ReadHeader() {
    if (Left() == 0) Fail("the file is empty", 0);
    if (U8() != static_cast<std::uint8_t>(Record::SerializedStreamHeader))
        Fail("this is not an MS-NRBF stream (it does not start with a stream header)", 0);
    graph_.rootId = I32();
    I32();  // header id: unused by object graphs
    const std::size_t versionAt = Pos();
    const std::int32_t major = I32();
    const std::int32_t minor = I32();
    if (major != 1 || minor != 0)
        Fail("stream version " + std::to_string(major) + "." + std::to_string(minor) + " (only 1.0 exists)", versionAt);
}

void Parser::ReadRecord(Place place, std::pmr::vector<Value>& into, std::size_t slot, std::int64_t* nullRun) {
    for (;;) {
        const std::size_t start = Pos();
        const auto kind = static_cast<Record>(U8());
        // The slot is written once the record is read: objects read inside it may move `into`.
        const auto put = [&](Value::Kind what, std::uint64_t bits) {
            Value& value = into[slot];
            value.kind = what;
            value.bits = bits;
            value.offset = start;
        };
        const bool inObject = place != Place::TopLevel;
        switch (kind) {
            case Record::BinaryLibrary: ReadLibrary(); continue;  // a library may precede any record
            case Record::ClassWithId:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes: return put(Value::Kind::Inline, ReadClass(kind, start));
            case Record::BinaryObjectString: return put(Value::Kind::Inline, ReadString(start));
            case Record::BinaryArray:
            case Record::ArraySinglePrimitive:
            case Record::ArraySingleObject:
            case Record::ArraySingleString: return put(Value::Kind::Inline, ReadArray(kind, start));
            case Record::MemberReference:
                if (!inObject) break;
                return put(Value::Kind::Reference, static_cast<std::uint32_t>(I32()));
            case Record::ObjectNull:
                if (!inObject) break;
                return put(Value::Kind::Null, 0);
            case Record::ObjectNullMultiple256:
            case Record::ObjectNullMultiple: {
                if (place != Place::Element) break;
                const std::int64_t count = kind == Record::ObjectNullMultiple256 ? U8() : I32();
                if (count <= 0) FailWith([count] { return "a run of " + std::to_string(count) + " nulls"; }, start);
                *nullRun = count;
                return put(Value::Kind::Null, 0);
            }
            case Record::MemberPrimitiveTyped: {
                if (!inObject) break;
                const Primitive type = ReadPrimitiveType(true);
                ReadPrimitive(type, into[slot]);
                into[slot].offset = start;
                return;
            }
            default: break;
        }
        FailMisplaced(kind, inObject, start);
    }
}

bool Parser::ReadCommonValue(std::pmr::vector<Value>& into, std::size_t slot) {
    if (Left() == 0) return false;
    const std::size_t start = Pos();
    const auto kind = static_cast<Record>(*at_);
    Value::Kind what = Value::Kind::Null;
    std::uint64_t bits = 0;
    switch (kind) {
        case Record::BinaryObjectString:
            ++at_;
            what = Value::Kind::Inline;
            bits = ReadString(start);
            break;
        case Record::MemberReference:
            ++at_;
            what = Value::Kind::Reference;
            bits = static_cast<std::uint32_t>(I32());
            break;
        case Record::ObjectNull: ++at_; break;
        // The pairs of a dictionary after the first: a run of records borrowing one class.
        case Record::ClassWithId:
            ++at_;
            what = Value::Kind::Inline;
            bits = ReadClass(kind, start);
            break;
        default: return false;
    }
    // Written once read: a class read inside may have moved `into`.
    Value& value = into[slot];
    value.kind = what;
    value.bits = bits;
    value.offset = start;
    return true;
}

void Parser::FailMisplaced(Record kind, bool inObject, std::size_t start) const {
    switch (kind) {
        case Record::SystemClassWithMembers:
        case Record::ClassWithMembers:
            Fail("a class record without member types (" + Hex(static_cast<unsigned>(kind)) +
                     "): such streams are not supported",
                 start);
        case Record::MessageEnd: Fail("the end marker comes inside an object", start);
        case Record::SerializedStreamHeader: Fail("a second stream header", start);
        default: break;
    }
    if (static_cast<unsigned>(kind) > static_cast<unsigned>(Record::ArraySingleString))
        Fail("unknown record type " + Hex(static_cast<unsigned>(kind)), start);
    Fail("record type " + Hex(static_cast<unsigned>(kind)) +
             (inObject ? " where a member value belongs" : " outside any object"),
         start);
}

void Parser::ReadLibrary() {
    const std::size_t at = Pos();
    const std::int32_t id = I32();
    Text();
    for (std::int32_t known : libraries_) {
        if (known == id) Fail("library " + std::to_string(id) + " is defined twice", at);
    }
    libraries_.push_back(id);
}

std::size_t Parser::ReadMetadata(Record kind, std::size_t start) {
    if (kind == Record::ClassWithId) {
        const std::int32_t metadataId = I32();
        // Runs of records borrow the same class (a dictionary's pairs): look it up once per run.
        if (lastBorrowed_ && lastBorrowed_->first == metadataId) return lastBorrowed_->second;
        return FindBorrowed(metadataId, start);
    }
    return ReadOwnMetadata(kind, start);
}

std::size_t Parser::ReadClass(Record kind, std::size_t start) {
    Enter(start);
    const std::int32_t id = I32();
    const std::size_t metadata = ReadMetadata(kind, start);
    const ClassMetadata& c = graph_.classes[metadata];
    const std::size_t members = c.memberCount;
    const std::size_t firstMember = c.firstMember;
    // A borrowed class may be long; its values must still be in the stream.
    if (members > Left())
        FailWith(
            [members] { return "the record's " + std::to_string(members) + " members run past the end of the stream"; },
            start);
    const std::size_t self = AddObject(Object::Kind::Class, id, start);
    const std::size_t firstValue = graph_.values.size();
    Object& object = graph_.objects[self];
    object.metadata = metadata;
    object.firstValue = firstValue;
    object.valueCount = members;
    graph_.values.resize(firstValue + members);
    for (std::size_t i = 0; i < members; ++i) {
        const Member& m = graph_.members[firstMember + i];
        // Each value goes straight to its slot: a value built aside and copied in would wait
        // for its own stores to land.
        if (m.type == BinaryType::Primitive) ReadPrimitive(m.primitive, graph_.values[firstValue + i]);
        else if (!ReadCommonValue(graph_.values, firstValue + i))
            ReadRecord(Place::Member, graph_.values, firstValue + i, nullptr);
    }
    --depth_;
    return self;
}

std::size_t Parser::FindBorrowed(std::int32_t metadataId, std::size_t start) {
    const Object* known = graph_.Find(metadataId);
    if (!known || known->kind != Object::Kind::Class)
        FailWith(
            [metadataId] {
                return "the record borrows the class of object " + std::to_string(metadataId) +
                       ", which comes nowhere before";
            },
            start);
    lastBorrowed_.emplace(metadataId, known->metadata);
    return known->metadata;
}

FamiliarClass Parser::Familiarize(std::string_view metadata) {
    Parser p(metadata);
    const ClassMetadata c = p.ReadMembers(0);
    if (p.Left() != 0) p.Fail("more bytes after the class metadata", p.Pos());
    return FamiliarClass{metadata, c.name, std::vector<Member>(p.graph_.members.begin(), p.graph_.members.end())};
}

std::size_t Parser::ReadOwnMetadata(Record kind, std::size_t start) {
    const FamiliarClass* familiar = FindFamiliar();
    const ClassMetadata c = familiar ? TakeFamiliar(*familiar) : ReadMembers(start);
    if (kind == Record::ClassWithMembersAndTypes) {
        const std::size_t at = Pos();
        const std::int32_t library = I32();
        bool known = false;
        for (std::int32_t id : libraries_) known = known || id == library;
        if (!known)
            Fail("class '" + std::string(c.name) + "' names library " + std::to_string(library) +
                     ", which no record defines before it",
                 at);
    }
    graph_.classes.push_back(c);
    return graph_.classes.size() - 1;
}

const FamiliarClass* Parser::FindFamiliar() const {
    // Familiar classes share long type names; their last bytes tell most of them apart at once.
    const auto endsAlike = [this](std::string_view bytes) {
        if (bytes.size() < 8) return true;
        std::uint64_t ours, theirs;
        std::memcpy(&ours, at_ + bytes.size() - 8, 8);
        std::memcpy(&theirs, bytes.data() + bytes.size() - 8, 8);
        return ours == theirs;
    };
    for (const FamiliarClass& f : familiar_) {
        if (f.bytes.size() <= Left() && endsAlike(f.bytes) && std::memcmp(at_, f.bytes.data(), f.bytes.size()) == 0)
            return &f;
    }
    return nullptr;
}

ClassMetadata Parser::TakeFamiliar(const FamiliarClass& familiar) {
    at_ += familiar.bytes.size();
    ClassMetadata c;
    c.name = familiar.name;
    c.firstMember = graph_.members.size();
    c.memberCount = familiar.members.size();
    graph_.members.insert(graph_.members.end(), familiar.members.begin(), familiar.members.end());
    return c;
}

ClassMetadata Parser::ReadMembers(std::size_t start) {
    ClassMetadata c;
    c.name = Text();
    const std::int32_t count = Count("member count");
    // Every member takes at least a byte for its name, its type and its value.
    if (static_cast<std::size_t>(count) > Left() / 3)
        Fail("class '" + std::string(c.name) + "' claims " + std::to_string(count) +
                 " members, more than the stream holds",
             start);
    c.firstMember = graph_.members.size();
    c.memberCount = static_cast<std::size_t>(count);
    graph_.members.resize(c.firstMember + c.memberCount);
    const auto member = [&](std::size_t i) -> Member& { return graph_.members[c.firstMember + i]; };
    // A name is compared only with the ones before of the same mark, a byte made from its length
    // and some of its letters, and only when a bit for that mark is set already: most of a
    // class's names differ in one or the other.
    std::uint64_t seen = 0;
    std::array<std::uint8_t, kMaxCheckedMembers> marks;
    for (std::size_t i = 0; i < c.memberCount; ++i) {
        const std::size_t at = Pos();
        const std::string_view name = Text();
        member(i).name = name;
        if (c.memberCount > kMaxCheckedMembers) continue;
        const std::uint8_t mark = NameMark(name);
        marks[i] = mark;
        const std::uint64_t bit = std::uint64_t{1} << (mark & 63);
        if (seen & bit) {
            for (std::size_t j = 0; j < i; ++j) {
                if (marks[j] == mark && SameName(member(j).name, name))
                    Fail("class '" + std::string(c.name) + "' names member '" + std::string(name) + "' twice", at);
            }
        }
        seen |= bit;
    }
    for (std::size_t i = 0; i < c.memberCount; ++i) {
        const std::size_t at = Pos();
        const std::uint8_t type = U8();
        if (type > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            Fail("unknown member type " + Hex(type) + " for '" + std::string(member(i).name) + "'", at);
        member(i).type = static_cast<BinaryType>(type);
    }
    for (std::size_t i = 0; i < c.memberCount; ++i) {
        Member& m = member(i);
        switch (m.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: m.primitive = ReadPrimitiveType(m.type == BinaryType::Primitive); break;
            case BinaryType::SystemClass: m.className = Text(); break;
            case BinaryType::Class:
                m.className = Text();
                I32();  // the library: .NET binds it; here the class name alone matters
                break;
            default: break;
        }
    }
    return c;
}

std::size_t Parser::ReadString(std::size_t start) {
    const std::int32_t id = I32();
    const std::string_view text = Text();
    const std::size_t self = AddObject(Object::Kind::String, id, start);
    graph_.objects[self].text = text;
    return self;
}

std::size_t Parser::ReadArray(Record kind, std::size_t start) {
    Enter(start);
    const std::int32_t id = I32();
    std::int64_t length = 0;
    bool primitives = false;
    Primitive primitiveType = Primitive::Null;
    if (kind == Record::BinaryArray) {
        const std::size_t shapeAt = Pos();
        const auto shape = static_cast<ArrayShape>(U8());
        const std::int32_t rank = I32();
        if ((shape != ArrayShape::Single && shape != ArrayShape::SingleOffset) || rank != 1)
            Fail("an array of shape " + std::to_string(static_cast<int>(shape)) + " and rank " + std::to_string(rank) +
                     " (only one-dimensional arrays belong in a save)",
                 shapeAt);
        length = Count("array length");
        if (shape == ArrayShape::SingleOffset) I32();  // lower bound
        const std::size_t typeAt = Pos();
        const std::uint8_t type = U8();
        switch (static_cast<BinaryType>(type)) {
            case BinaryType::Primitive:
                primitives = true;
                primitiveType = ReadPrimitiveType(true);
                break;
            case BinaryType::PrimitiveArray: ReadPrimitiveType(false); break;
            case BinaryType::SystemClass: Text(); break;
            case BinaryType::Class:
                Text();
                I32();
                break;
            default:
                if (type > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
                    Fail("unknown array element type " + Hex(type), typeAt);
        }
    } else {
        length = Count("array length");
        if (kind == Record::ArraySinglePrimitive) {
            primitives = true;
            primitiveType = ReadPrimitiveType(true);
        }
    }
    const std::size_t self = AddObject(Object::Kind::Array, id, start);
    graph_.objects[self].length = length;
    // Primitive arrays never occur in a save's collections; they are read past, not kept.
    if (primitives) SkipPrimitives(primitiveType, length);
    else ReadElements(self, length);
    --depth_;
    return self;
}

// The elements gather at the top of pending_ (an array nested in one of them gathers above
// and is gone before the next), then move to graph_.values in one piece.
void Parser::ReadElements(std::size_t self, std::int64_t length) {
    std::pmr::vector<Value>& elements = pending_;
    const std::size_t base = elements.size();
    // Room for the elements the rest of the stream can hold, grown as a vector grows: arrays that
    // each ask for a little more than the last would otherwise move the stack every time.
    const std::size_t room =
        base + static_cast<std::size_t>(std::min<std::int64_t>(length, static_cast<std::int64_t>(Left())));
    if (room > elements.capacity()) elements.reserve(std::max(room, 2 * elements.capacity()));
    for (std::int64_t index = 0; index < length;) {
        std::int64_t nulls = 0;
        const std::size_t slot = elements.size();
        elements.emplace_back();
        if (!ReadCommonValue(elements, slot)) ReadRecord(Place::Element, elements, slot, &nulls);
        Value& value = elements[slot];
        if (nulls > 0) {
            if (nulls > length - index)
                Fail("a run of " + std::to_string(nulls) + " nulls runs past the end of the array (" +
                         std::to_string(length - index) + " places left)",
                     value.offset);
            elements.pop_back();
            index += nulls;
            continue;
        }
        // Only the non-null elements are kept, each with its place.
        if (value.kind == Value::Kind::Null) elements.pop_back();
        else value.index = index;
        ++index;
    }
    Object& object = graph_.objects[self];
    object.firstValue = graph_.values.size();
    object.valueCount = elements.size() - base;
    graph_.values.insert(graph_.values.end(), elements.begin() + static_cast<std::ptrdiff_t>(base), elements.end());
    elements.resize(base);
}

void Parser::SkipPrimitives(Primitive type, std::int64_t length) {
    if (const std::size_t size = FixedSize(type)) {
        if (static_cast<std::uint64_t>(length) > Left() / size)
            Fail("an array of " + std::to_string(length) + " primitives runs past the end of the stream", Pos());
        at_ += static_cast<std::size_t>(length) * size;
        return;
    }
    Value skipped;
    for (std::int64_t i = 0; i < length; ++i) ReadPrimitive(type, skipped);
}

void Parser::ReadPrimitive(Primitive type, Value& value) {
    const std::size_t at = Pos();
    std::uint64_t bits = 0;
    if (const std::size_t size = FixedSize(type)) {
        Need(size);
        switch (size) {
            case 1: bits = Byte(0); break;
            case 2: bits = LittleEndian<2>(); break;
            case 4: bits = LittleEndian<4>(); break;
            default: bits = LittleEndian<8>(); break;
        }
        at_ += size;
    } else if (type == Primitive::Decimal) {
        Text();  // a decimal travels as its text
    } else {
        // Char: one UTF-8 character.
        const std::uint8_t lead = U8();
        std::size_t more = 0;
        if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0)) Fail("a Char that is not UTF-8", at);
        if (lead >= 0xC0) more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        Need(more);
        at_ += more;
    }
    value.kind = Value::Kind::Primitive;
    value.primitive = type;
    value.offset = at;
    value.bits = bits;
}

Primitive Parser::ReadPrimitiveType(bool forValue) {
    const std::size_t at = Pos();
    const std::uint8_t code = U8();
    const auto type = static_cast<Primitive>(code);
    const bool known = code >= 1 && code <= 18 && code != 4;
    if (!known || (forValue && (type == Primitive::Null || type == Primitive::String)))
        Fail("unknown primitive type " + Hex(code), at);
    return type;
}

std::size_t Parser::AddObject(Object::Kind kind, std::int32_t id, std::size_t offset) {
    const std::size_t self = graph_.objects.size();
    if (!graph_.index.Insert(id, self))
        FailWith([id] { return "object id " + std::to_string(id) + " is used twice"; }, offset);
    Object& object = graph_.objects.emplace_back();
    object.kind = kind;
    object.id = id;
    object.offset = offset;
    return self;
}

void Parser::Enter(std::size_t start) {
    if (++depth_ > kMaxDepth)
        FailWith([] { return "objects nested deeper than " + std::to_string(kMaxDepth) + " levels"; }, start);
}

void Parser::Fail(const std::string& what, std::size_t offset) const { throw SaveFormatError(what, offset); }

void Parser::FailTruncated() const { Fail("the stream ends in the middle of a record", Pos()); }

std::int32_t Parser::Count(const char* what) {
    const std::size_t at = Pos();
    const std::int32_t count = I32();
    if (count < 0)
        FailWith([what, count] { return std::string("a negative ") + what + " (" + std::to_string(count) + ")"; }, at);
    return count;
}

// A length-prefixed string: its UTF-8 byte count in 7-bit groups, low first, then the bytes.
std::string_view Parser::Text() {
    const std::size_t at = Pos();
    Need(1);
    // Names and values are short: one byte of length.
    std::size_t length = Byte(0);
    if (length < 0x80) ++at_;
    else length = LongTextLength();
    if (length > Left())
        FailWith(
            [length] { return "a string of " + std::to_string(length) + " bytes runs past the end of the stream"; },
            at);
    const std::string_view text(at_, length);
    at_ += length;
    return text;
}

std::size_t Parser::LongTextLength() {
    const std::size_t at = Pos();
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) Fail("a string length longer than five bytes", at);
        const std::uint8_t b = U8();
        length |= std::uint64_t{b & 0x7Fu} << shift;
        if (!(b & 0x80)) break;
    }
    if (length > INT32_MAX) Fail("a string length beyond 2^31", at);
    return static_cast<std::size_t>(length);
}

}  // namespace engine::nrbf
