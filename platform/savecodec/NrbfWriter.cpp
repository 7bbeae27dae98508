/*
 * Turns a SaveRecord into an MS-NRBF byte stream in memory. The constructor writes the stream
 * header and library record, then WriteRoot writes the root object, where collections appear only
 * as references and are queued; Write drains that queue before ending the stream. Ids come from
 * one counter, so the order of calls decides the numbers as well as the bytes. Class descriptions
 * are byte blocks prepared once and copied in, or borrowed from an earlier object of the class.
 * Repeated strings become references through a hash table pointing into the record's own text, so
 * the record must stay unchanged until Write returns.
 */
#include "platform/savecodec/NrbfWriter.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace {

using nrbf::BinaryType;
using nrbf::Primitive;
using nrbf::Record;

using nrbf::kComparerName;
using nrbf::kIntDictionaryName;
using nrbf::kIntPairName;
using nrbf::kStringDictionaryName;
using nrbf::kStringListName;
using nrbf::kStringPairName;

// A string as the stream writes it: its byte length, seven bits a byte with the high bit saying
// "more follows", then its UTF-8 bytes. The length takes up to five bytes.
constexpr std::size_t kMaxLengthPrefix = 5;
// Returns how many bytes it wrote; the caller provides room for five, and size must fit in 32
// bits. A size of 300 gives AC 02: the low seven bits 2C with the high bit set, then 2. The loop
// tests at its end so that an empty string still gets its one zero byte.
std::size_t WriteLengthPrefix(std::size_t size, char* into) {
    auto length = static_cast<std::uint32_t>(size);
    std::size_t n = 0;
    do {
        const auto low = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        into[n++] = static_cast<char>(length ? (low | 0x80) : low);
    } while (length);
    return n;
}

void AppendLengthPrefixed(std::string& out, std::string_view text) {
    char prefix[kMaxLengthPrefix];
    out.append(prefix, WriteLengthPrefix(text.size(), prefix));
    out.append(text);
}

// Little-endian, as the stream is.
void StoreInt32(char* at, std::int32_t value) {
    // Shifting the unsigned form keeps negative values well defined: -1 becomes FF FF FF FF, and
    // 258 becomes 02 01 00 00.
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<char>(u >> (8 * i));
}

// The writer's class names are its constants: one is the other when they share their bytes' place.
bool SameConstant(std::string_view a, std::string_view b) {
    // The pointer test only saves comparing long names; equal text at different addresses still
    // matches. The two dictionary names already differ in size, by one byte.
    return a.size() == b.size() && (a.data() == b.data() || a == b);
}

// Builds the constant parts of records once: class metadata, array headers.
class Block {
public:
    Block& Byte(std::uint8_t value) {
        text_.push_back(static_cast<char>(value));
        return *this;
    }
    Block& Type(BinaryType type) { return Byte(static_cast<std::uint8_t>(type)); }
    Block& Type(Primitive type) { return Byte(static_cast<std::uint8_t>(type)); }
    Block& Int32(std::int32_t value) {
        const auto u = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(u >> shift));
        return *this;
    }
    Block& Text(std::string_view text) {
        AppendLengthPrefixed(text_, text);
        return *this;
    }
    // The count goes first, as a class description needs it, so it can't drift from the names. The
    // type codes added afterwards must follow the same order as the names.
    Block& Names(std::initializer_list<std::string_view> names) {
        Int32(static_cast<std::int32_t>(names.size()));
        for (std::string_view name : names) Text(name);
        return *this;
    }
    // Lets a finished chain of calls initialise a std::string directly; the result is a copy of
    // the bytes.
    operator std::string() const { return text_; }

private:
    std::string text_;
};

