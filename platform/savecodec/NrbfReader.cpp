/*
 * Turns a serialized save into a SaveRecord. Read tries UsualLayoutReader first; when that gives
 * nothing, ReadAnyLayout parses the bytes into a Graph and ReadSaveData walks it from the root
 * object. Each step down goes through Target, ClassAt, ArrayAt or TextAt, which resolve a value to
 * an object and check its kind, while Fields finds a class's members by name. Texts stay views
 * into the input until they are copied into the record, so the input and the graph must both live
 * until the record is built. A mismatch ends the reading with a SaveFormatError that carries a
 * stream offset.
 */
#include "platform/savecodec/NrbfReader.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/savecodec/NrbfWriter.h"
#include "platform/savecodec/UsualLayoutReader.h"

namespace engine {

namespace {

using nrbf::BinaryType;
using nrbf::Object;
using nrbf::Primitive;
using nrbf::Value;

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '\'').append(text).append(1, '\'');
    return quoted;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// "Base[[A, assembly],[B, assembly]]" (or "Base[A,B]") with the given argument types; the
// assemblies may be spelled any way (mscorlib in full or short, another core library).
bool IsGenericSpelledAnyWay(std::string_view name, std::string_view base,
                            std::initializer_list<std::string_view> arguments) {
    // substr clamps to the name's length, so a name shorter than the base compares unequal instead
    // of throwing.
    if (name.substr(0, base.size()) != base) return false;
    name.remove_prefix(base.size());
    // The size test comes first because front and back are undefined on an empty view. It also
    // keeps the size - 2 below from wrapping around.
    if (name.size() < 2 || name.front() != '[' || name.back() != ']') return false;
    name = name.substr(1, name.size() - 2);
    // For "[System.String, mscorlib],[System.Int32, mscorlib]", as left by the line above, the
    // first pass takes "System.String" and leaves ",[System.Int32, mscorlib]". The comma is then
    // dropped and the second pass takes "System.Int32", leaving nothing.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool qualified = !name.empty() && name.front() == '[';
        std::string_view argument;
        if (qualified) {
            // The first ']' ends the argument. That is enough for the arguments asked for here,
            // String and Int32, whose names have no brackets of their own.
            const std::size_t close = name.find(']');
            if (close == std::string_view::npos) return false;
            argument = name.substr(1, close - 1);
            // Cuts off the assembly. Without a comma find gives npos and the whole argument is
            // kept, so "[System.String]" matches too.
            argument = argument.substr(0, argument.find(','));
            name.remove_prefix(close + 1);
        } else {
            const std::size_t comma = name.find(',');
            argument = name.substr(0, comma);
            // The comma itself is left in place, so that both spellings reach the separator check
            // below in the same state.
            name.remove_prefix(comma == std::string_view::npos ? name.size() : comma);
        }
        if (Trim(argument) != arguments.begin()[i]) return false;
        if (i + 1 < arguments.size()) {
            if (name.empty() || name.front() != ',') return false;
            name.remove_prefix(1);
        }
    }
    // Anything left over means more arguments than were asked for, so it is another type.
    return name.empty();
}

// Used for error messages only. Values without a case of their own, such as Primitive::Null, get
// the general wording.
const char* PrimitiveName(Primitive type) {
    switch (type) {
        case Primitive::Boolean: return "Boolean";
        case Primitive::Byte: return "Byte";
        case Primitive::Char: return "Char";
        case Primitive::Decimal: return "Decimal";
        case Primitive::Double: return "Double";
        case Primitive::Int16: return "Int16";
        case Primitive::Int32: return "Int32";
        case Primitive::Int64: return "Int64";
        case Primitive::SByte: return "SByte";
        case Primitive::Single: return "Single";
        case Primitive::TimeSpan: return "TimeSpan";
        case Primitive::DateTime: return "DateTime";
        case Primitive::UInt16: return "UInt16";
        case Primitive::UInt32: return "UInt32";
        case Primitive::UInt64: return "UInt64";
        default: return "a primitive";
    }
}

