// The reader on streams that another writer may legitimately produce, and on damaged and hostile
// ones: the first load the same record, the others are refused with what is wrong and where.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "save/SaveTestSupport.h"

namespace {

using engine::DeserializeSaveRecord;
using engine::SaveFormatError;

// Serialized anew at each call, so a test may cut or change its copy without touching another
// test's.
std::string Typical() { return engine::SerializeSaveRecord(savetest::TypicalRecord(), savetest::kPeerLibrary); }

// Changes one occurrence, the first or, with last set, the last; the two patterns may differ in
// length, which shifts all later bytes. A missing pattern fails the test but hands the bytes back
// unchanged, since string::replace at npos would throw out_of_range.
std::string Replace(std::string bytes, std::string_view from, std::string_view to, bool last = false) {
    const std::size_t at = last ? bytes.rfind(from) : bytes.find(from);
    EXPECT_NE(at, std::string::npos) << "pattern not found";
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

// Builds streams byte by byte.
class Bytes {
public:
    // Keeps the low eight bits of v, so values above 127 may be passed as plain ints.
    Bytes& U8(int v) {
        s_.push_back(static_cast<char>(v));
        return *this;
    }
    // Lowest byte first, as the format stores integers: 7 becomes 07 00 00 00 and -1 becomes FF FF
    // FF FF.
    Bytes& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // Writes the float's bit pattern, not its rounded value: 5.0f is 0x40A00000 and goes out as 00
    // 00 A0 40.
    Bytes& F32(float v) { return I32(std::bit_cast<std::int32_t>(v)); }
    // The format's length prefix uses seven bits per byte and the eighth to say that more follow,
    // so this single byte is right up to 127. The longest name used here, the pair's, has 94.
    Bytes& Str(std::string_view text) {
        U8(static_cast<int>(text.size()));  // short strings only
        s_.append(text);
        return *this;
    }
    // Adds no length prefix, which lets a test write a malformed one itself.
    Bytes& Raw(std::string_view raw) {
        s_.append(raw);
        return *this;
    }
    // Seventeen bytes: the record type, then root id 1, header id -1 and version 1.0. The first
    // record after it is therefore at offset 17, and the object with id 1 is the root wherever it
    // stands.
    Bytes& Header() { return U8(0x00).I32(1).I32(-1).I32(1).I32(0); }
    const std::string& str() const { return s_; }

private:
    std::string s_;
};

// Returns a copy of its own, so the result may outlive the view it was cut from.
std::string Fragment(std::string_view bytes, std::size_t length) { return std::string(bytes.substr(0, length)); }

// One bad stream and its expected refusal; says need only occur somewhere within the message.
struct Refusal {
    const char* name;
    std::string bytes;
    const char* says;
    std::ptrdiff_t offset;  // -1: not checked
};

std::vector<Refusal> Refusals() {
    using namespace std::string_literals;
    // Most rows below damage one spot of this valid save, so the rest of the stream cannot be the
    // cause of the refusal.
    const std::string typical = Typical();
    Bytes deep;
    deep.Header();
    // Each 0x10 record is an array of one element, and the next record is that element, giving 100
    // levels. The stream stops there, so the depth has to be refused before the missing end is
    // noticed.
    for (int i = 0; i < 100; ++i) deep.U8(0x10).I32(100 + i).I32(1);
    // A literal with the s suffix keeps its zero bytes; a plain one ends at its first zero when
    // turned into a string_view. Offsets count from the start of the stream: in the row with two
    // billion members, 17 header bytes and a 7-byte library record put the class record at 24. The
    // overlong string's length FF FF FF FF 07 decodes to 2147483647, and 22 is where that length
    // starts.
    return {
        {"another format", "PK\x03\x04 a zip file"s, "not an MS-NRBF stream", 0},
        {"empty", "", "the file is empty", 0},
        {"no end marker", Fragment(typical, typical.size() - 1), "ends before its end marker",
         static_cast<std::ptrdiff_t>(typical.size() - 1)},
        {"unknown record", Replace(typical, "\x0B", "\x2A", true), "unknown record type 0x2A", -1},
        {"members without types",
         Replace(typical, "\x05\x01\x00\x00\x00\x08SaveData", "\x03\x01\x00\x00\x00\x08SaveData"),
         "without member types", 86},
        {"money of the wrong type", Replace(typical, "\x08\x0B\x0B\x08\x08\x08", "\x08\x08\x0B\x08\x08\x08"),
         "'SaveData' member 'm' is Int32, not Single", -1},
        {"another class", Replace(typical, "\x08SaveData", "\x08SaveDatb"), "'SaveDatb', not a SaveData record", 86},
        {"a reference to nothing", Replace(typical, "\x09\x03\x00\x00\x00"s, "\x09\x00\x00\x00\x70"s),
         "'dicBikes' refers to object 1879048192, which is not in the stream", 1210},
        {"a list where a dictionary belongs", Replace(typical, "\x09\x06\x00\x00\x00"s, "\x09\x04\x00\x00\x00"s),
         "not a List<string>", -1},
        {"the same key twice", Replace(typical, "bike2_unlocked", "bike1_unlocked"),
         "the key 'bike1_unlocked' occurs twice", -1},
        {"a negative HashSize",
         Replace(typical, "\x09\x07\x00\x00\x00\x59\x00\x00\x00"s, "\x09\x07\x00\x00\x00\xFF\xFF\xFF\xFF"s),
         "negative HashSize", -1},
        {"more items than the array holds",
         Replace(typical, "\x09\x0A\x00\x00\x00\x03\x00\x00\x00"s, "\x09\x0A\x00\x00\x00\x05\x00\x00\x00"s),
         "claims 5 items in an array of 4", -1},
        {"a null run past the array", Replace(typical, "\x0A\x0B", "\x0E\xFF\xFF\xFF\x7F\x0B", true),
         "runs past the end of the array", -1},
        {"two billion members",
         Bytes().Header().U8(0x0C).I32(2).Str("x").U8(0x05).I32(1).Str("SaveData").I32(0x7FFFFFFF).str(),
         "claims 2147483647 members", 24},
        {"a string longer than the file", Bytes().Header().U8(0x06).I32(1).Raw("\xFF\xFF\xFF\xFF\x07"s).str(),
         "runs past the end of the stream", 22},
        {"nesting without end", deep.str(), "nested deeper than 64 levels", -1},
    };
}

TEST(SaveReader, RefusesDamagedAndForeignStreamsNamingWhatAndWhere) {
    // A failed row is recorded and the loop goes on, so one run reports them all. An exception of
    // another type is not caught here and fails the test.
    for (const Refusal& r : Refusals()) {
        try {
            DeserializeSaveRecord(r.bytes);
            ADD_FAILURE() << r.name << ": accepted";
        } catch (const SaveFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(r.says), std::string::npos) << r.name << ": " << e.what();
            // Without this guard -1 would be cast to a huge size_t and compared.
            if (r.offset >= 0) {
                EXPECT_EQ(e.offset(), static_cast<std::size_t>(r.offset)) << r.name << ": " << e.what();
            }
        }
    }
}

// Every cut and every flipped byte of a real save is either read or refused; nothing crashes.
TEST(SaveReader, EveryTruncationIsRefusedAndNoFlippedByteCrashes) {
    const std::string typical = Typical();
    // Stops one short of the full size: the last byte is the end marker, so every shorter prefix
    // lacks it and must be refused, the empty one included.
    for (std::size_t length = 0; length < typical.size(); ++length)
        EXPECT_THROW(DeserializeSaveRecord(std::string_view(typical).substr(0, length)), SaveFormatError) << length;
    std::string flipped = typical;
    for (std::size_t i = 0; i < flipped.size(); ++i) {
        // Inverts all eight bits, so the byte is sure to change: 0x0B becomes 0xF4.
        flipped[i] = static_cast<char>(~flipped[i]);
        try {
            DeserializeSaveRecord(flipped);
        } catch (const SaveFormatError&) {
        }
        // Restored before the next turn, so exactly one byte is wrong at a time.
        flipped[i] = typical[i];
    }
}

// A stream no .NET writer of ours produced, but a valid one: library "gamelib", members in
// reverse order, the list record before the root and referred back to, the unlock table inline,
// each pair with full metadata and a positive id, repeated strings, a null comparer, the items
// as a BinaryArray of strings, short mscorlib names, and bytes after the end marker.
TEST(SaveReader, ReadsAnyValidLayoutOfTheRecord) {
    const std::string list = "System.Collections.Generic.List`1[[System.String, mscorlib]]";
    const std::string dictionary =
        "System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.String, mscorlib]]";
    const std::string pair =
        "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib],[System.String, mscorlib]]";
    Bytes b;
    // Library id 5 is what the root class names after its member types.
    b.Header().U8(0x0C).I32(5).Str("gamelib");
    // Three type bytes (primitive, string array, primitive), then extra type information for the
    // primitives alone: 8, Int32, twice.
    b.U8(0x04).I32(20).Str(list).I32(3).Str("_size").Str("_items").Str("_version").U8(0).U8(6).U8(0).U8(8).U8(8);
    // Values in the order of the names: _size 2, _items a reference to object 21, which only
    // follows later, and _version 7.
    b.I32(2).U8(0x09).I32(21).I32(7);
    // A one-dimensional array of three strings. The third is null and lies beyond _size, so it
    // counts as capacity, not as an item.
    b.U8(0x07).I32(21).U8(0).I32(1).I32(3).U8(1);
    b.U8(0x06).I32(30).Str("5163").U8(0x06).I32(31).Str("5163").U8(0x0A);

    struct M {
        const char* name;
        char kind;  // i int, f float, d dictionary, n dictionary of ints, l list
    };
    // Listed forwards; the four loops below all run backwards and must agree, because the format
    // matches names, types and values by position alone.
    const M members[] = {{"curBike", 'i'},
                         {"m", 'f'},
                         {"mCheck", 'f'},
                         {"cristal", 'i'},
                         {"lastDailyReward", 'i'},
                         {"level", 'i'},
                         {"dicBikes", 'd'},
                         {"dicLevels", 'd'},
                         {"dicAchiev", 'n'},
                         {"listCodes", 'l'},
                         {"allFalls", 'i'},
                         {"allRaceFinishes", 'i'},
                         {"allBikesUnlocked", 'i'},
                         {"allCloseOvertakes", 'i'},
                         {"allMoneyEarned", 'f'},
                         {"allMoneySpent", 'f'},
                         {"allDistance", 'f'},
                         {"allTimeRacing", 'f'},
                         {"allWheelingPoints", 'f'},
                         {"allTopSpeed", 'f'}};
    // Here 20 is the member count and must equal the table's length; elsewhere in this stream it
    // is the list's object id.
    b.U8(0x05).I32(1).Str("SaveData").I32(20);
    for (int i = 19; i >= 0; --i) b.Str(members[i].name);
    for (int i = 19; i >= 0; --i) b.U8(members[i].kind == 'i' || members[i].kind == 'f' ? 0 : 2);
    // Members of type 2, object, carry no extra type byte, so this run is shorter than the one
    // before it.
    for (int i = 19; i >= 0; --i) {
        if (members[i].kind == 'i') b.U8(8);
        if (members[i].kind == 'f') b.U8(11);
    }
    b.I32(5);
    // Primitive values are bare bytes without a record type; the list is a reference back to
    // object 20, and the two tables left over are null records.
    for (int i = 19; i >= 0; --i) {
        const std::string name = members[i].name;
        if (name == "curBike") b.I32(7);
        else if (name == "m") b.F32(1e9f);
        else if (name == "mCheck") b.F32(5);
        else if (name == "lastDailyReward") b.I32(20250101);
        else if (members[i].kind == 'i') b.I32(0);
        else if (members[i].kind == 'f') b.F32(0);
        else if (name == "listCodes") b.U8(0x09).I32(20);
        else if (name == "dicBikes") {
            b.U8(0x04)
                .I32(40)
                .Str(dictionary)
                .I32(4)
                .Str("Version")
                .Str("Comparer")
                .Str("HashSize")
                .Str("KeyValuePairs");
            // Type 5 is an object array and, like type 2, has no extra byte; the two 8s belong to
            // Version and HashSize.
            b.U8(0).U8(2).U8(0).U8(5).U8(8).U8(8);
            b.I32(3).U8(0x0A).I32(3);
            b.U8(0x10).I32(41).I32(2);
            // bike2 comes first so that the check of at(0) shows stream order is kept, not sorted
            // order.
            for (const char* key : {"bike2_unlocked", "bike1_unlocked"}) {
                // key[4] is the digit after "bike"; it picks separate ids for each pair and its
                // strings, as ids must not repeat.
                b.U8(0x04).I32(key[4] == '2' ? 50 : 51).Str(pair).I32(2).Str("key").Str("value").U8(1).U8(1);
                b.U8(0x06).I32(key[4] == '2' ? 60 : 61).Str(key).U8(0x06).I32(key[4] == '2' ? 62 : 63).Str("1");
            }
        } else b.U8(0x0A);
    }
    b.U8(0x0B).Raw("junk after the end");

    const engine::SaveRecord r = DeserializeSaveRecord(b.str());
    EXPECT_EQ(r.curBike, 7);
    EXPECT_EQ(r.m, 1e9f);
    EXPECT_EQ(r.mCheck, 5);
    EXPECT_EQ(r.lastDailyReward, 20250101);
    ASSERT_TRUE(r.dicBikes);
    ASSERT_EQ(r.dicBikes->size(), 2u);
    EXPECT_EQ(r.dicBikes->at(0).first, "bike2_unlocked");
    EXPECT_EQ(*r.dicBikes->Find("bike1_unlocked"), "1");
    EXPECT_EQ(r.dicBikes->version(), 3);
    // A null record must stay a null table and not turn into an empty one.
    EXPECT_FALSE(r.dicLevels);
    EXPECT_FALSE(r.dicAchiev);
    ASSERT_TRUE(r.listCodes);
    EXPECT_EQ(std::vector<engine::NullableString>(r.listCodes->begin(), r.listCodes->end()),
              (std::vector<engine::NullableString>{"5163", "5163"}));
    // The array's length, 3, and not the item count, 2.
    EXPECT_EQ(r.listCodes->capacity(), 3);
    EXPECT_EQ(r.listCodes->version(), 7);
}

}  // namespace