// The block holds the class name, the member names, one type code for each member, and then the
// further detail of each type. The three passes must agree: 6 + 4 + 10 codes for 20 names.
// WriteRoot writes its values in this same order, and since they carry no names or tags, a change
// here needs the same change there.
const std::string kSaveDataMetadata = [] {
    Block b;
    // The members in their stream order, several a line.
    // clang-format off
    b.Text("SaveData").Names({"curBike", "m", "mCheck", "cristal", "lastDailyReward", "level", "dicBikes",
                              "dicLevels", "dicAchiev", "listCodes", "allFalls", "allRaceFinishes",
                              "allBikesUnlocked", "allCloseOvertakes", "allMoneyEarned", "allMoneySpent",
                              "allDistance", "allTimeRacing", "allWheelingPoints", "allTopSpeed"});
    // clang-format on
    for (int i = 0; i < 6; ++i) b.Type(BinaryType::Primitive);
    for (int i = 0; i < 4; ++i) b.Type(BinaryType::SystemClass);
    for (int i = 0; i < 10; ++i) b.Type(BinaryType::Primitive);
    // The detail pass: a primitive member gives its primitive type, a system class member its
    // class name.
    b.Type(Primitive::Int32).Type(Primitive::Single).Type(Primitive::Single);
    b.Type(Primitive::Int32).Type(Primitive::Int32).Type(Primitive::Int32);
    b.Text(kStringDictionaryName).Text(kStringDictionaryName).Text(kIntDictionaryName).Text(kStringListName);
    for (int i = 0; i < 4; ++i) b.Type(Primitive::Int32);
    for (int i = 0; i < 6; ++i) b.Type(Primitive::Single);
    return std::string(b);
}();

// A dictionary writes what its GetObjectData gives: KeyValuePairs only once it has buckets.
std::string DictionaryMetadata(std::string_view name, std::string_view pairName, bool withPairs) {
    // Without pairs the fourth member is missing from the names, the type codes and the details
    // alike, so all three tests of withPairs must stay in step.
    Block b;
    b.Text(name);
    if (withPairs) b.Names({"Version", "Comparer", "HashSize", "KeyValuePairs"});
    else b.Names({"Version", "Comparer", "HashSize"});
    b.Type(BinaryType::Primitive).Type(BinaryType::SystemClass).Type(BinaryType::Primitive);
    if (withPairs) b.Type(BinaryType::SystemClass);
    b.Type(Primitive::Int32).Text(kComparerName).Type(Primitive::Int32);
    if (withPairs) b.Text(std::string(pairName) + "[]");
    return b;
}

// Indexed by withPairs: entry 0 describes three members, entry 1 four.
const std::string kStringDictionaryMetadata[2] = {DictionaryMetadata(kStringDictionaryName, kStringPairName, false),
                                                  DictionaryMetadata(kStringDictionaryName, kStringPairName, true)};
const std::string kIntDictionaryMetadata[2] = {DictionaryMetadata(kIntDictionaryName, kIntPairName, false),
                                               DictionaryMetadata(kIntDictionaryName, kIntPairName, true)};

// Three type codes but only two details follow, because a string array needs none.
const std::string kStringListMetadata = Block()
                                            .Text(kStringListName)
                                            .Names({"_items", "_size", "_version"})
                                            .Type(BinaryType::StringArray)
                                            .Type(BinaryType::Primitive)
                                            .Type(BinaryType::Primitive)
                                            .Type(Primitive::Int32)
                                            .Type(Primitive::Int32);

const std::string kComparerMetadata = Block().Text(kComparerName).Int32(0);

// String members need no detail either, so this block ends at its type codes, while the int pair's
// goes on to name Int32 for its value.
const std::string kStringPairMetadata =
    Block().Text(kStringPairName).Names({"key", "value"}).Type(BinaryType::String).Type(BinaryType::String);
const std::string kIntPairMetadata = Block()
                                         .Text(kIntPairName)
                                         .Names({"key", "value"})
                                         .Type(BinaryType::String)
                                         .Type(BinaryType::Primitive)
                                         .Type(Primitive::Int32);

// A pair array: one-dimensional, of the pair struct.
const std::string kPairArrayShape = Block().Byte(static_cast<std::uint8_t>(nrbf::ArrayShape::Single)).Int32(1);
// Kept apart from kPairArrayShape because the array's length, which varies, is written between the
// two.
std::string PairArrayElementType(std::string_view pairName) {
    return Block().Type(BinaryType::SystemClass).Text(pairName);
}
const std::string kStringPairElementType = PairArrayElementType(kStringPairName);
const std::string kIntPairElementType = PairArrayElementType(kIntPairName);