// Words a value for an error message. A reference is given by its id alone, since there is no
// graph here to look its target up in.
std::string Describe(const Value& value) {
    switch (value.kind) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Primitive: return PrimitiveName(value.primitive);
        case Value::Kind::Reference: return "a reference to object " + std::to_string(value.id());
        case Value::Kind::Inline: return "an object";
    }
    // Reached only if kind holds none of the four enumerators.
    return "?";
}

// The name a .NET writer gives the type first, then any other spelling of it.
bool IsGeneric(std::string_view name, std::string_view usual, std::string_view base,
               std::initializer_list<std::string_view> arguments) {
    // The exact comparison settles the usual spelling without taking the name apart.
    return name == usual || IsGenericSpelledAnyWay(name, base, arguments);
}

// Generic names without their argument list, as IsGenericSpelledAnyWay expects its base: the
// number after the backtick is the count of type arguments. kString and kInt32 are compared with
// an argument once its assembly is cut off.
constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kKeyValuePair = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view kList = "System.Collections.Generic.List`1";
constexpr std::string_view kString = "System.String";
constexpr std::string_view kInt32 = "System.Int32";

[[noreturn]] void Fail(const std::string& what, std::size_t offset) { throw SaveFormatError(what, offset); }

}  // namespace

// Every entry passes through these two; their failures are made out of line.
inline const Object& NrbfReader::Target(const Value& reference, std::string_view what) const {
    // An inline value's bits are a position in graph_.objects, not an id, so it needs no lookup.
    // The kind is tested before id() is used: otherwise an Int32 of 5 would be taken for a
    // reference to object 5.
    if (reference.kind == Value::Kind::Inline) return graph_.objects[reference.bits];
    const Object* object = reference.kind == Value::Kind::Reference ? graph_.Find(reference.id()) : nullptr;
    if (!object) FailNoTarget(reference, what);
    return *object;
}

// A null gives nullopt, which stays distinct from an empty string. Any other value must lead to a
// string object. The view returned points into the stream's bytes.
inline std::optional<std::string_view> NrbfReader::TextAt(const Value& value, std::string_view what) const {
    if (value.kind == Value::Kind::Null) return std::nullopt;
    const Object& object = Target(value, what);
    if (object.kind != Object::Kind::String) FailNotString(value, what);
    return object.text;
}

SaveRecord NrbfReader::Read(std::string_view bytes) {
    // An empty result means only that the quick reader did not take the stream, so the general
    // path starts again from the first byte. The move spares a copy of the whole record.
    if (std::optional<SaveRecord> usual = UsualLayoutReader::Read(bytes)) return std::move(*usual);
    return ReadAnyLayout(bytes);
}

SaveRecord NrbfReader::ReadAnyLayout(std::string_view bytes) {
    // The classes of our own writer's streams, and of .NET's, are read once, then recognized.
    static const std::vector<nrbf::FamiliarClass> familiar = [] {
        // Runs once, on the first call; if it throws, the next call tries again. The names in a
        // FamiliarClass point into the metadata bytes, so what NrbfWriter::ClassMetadata() refers
        // to must stay valid as long as this static does.
        std::vector<nrbf::FamiliarClass> classes;
        for (std::string_view metadata : NrbfWriter::ClassMetadata())
            classes.push_back(nrbf::Parser::Familiarize(metadata));
        return classes;
    }();
    const nrbf::Graph graph = nrbf::Parser::Parse(bytes, familiar);
    // The stream's size goes along as the upper limit for the item count in ReadList.
    return NrbfReader(graph, bytes.size()).ReadSaveData();
}

