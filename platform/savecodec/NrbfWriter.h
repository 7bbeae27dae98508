// Writes the save record as the MS-NRBF stream that .NET's binary formatter writes for it: the
// same records, object ids, metadata reuse, string sharing and null runs, so that the bytes match
// a .NET program's for the same record and library name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/savecodec/NrbfRecords.h"
#include "platform/savecodec/OrderedDictionary.h"

namespace engine {

class NrbfWriter {
public:
    static std::string Write(const SaveRecord& record, std::string_view libraryName);
    // Every class metadata block this writer emits after a class record's id: the name, the
    // member names, their types and type infos.
    static std::span<const std::string_view> ClassMetadata();
    // The same blocks by class.
    struct ClassBlocks {
        std::string_view saveData;
        std::string_view stringDictionary[2];  // never filled (no KeyValuePairs), filled
        std::string_view intDictionary[2];
        std::string_view stringList;
        std::string_view comparer;
        std::string_view stringPair;
        std::string_view intPair;
    };
    static const ClassBlocks& Classes();

private:
    // What a queued object is: a collection, the shared comparer, or an array a collection owns.
    enum class Kind : std::uint8_t { StringTable, IntTable, CodeList, Comparer, StringPairs, IntPairs, Items };
    struct Queued {
        Kind kind;
        const void* object;
        std::int32_t id;
    };
    // A string written so far; id 0 marks a free slot of the table.
    struct SharedString {
        const char* text;
        std::size_t size;
        std::uint32_t hash;  // the high half of its HashKey
        std::int32_t id;
    };
    // The first record of each class name keeps its metadata, for later records to refer to.
    struct Metadata {
        std::string_view className;
        std::int32_t memberCount;
        std::int32_t id;
    };

    explicit NrbfWriter(std::string_view libraryName);
    void WriteRoot(const SaveRecord& record);
    void WriteQueued(const Queued& item);
    template <class V>
    void WriteDictionary(const OrderedDictionary<V>& dictionary, std::int32_t id, Kind pairsKind);
    void WriteList(const StringList& list, std::int32_t id);
    void WriteComparer(std::int32_t id);
    template <class V>
    void WritePairs(const OrderedDictionary<V>& dictionary, std::int32_t id);
    void WriteItems(const StringList& list, std::int32_t id);

    // Object ids, as .NET hands them out: one counter; a value that is the same as the one just
    // looked up takes its id without moving the counter.
    std::int32_t LookUpObject(const void* object, Kind kind);
    std::int32_t NewObject(const void* object, Kind kind);
    std::int32_t NewStruct();
    void WriteCollectionMember(const void* collection, Kind kind);
    // `recent`, where given, keeps the last string of the kind written, found again without the table.
    void WriteStringValue(const NullableString& value, SharedString* recent = nullptr);
    void WriteText(std::string_view text, SharedString* recent = nullptr);
    // The id of the string written before that equals this one; 0 for none, and this one is
    // known from now on under the counter's id.
    std::int32_t KnownString(std::string_view text);
    void GrowStrings();
    static std::unique_ptr<SharedString[]> EmptyStrings(std::size_t slots);
    void WriteReference(std::int32_t id);
    void WriteNulls(std::int64_t count);
    // A reference to the metadata of the first record of this class name when its member list
    // matches (for our classes: the same member count), full metadata otherwise. Gives the id a
    // later record of the class with as many members borrows the metadata of.
    std::int32_t WriteClassHeader(nrbf::Record kind, std::int32_t id, std::string_view className,
                                  std::int32_t memberCount, std::string_view metadata);
    void WriteClassWithId(std::int32_t id, std::int32_t metadataId);

    void Byte(std::uint8_t value) { *Room(1) = static_cast<char>(value); }
    void Int32(std::int32_t value);
    void Float(float value);
    void Raw(std::string_view bytes);
    void Text(std::string_view text);  // a length-prefixed string
    // The next `count` bytes of the output, to be written: one check, not one per byte.
    char* Room(std::size_t count) {
        if (out_.size() - used_ < count) Grow(count);
        char* at = out_.data() + used_;
        used_ += count;
        return at;
    }
    void Grow(std::size_t more);

    std::string out_;  // the stream, then spare room: the first used_ bytes are written
    std::size_t used_ = 0;
    std::int32_t counter_ = 0;
    // The value looked up last: an object, a string (by value) or nothing that can repeat.
    const void* previousObject_ = nullptr;
    std::string_view previousText_;
    bool previousIsText_ = false;
    std::int32_t previousId_ = 0;
    std::unique_ptr<SharedString[]> strings_;  // open addressing
    std::size_t stringSlots_ = 128;
    std::size_t stringCount_ = 0;
    // The record's shape bounds these, so they need no allocation: the four collections and the
    // comparer are looked up; they, a pair array for each dictionary and the list's items are
    // queued; six class names have metadata of their own.
    std::array<std::pair<const void*, std::int32_t>, 5> objects_;
    std::size_t objectCount_ = 0;
    std::array<Queued, 9> queue_;
    std::size_t queued_ = 0;
    std::array<Metadata, 6> metadata_;
    std::size_t classCount_ = 0;
};

}  // namespace engine