// One object stands for .NET's EqualityComparer<string>.Default, which every dictionary shares.
const char kComparer = 0;

}  // namespace

// The span refers to static storage and stays valid after the call. The first call fixes the
// contents, so it must come after this file's constant strings have been initialised.
std::span<const std::string_view> NrbfWriter::ClassMetadata() {
    static const ClassBlocks& c = Classes();
    static const std::string_view blocks[] = {c.saveData,         c.stringDictionary[0], c.stringDictionary[1],
                                              c.intDictionary[0], c.intDictionary[1],    c.stringList,
                                              c.comparer,         c.stringPair,          c.intPair};
    return blocks;
}

const NrbfWriter::ClassBlocks& NrbfWriter::Classes() {
    // Values are matched to the fields of ClassBlocks by position. In both dictionary pairs the
    // block without KeyValuePairs comes first.
    static const ClassBlocks blocks{kSaveDataMetadata,
                                    {kStringDictionaryMetadata[0], kStringDictionaryMetadata[1]},
                                    {kIntDictionaryMetadata[0], kIntDictionaryMetadata[1]},
                                    kStringListMetadata,
                                    kComparerMetadata,
                                    kStringPairMetadata,
                                    kIntPairMetadata};
    return blocks;
}

std::string NrbfWriter::Write(const SaveRecord& record, std::string_view libraryName) {
    NrbfWriter writer(libraryName);
    writer.WriteRoot(record);
    // Objects in the order they were first referred to; writing one may queue more.
    for (std::size_t i = 0; i < writer.queued_; ++i) {
        // Taken as a copy, so the item doesn't depend on queue_ while WriteQueued adds entries to
        // it.
        const Queued item = writer.queue_[i];
        writer.WriteQueued(item);
    }
    writer.Byte(static_cast<std::uint8_t>(Record::MessageEnd));
    // out_ is kept larger than its contents while writing; used_ marks the real end, and the spare
    // bytes must go before the string is handed out.
    writer.out_.resize(writer.used_);
    // A member of a local object isn't moved by a plain return, so without std::move the whole
    // stream would be copied.
    return std::move(writer.out_);
}

NrbfWriter::NrbfWriter(std::string_view libraryName) {
    // Room for a typical save, the strings of one with room to spare; both grow when needed.
    out_.resize(6144);
    // The number of slots must be a power of two, since probing wraps around with a mask of slots
    // minus one.
    strings_ = EmptyStrings(stringSlots_);
    const std::int32_t rootId = ++counter_;
    Byte(static_cast<std::uint8_t>(Record::SerializedStreamHeader));
    Int32(rootId);
    Int32(-1);  // header id
    Int32(1);   // major version
    Int32(0);   // minor version
    Byte(static_cast<std::uint8_t>(Record::BinaryLibrary));
    Int32(++counter_);
    Text(libraryName);
}

void NrbfWriter::WriteRoot(const SaveRecord& r) {
    // These must equal the first two ids the constructor takes from counter_, the root's before
    // the library's. Taking another id ahead of them would make the header and the root disagree.
    constexpr std::int32_t kRootId = 1;
    constexpr std::int32_t kLibraryId = 2;
    Byte(static_cast<std::uint8_t>(Record::ClassWithMembersAndTypes));
    Int32(kRootId);
    Raw(kSaveDataMetadata);
    // The library id follows the description because this record kind belongs to a library; the
    // system classes written elsewhere carry none.
    Int32(kLibraryId);
    Int32(r.curBike);
    Float(r.m);
    Float(r.mCheck);
    Int32(r.cristal);
    Int32(r.lastDailyReward);
    Int32(r.level);
    // Only a reference or a null goes out here. With four different collections the ids are 3 to
    // 6, and their contents follow the root in that order.
    WriteCollectionMember(r.dicBikes.get(), Kind::StringTable);
    WriteCollectionMember(r.dicLevels.get(), Kind::StringTable);
    WriteCollectionMember(r.dicAchiev.get(), Kind::IntTable);
    WriteCollectionMember(r.listCodes.get(), Kind::CodeList);
    for (std::int32_t value : {r.allFalls, r.allRaceFinishes, r.allBikesUnlocked, r.allCloseOvertakes}) Int32(value);
    for (float value :
         {r.allMoneyEarned, r.allMoneySpent, r.allDistance, r.allTimeRacing, r.allWheelingPoints, r.allTopSpeed})
        Float(value);
}