SaveRecord NrbfReader::ReadSaveData() {
    const Object* root = graph_.Find(graph_.rootId);
    // Offset 1 is where the root id stands, after the header's record type byte.
    if (!root) Fail("the stream's root object " + std::to_string(graph_.rootId) + " is not in it", 1);
    // ClassOf may be asked only of a class object, as metadata means nothing for strings and
    // arrays. The short circuit here, and the same test within the message, see to that.
    if (root->kind != Object::Kind::Class || graph_.ClassOf(*root).name != "SaveData")
        Fail("the stream holds " +
                 (root->kind == Object::Kind::Class ? "a " + Quoted(graph_.ClassOf(*root).name)
                                                    : std::string("no class")) +
                 ", not a SaveData record",
             root->offset);
    // Members are found by name, so their order in the stream is free. One that is missing throws,
    // and one that is not asked for below is ignored.
    const Fields f(graph_, *root);
    // Every member is named, so that none is made by default and thrown away (a new record's
    // empty collections); a braced list is evaluated in order, which keeps the members' order.
    return SaveRecord{
        .curBike = f.Int32("curBike"),
        .m = f.Single("m"),
        .mCheck = f.Single("mCheck"),
        .cristal = f.Int32("cristal"),
        .lastDailyReward = f.Int32("lastDailyReward"),
        .level = f.Int32("level"),
        .dicBikes = ReadDictionary<NullableString>(f.Get("dicBikes"), "dicBikes"),
        .dicLevels = ReadDictionary<NullableString>(f.Get("dicLevels"), "dicLevels"),
        .dicAchiev = ReadDictionary<std::int32_t>(f.Get("dicAchiev"), "dicAchiev"),
        .listCodes = ReadList(f.Get("listCodes")),
        .allFalls = f.Int32("allFalls"),
        .allRaceFinishes = f.Int32("allRaceFinishes"),
        .allBikesUnlocked = f.Int32("allBikesUnlocked"),
        .allCloseOvertakes = f.Int32("allCloseOvertakes"),
        .allMoneyEarned = f.Single("allMoneyEarned"),
        .allMoneySpent = f.Single("allMoneySpent"),
        .allDistance = f.Single("allDistance"),
        .allTimeRacing = f.Single("allTimeRacing"),
        .allWheelingPoints = f.Single("allWheelingPoints"),
        .allTopSpeed = f.Single("allTopSpeed"),
    };
}

template <class V>
std::shared_ptr<OrderedDictionary<V>> NrbfReader::ReadDictionary(const Value& member, std::string_view memberName) {
    // A null member stays a null pointer, distinct from a dictionary with no entries.
    if (member.kind == Value::Kind::Null) return nullptr;
    constexpr bool strings = std::is_same_v<V, NullableString>;
    const std::string what = Quoted(memberName);
    const Fields d = ClassAt(member, what);
    if (!IsGeneric(d.className, strings ? nrbf::kStringDictionaryName : nrbf::kIntDictionaryName, kDictionary,
                   {kString, strings ? kString : kInt32}))
        Fail(what + " is a " + Quoted(d.className) + ", not a Dictionary<string," + (strings ? "string>" : "int>"),
             d.object.offset);
    const std::int32_t version = d.Int32("Version");
    const std::int32_t hashSize = d.Int32("HashSize");
    if (hashSize < 0) Fail(what + " has a negative HashSize", d.Get("HashSize").offset);
    // Only the member's presence is checked: Get throws if it is missing, and its value is not
    // used.
    d.Get("Comparer");  // .NET's own comparer or null: lookups here are by ordinal either way
    auto dictionary = std::make_shared<OrderedDictionary<V>>();
    // Find and not Get, because the member may be absent, which leaves the dictionary without
    // entries. Where it is present but null, HashSize must be 0.
    const Value* pairs = d.Find("KeyValuePairs");
    if (pairs && pairs->kind == Value::Kind::Null && hashSize != 0)
        Fail(what + " has buckets but its entries are null", pairs->offset);
    std::vector<typename OrderedDictionary<V>::Entry> entries;
    std::span<const Value> elements;
    if (pairs && pairs->kind != Value::Kind::Null) {
        const Object& array = ArrayAt(*pairs, what, "KeyValuePairs");
        elements = graph_.ValuesOf(array);
        // The graph keeps only an array's non-null elements, so a shortfall shows a null: a length
        // of 5 with 4 values has one. Past this check, positions in elements equal positions in
        // the array.
        if (static_cast<std::int64_t>(elements.size()) != array.length) Fail(what + " has a null entry", array.offset);
        entries.reserve(elements.size());
        // Kept across the loop, so that the class name and member positions are worked out once
        // for a run of pairs sharing their metadata, not for each pair.
        PairLayout layout;
        for (const Value& element : elements) ReadPair(element, entries, layout);
    }
    // ReadPair appends exactly one entry per element, so the position Restore returns for a
    // repeated key also indexes elements. The entries have been moved away by then, which is why
    // the key is read again from the graph.
    if (const std::ptrdiff_t repeated = dictionary->Restore(std::move(entries), version, hashSize); repeated >= 0)
        FailRepeatedKey(elements[static_cast<std::size_t>(repeated)]);
    return dictionary;
}