// The pointer is untyped, so kind alone decides the cast and must match what was queued. The two
// pair kinds carry the dictionary itself and Items the list itself, not a separate array object.
void NrbfWriter::WriteQueued(const Queued& item) {
    switch (item.kind) {
        case Kind::StringTable:
            return WriteDictionary(*static_cast<const StringDictionary*>(item.object), item.id, Kind::StringPairs);
        case Kind::IntTable:
            return WriteDictionary(*static_cast<const IntDictionary*>(item.object), item.id, Kind::IntPairs);
        case Kind::CodeList: return WriteList(*static_cast<const StringList*>(item.object), item.id);
        case Kind::Comparer: return WriteComparer(item.id);
        case Kind::StringPairs: return WritePairs(*static_cast<const StringDictionary*>(item.object), item.id);
        case Kind::IntPairs: return WritePairs(*static_cast<const IntDictionary*>(item.object), item.id);
        case Kind::Items: return WriteItems(*static_cast<const StringList*>(item.object), item.id);
    }
}

template <class V>
void NrbfWriter::WriteDictionary(const OrderedDictionary<V>& dictionary, std::int32_t id, Kind pairsKind) {
    // Buckets decide, not entries: an emptied dictionary that still has buckets gets a pair array
    // of length zero.
    const bool withPairs = dictionary.bucketCount() > 0;
    const bool strings = pairsKind == Kind::StringPairs;
    const std::string_view className = strings ? kStringDictionaryName : kIntDictionaryName;
    const std::string& metadata = (strings ? kStringDictionaryMetadata : kIntDictionaryMetadata)[withPairs];
    WriteClassHeader(Record::SystemClassWithMembersAndTypes, id, className, withPairs ? 4 : 3, metadata);
    Int32(dictionary.version());
    // All dictionaries pass the same address, so one comparer is queued. If the collections hold
    // ids 3 to 6 and have buckets, the first dictionary gives the comparer 7 and its pairs 8; the
    // second uses up 9 on the lookup, refers to 7 again, and gives its pairs 10.
    const std::int32_t comparerId = LookUpObject(&kComparer, Kind::Comparer);
    Byte(static_cast<std::uint8_t>(Record::MemberReference));
    Int32(comparerId);
    Int32(dictionary.bucketCount());
    if (!withPairs) return;
    Byte(static_cast<std::uint8_t>(Record::MemberReference));
    // NewObject is needed because the pair array is queued under the dictionary's own address;
    // LookUpObject would find the dictionary and return its id.
    Int32(NewObject(&dictionary, pairsKind));
}

void NrbfWriter::WriteList(const StringList& list, std::int32_t id) {
    WriteClassHeader(Record::SystemClassWithMembersAndTypes, id, kStringListName, 3, kStringListMetadata);
    Byte(static_cast<std::uint8_t>(Record::MemberReference));
    Int32(NewObject(&list, Kind::Items));
    // The number of elements, which may be less than the length of the array: WriteItems uses the
    // capacity for that.
    Int32(static_cast<std::int32_t>(list.size()));
    Int32(list.version());
}

void NrbfWriter::WriteComparer(std::int32_t id) {
    WriteClassHeader(Record::SystemClassWithMembersAndTypes, id, kComparerName, 0, kComparerMetadata);
}

template <class V>
void NrbfWriter::WritePairs(const OrderedDictionary<V>& dictionary, std::int32_t id) {
    // Chosen from the value type at compile time, so it must agree with the kind under which
    // WriteQueued was told to call this.
    constexpr bool strings = std::is_same_v<V, NullableString>;
    Byte(static_cast<std::uint8_t>(Record::BinaryArray));
    Int32(id);
    Raw(kPairArrayShape);
    // The number of entries, not of buckets; exactly this many pairs must follow.
    Int32(static_cast<std::int32_t>(dictionary.size()));
    Raw(strings ? kStringPairElementType : kIntPairElementType);
    std::int32_t borrowed = 0;   // the pair class's metadata, once a pair has it
    SharedString recentValue{};  // values repeat: most are the one before ("0" after "0")
    for (const auto& [key, value] : dictionary) {
        // Each pair is a struct written in place, under an id of its own.
        const std::int32_t pairId = NewStruct();
        // Struct ids are negative, so the test is for nonzero rather than positive. The first pair
        // of a class in the stream is written in full; a later dictionary of that class borrows
        // from its first pair on.
        if (borrowed != 0) WriteClassWithId(pairId, borrowed);
        else
            borrowed = WriteClassHeader(Record::SystemClassWithMembersAndTypes, pairId,
                                        strings ? kStringPairName : kIntPairName, 2,
                                        strings ? kStringPairMetadata : kIntPairMetadata);
        // The key doesn't use recentValue. In ("a", "0"), ("b", "0") the key "b" replaces the
        // previous text, yet the second "0" is still recognised without a hash lookup.
        WriteText(key);
        if constexpr (strings) WriteStringValue(value, &recentValue);
        else Int32(value);
    }
}

void NrbfWriter::WriteItems(const StringList& list, std::int32_t id) {
    Byte(static_cast<std::uint8_t>(Record::ArraySingleString));
    Int32(id);
    // The array is as long as the list's capacity, so the unused places must be filled with nulls
    // at the end.
    Int32(list.capacity());
    std::int64_t nulls = 0;
    for (const NullableString& item : list) {
        if (!item) {
            ++nulls;
            continue;
        }
        // The pending run must go out before the string, or the string would land at too low an
        // index.
        WriteNulls(nulls);
        nulls = 0;
        WriteStringValue(item);
    }
    // Nulls at the end of the list and its unused capacity form one run. For "A", null with
    // capacity 4 that is 1 + 4 - 2 = 3 nulls. A result of zero writes nothing.
    WriteNulls(nulls + list.capacity() - static_cast<std::int64_t>(list.size()));
}

std::int32_t NrbfWriter::LookUpObject(const void* object, Kind kind) {
    // WriteText leaves previousObject_ as it was, so the flag is needed to tell whether an object
    // really came last. An immediate repeat, such as two members sharing one dictionary, takes no
    // new number.
    if (!previousIsText_ && object == previousObject_) return previousId_;
    // The number is used up even when the object proves to be known, which leaves gaps in the ids.
    // Moving this below the search would change later ids.
    ++counter_;
    previousObject_ = object;
    previousIsText_ = false;
    for (std::size_t i = 0; i < objectCount_; ++i) {
        if (objects_[i].first == object) return previousId_ = objects_[i].second;
    }
    // The four collections and the comparer make at most five entries here, and with one array for
    // each collection at most nine in queue_. A new collection member raises both counts.
    objects_[objectCount_++] = {object, counter_};
    queue_[queued_++] = {kind, object, counter_};
    return previousId_ = counter_;
}

// Gives a new id without searching or recording the address in objects_, for arrays that are
// referred to once.
std::int32_t NrbfWriter::NewObject(const void* object, Kind kind) {
    ++counter_;
    previousObject_ = nullptr;  // never met again
    previousIsText_ = false;
    queue_[queued_++] = {kind, object, counter_};
    return previousId_ = counter_;
}

// Structs share the counter but take its negative: after 12 comes -13. Nothing is queued, because
// the caller writes the struct in place at once.
std::int32_t NrbfWriter::NewStruct() {
    ++counter_;
    previousObject_ = nullptr;
    previousIsText_ = false;
    return previousId_ = -counter_;
}

void NrbfWriter::WriteCollectionMember(const void* collection, Kind kind) {
    if (!collection) return Byte(static_cast<std::uint8_t>(Record::ObjectNull));
    Byte(static_cast<std::uint8_t>(Record::MemberReference));
    Int32(LookUpObject(collection, kind));
}