template <class V>
void NrbfReader::ReadPair(const Value& element, std::vector<std::pair<std::string, V>>& into,
                          PairLayout& layout) const {
    const Object& pair = Target(element, "a dictionary entry");
    // The kind is tested as well as the metadata, since a string or array also has a metadata
    // field, 0 by default, and could pass for a pair of class 0. ClassAt then throws for it. A
    // fresh layout must match no class, or the first pair would go unchecked.
    if (pair.kind != Object::Kind::Class || pair.metadata != layout.metadata)
        layout = PairLayoutOf<V>(ClassAt(element, "a dictionary entry"));
    // A class's values run parallel to its members, so positions found for one pair hold for each
    // pair with the same metadata.
    const Value* values = graph_.values.data() + pair.firstValue;
    const Value& keyValue = values[layout.key];
    const std::optional<std::string_view> key = TextAt(keyValue, "a dictionary key");
    // Only keys must be present; a null value in a string dictionary is kept as null.
    if (!key) Fail("a dictionary key is null", keyValue.offset);
    const Value& value = values[layout.value];
    if constexpr (std::is_same_v<V, NullableString>) {
        const std::optional<std::string_view> text = TextAt(value, "a dictionary value");
        // The strings are built in place from the views, without temporaries. std::in_place makes
        // an empty text a present, empty string, whereas the empty tuple in the other branch
        // leaves the value null.
        if (text)
            into.emplace_back(std::piecewise_construct, std::forward_as_tuple(*key),
                              std::forward_as_tuple(std::in_place, *text));
        else into.emplace_back(std::piecewise_construct, std::forward_as_tuple(*key), std::forward_as_tuple());
    } else {
        into.emplace_back(std::piecewise_construct, std::forward_as_tuple(*key),
                          std::forward_as_tuple(Fields::Int32Of(value, graph_.ClassOf(pair).name, "value")));
    }
}

// Only a pair read before can repeat a key: its class and key are known good.
void NrbfReader::FailRepeatedKey(const Value& element) const {
    const Object& pair = Target(element, "a dictionary entry");
    const Fields fields(graph_, pair);
    const Value& key = fields.Get("key");
    Fail("the key " + Quoted(*TextAt(key, "a dictionary key")) + " occurs twice", key.offset);
}