// A string is written where it is first met; later occurrences refer to it. Equal strings count
// as one object, as the game's literals are.
void NrbfWriter::WriteStringValue(const NullableString& value, SharedString* recent) {
    // A null takes no number and leaves the previous text alone, so in "0", null, "0" the last one
    // is still an immediate repeat.
    if (!value) return Byte(static_cast<std::uint8_t>(Record::ObjectNull));
    WriteText(*value, recent);
}

void NrbfWriter::WriteText(std::string_view text, SharedString* recent) {
    // An immediate repeat returns before the counter moves: in a pair ("5", "5") the value refers
    // to the key's id and uses no number.
    if (previousIsText_ && text == previousText_) return WriteReference(previousId_);
    // Must come before KnownString, which records a new text under the current counter_. A text
    // found further back uses up this number without being given it.
    ++counter_;
    previousIsText_ = true;
    previousText_ = text;
    // An id of zero means that no value has been seen yet, so the text pointer isn't looked at.
    const bool asRecent = recent && recent->id != 0 && std::string_view(recent->text, recent->size) == text;
    const std::int32_t known = asRecent ? recent->id : KnownString(text);
    previousId_ = known != 0 ? known : counter_;
    // The hash is left at zero because this shortcut compares only the text. The id kept is that
    // of the first occurrence, whichever way it was found.
    if (recent) *recent = {text.data(), text.size(), 0, previousId_};
    if (known != 0) return WriteReference(known);
    // The record in one piece: its kind, its id, then the string.
    char* at = Room(5);
    // Both writes through at must come before Text, which may enlarge out_ and move its bytes.
    at[0] = static_cast<char>(Record::BinaryObjectString);
    StoreInt32(at + 1, counter_);
    Text(text);
}

// Returns the id of an equal string met earlier, or records this one under counter_ and returns 0,
// which is free to mean "new" because it is never a string's id.
inline std::int32_t NrbfWriter::KnownString(std::string_view text) {
    const std::uint64_t fullHash = detail::HashKey(text);
    const auto hash = static_cast<std::uint32_t>(fullHash >> 32);  // the bits that pick the slot
    const std::size_t mask = stringSlots_ - 1;
    std::size_t i = detail::HomeSlot(fullHash, stringSlots_);
    // Probes one slot at a time until a match or a free slot. The table is never more than half
    // full on entry, so a free slot always ends the search.
    for (; strings_[i].id != 0; i = (i + 1) & mask) {
        const SharedString& s = strings_[i];
        // The hash and size rule out most strings cheaply; only the byte comparison proves
        // equality, so a hash collision can't merge two texts.
        if (s.hash == hash && s.size == text.size() && std::memcmp(s.text, text.data(), text.size()) == 0) return s.id;
    }
    strings_[i] = {text.data(), text.size(), hash, counter_};
    // Grows once more than half the slots are taken: with 8 slots, at the fifth string.
    if (++stringCount_ * 2 > stringSlots_) GrowStrings();
    return 0;
}

void NrbfWriter::GrowStrings() {
    // The new table is sized from the old stringSlots_, so this must come before the next line
    // doubles it.
    std::unique_ptr<SharedString[]> old = std::exchange(strings_, EmptyStrings(stringSlots_ * 2));
    const std::size_t oldSlots = std::exchange(stringSlots_, stringSlots_ * 2);
    const std::size_t mask = stringSlots_ - 1;
    for (std::size_t i = 0; i < oldSlots; ++i) {
        const SharedString& s = old[i];
        if (s.id == 0) continue;
        // Only the upper half of the hash was kept, so it is shifted back into place with zeros
        // below. HomeSlot must depend on that half alone, or KnownString would later start its
        // search elsewhere and miss the string.
        std::size_t j = detail::HomeSlot(std::uint64_t{s.hash} << 32, stringSlots_);
        while (strings_[j].id != 0) j = (j + 1) & mask;
        // No comparison is needed, since the strings in the old table all differ. Ids move along
        // unchanged, so references already written still hold.
        strings_[j] = s;
    }
}

// A table of free slots: a slot's id alone says whether it is free.
std::unique_ptr<NrbfWriter::SharedString[]> NrbfWriter::EmptyStrings(std::size_t slots) {
    // The array isn't cleared as a whole; the other fields of a slot have no meaning until its id
    // is nonzero.
    std::unique_ptr<SharedString[]> table(new SharedString[slots]);
    for (std::size_t i = 0; i < slots; ++i) table[i].id = 0;
    return table;
}

void NrbfWriter::WriteReference(std::int32_t id) {
    char* at = Room(5);
    at[0] = static_cast<char>(Record::MemberReference);
    StoreInt32(at + 1, id);
}

// A run of nulls is one record: 0A for one, 0D with a count byte up to 255, 0E beyond.
void NrbfWriter::WriteNulls(std::int64_t count) {
    // Lets WriteItems call this before each string without checking whether any nulls are waiting.
    if (count <= 0) return;
    if (count == 1) return Byte(static_cast<std::uint8_t>(Record::ObjectNull));
    if (count <= 255) {
        Byte(static_cast<std::uint8_t>(Record::ObjectNullMultiple256));
        return Byte(static_cast<std::uint8_t>(count));
    }
    // A run of 300 becomes 0E 2C 01 00 00, while 255 still fits the short form as 0D FF.
    Byte(static_cast<std::uint8_t>(Record::ObjectNullMultiple));
    Int32(static_cast<std::int32_t>(count));
}

// Returns an id whose description later objects may borrow, or 0 if this one isn't remembered.
// Only the first description of a class is kept, and it is borrowed only if the member count
// agrees. If the first string dictionary has four members, one with three is written in full each
// time, and a later one with four borrows again.
std::int32_t NrbfWriter::WriteClassHeader(Record kind, std::int32_t id, std::string_view className,
                                          std::int32_t memberCount, std::string_view metadata) {
    const Metadata* first = nullptr;
    for (std::size_t i = 0; i < classCount_ && !first; ++i) {
        if (SameConstant(metadata_[i].className, className)) first = &metadata_[i];
    }
    if (first && first->memberCount == memberCount) {
        WriteClassWithId(id, first->id);
        return first->id;
    }
    if (!first) metadata_[classCount_++] = {className, memberCount, id};
    // Room is asked for once for the whole record, so at stays valid through all three writes.
    char* at = Room(5 + metadata.size());
    at[0] = static_cast<char>(kind);
    StoreInt32(at + 1, id);
    std::memcpy(at + 5, metadata.data(), metadata.size());
    return first ? 0 : id;
}

void NrbfWriter::WriteClassWithId(std::int32_t id, std::int32_t metadataId) {
    char* at = Room(9);
    at[0] = static_cast<char>(Record::ClassWithId);
    StoreInt32(at + 1, id);
    StoreInt32(at + 5, metadataId);
}

void NrbfWriter::Int32(std::int32_t value) { StoreInt32(Room(4), value); }

void NrbfWriter::Float(float value) {
    std::uint32_t bits;
    // Copies the bits unchanged, so NaNs and negative zero survive; 1.0 is written as 00 00 80 3F.
    std::memcpy(&bits, &value, sizeof bits);
    Int32(static_cast<std::int32_t>(bits));
}

// The length goes straight to the output, in room for the longest one, the string after it.
void NrbfWriter::Text(std::string_view text) {
    char* at = Room(kMaxLengthPrefix + text.size());
    const std::size_t n = WriteLengthPrefix(text.size(), at);
    std::memcpy(at + n, text.data(), text.size());
    // Gives back what the length didn't need. For "abc", 8 bytes are reserved and the length takes
    // one, so used_ steps back 4 and the next write overwrites the slack.
    used_ -= kMaxLengthPrefix - n;
}

void NrbfWriter::Raw(std::string_view bytes) { std::memcpy(Room(bytes.size()), bytes.data(), bytes.size()); }

// Doubling keeps repeated growth cheap, and the other term covers a single piece larger than that.
// Resizing may move the bytes, so a pointer from Room must not be used after the next call to it.
void NrbfWriter::Grow(std::size_t more) { out_.resize(std::max(out_.size() * 2, used_ + more)); }

std::string SerializeSaveRecord(const SaveRecord& record, std::string_view libraryName) {
    return NrbfWriter::Write(record, libraryName);
}

}  // namespace engine