template <class V>
NrbfReader::PairLayout NrbfReader::PairLayoutOf(const Fields& pair) const {
    // Get returns references into the graph's own values, so subtracting the address of the pair's
    // first value gives the member's position. A class that declares "value" before "key" gets key
    // 1 and value 0.
    constexpr bool strings = std::is_same_v<V, NullableString>;
    if (!IsGeneric(pair.className, strings ? nrbf::kStringPairName : nrbf::kIntPairName, kKeyValuePair,
                   {kString, strings ? kString : kInt32}))
        Fail("a dictionary entry is a " + Quoted(pair.className), pair.object.offset);
    const Value* first = graph_.ValuesOf(pair.object).data();
    PairLayout layout;
    layout.metadata = pair.object.metadata;
    layout.key = static_cast<std::size_t>(&pair.Get("key") - first);
    layout.value = static_cast<std::size_t>(&pair.Get("value") - first);
    return layout;
}

std::shared_ptr<StringList> NrbfReader::ReadList(const Value& member) {
    // As with the dictionaries, a null member stays a null pointer.
    if (member.kind == Value::Kind::Null) return nullptr;
    const Fields l = ClassAt(member, "'listCodes'");
    if (!IsGeneric(l.className, nrbf::kStringListName, kList, {kString}))
        Fail("'listCodes' is a " + Quoted(l.className) + ", not a List<string>", l.object.offset);
    const Value& itemsValue = l.Get("_items");
    const std::int32_t size = l.Int32("_size");
    const std::int32_t version = l.Int32("_version");
    if (itemsValue.kind == Value::Kind::Null) Fail("'listCodes' has no item array", itemsValue.offset);
    const Object& items = ArrayAt(itemsValue, "'listCodes'", "_items");
    // Nulls cost almost nothing in the stream; the list may not claim more items than bytes.
    if (size < 0 || size > items.length || static_cast<std::size_t>(size) > streamSize_)
        Fail("'listCodes' claims " + std::to_string(size) + " items in an array of " + std::to_string(items.length),
             l.Get("_size").offset);
    // Every slot starts as null and the graph leaves null elements out, so slots not written below
    // are the list's nulls. With a size of 3 and elements at 0 and 2, codes[1] stays null.
    std::vector<NullableString> codes(static_cast<std::size_t>(size));
    for (const Value& element : graph_.ValuesOf(items)) {
        // Stopping at the first such element relies on elements being in ascending index order.
        // With a size of 3 in an array of 4, index 3 is the first one left out.
        if (element.index >= size) break;  // the spare capacity
        codes[static_cast<std::size_t>(element.index)] = StringAt(element, "a list item");
    }
    auto list = std::make_shared<StringList>();
    // The array's length is handed over beside the items because it can exceed their number, as
    // the list's spare capacity.
    list->Restore(std::move(codes), static_cast<std::int32_t>(items.length), version);
    return list;
}

// The checks below run for every entry; their messages are made out of line, when one fails.
NrbfReader::Fields NrbfReader::ClassAt(const Value& value, std::string_view what) const {
    const Object& object = Target(value, what);
    // A null, a primitive or a reference without a target has already failed in Target, so only
    // strings and arrays are refused here.
    if (object.kind != Object::Kind::Class) FailNotClass(object, value, what);
    return Fields(graph_, object);
}

// Resolves the value itself instead of calling Target, whose message takes a single description:
// joining owner and member for it would build a string on every call, not just on failure.
const Object& NrbfReader::ArrayAt(const Value& value, std::string_view owner, std::string_view member) const {
    const Object* object = value.kind == Value::Kind::Inline      ? &graph_.objects[value.bits]
                           : value.kind == Value::Kind::Reference ? graph_.Find(value.id())
                                                                  : nullptr;
    // One branch covers both a value that leads to no object and an object of another kind;
    // FailNotArray tells them apart by the null pointer.
    if (!object || object->kind != Object::Kind::Array) FailNotArray(object, value, owner, member);
    return *object;
}

void NrbfReader::FailNotArray(const Object* object, const Value& value, std::string_view owner,
                              std::string_view member) {
    const std::string what = std::string(owner) + " " + std::string(member);
    if (!object) FailNoTarget(value, what);
    Fail(what + " is not an array", object->offset);
}

void NrbfReader::FailNotClass(const Object& object, const Value& value, std::string_view what) {
    // The offset is that of the value, not of the object it leads to, so the error points at the
    // place where the wrong kind was used.
    Fail(std::string(what) + " refers to a " + (object.kind == Object::Kind::String ? "string" : "array") +
             ", not an object",
         value.offset);
}

void NrbfReader::FailNoTarget(const Value& reference, std::string_view what) {
    // Two cases arrive here: a null or primitive where an object was needed, and a reference whose
    // id the graph does not know. Inline values do not, as the callers resolve them directly.
    if (reference.kind != Value::Kind::Reference)
        Fail(std::string(what) + " is " + Describe(reference) + ", not an object", reference.offset);
    Fail(std::string(what) + " refers to object " + std::to_string(reference.id()) + ", which is not in the stream",
         reference.offset);
}

void NrbfReader::FailNotString(const Value& value, std::string_view what) {
    Fail(std::string(what) + " is not a string", value.offset);
}

NullableString NrbfReader::StringAt(const Value& value, std::string_view what) const {
    const std::optional<std::string_view> text = TextAt(value, what);
    // Copies the text, so that the result no longer depends on the input bytes.
    return text ? NullableString(std::string(*text)) : std::nullopt;
}

// The object must be of kind Class, which callers check first, as its metadata is looked up here.
// The members and values still lie in the graph, which must outlive this.
NrbfReader::Fields::Fields(const nrbf::Graph& graph, const nrbf::Object& of)
    : object(of),
      className(graph.ClassOf(of).name),
      members(graph.MembersOf(graph.ClassOf(of))),
      values(graph.ValuesOf(of)) {}

// Members usually come in the order they are asked for, so the search starts after the last find.
const Value* NrbfReader::Fields::Find(std::string_view name) const {
    // n counts the members tried while i goes round. With 3 members, next at 2 and the name at 0,
    // it tries 2, wraps to 0, finds it and sets next to 1. After a find in the last place next
    // equals the size, which the wrap on the following line also handles. A failed search leaves
    // next as it was.
    for (std::size_t n = 0, i = next; n < members.size(); ++n, ++i) {
        if (i == members.size()) i = 0;
        if (!nrbf::SameName(members[i].name, name)) continue;
        next = i + 1;
        return &values[i];
    }
    return nullptr;
}

// Throws only if the class lacks the member. One that is present but null is returned as a Value
// of kind Null, for the caller to judge.
const Value& NrbfReader::Fields::Get(std::string_view name) const {
    const Value* value = Find(name);
    if (!value) Fail(Quoted(className) + " has no member " + Quoted(name), object.offset);
    return *value;
}

std::int32_t NrbfReader::Fields::Int32(std::string_view name) const { return Int32Of(Get(name), className, name); }

std::int32_t NrbfReader::Fields::Int32Of(const Value& value, std::string_view className, std::string_view name) {
    // The type must match exactly: an Int16 is refused, not widened.
    if (value.kind != Value::Kind::Primitive || value.primitive != Primitive::Int32)
        Fail(Quoted(className) + " member " + Quoted(name) + " is " + Describe(value) + ", not Int32", value.offset);
    // Takes the low four bytes and reads them as signed, so 0xFFFFFFFF gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value.bits));
}

float NrbfReader::Fields::Single(std::string_view name) const {
    const Value& value = Get(name);
    if (value.kind != Value::Kind::Primitive || value.primitive != Primitive::Single)
        Fail(Quoted(className) + " member " + Quoted(name) + " is " + Describe(value) + ", not Single", value.offset);
    // The low four bytes are the float's bit pattern, so they are copied and not converted:
    // 0x3F800000 gives 1.0, where a cast would give 1065353216.0.
    const auto bits = static_cast<std::uint32_t>(value.bits);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

SaveRecord DeserializeSaveRecord(std::string_view bytes) { return NrbfReader::Read(bytes); }

}  // namespace engine
