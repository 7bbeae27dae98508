// Reads the save record from any well-formed MS-NRBF stream of it: whatever the library name,
// with strings shared or repeated, members and objects in any order, null runs, and the
// standard layouts of .NET's Dictionary<string,string>, Dictionary<string,int> and
// List<string>. Anything else is refused with a SaveFormatError naming what and where.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/savecodec/NrbfParser.h"
#include "platform/savecodec/OrderedDictionary.h"

namespace engine {

class NrbfReader {
public:
    // A stream in the usual layout takes UsualLayoutReader's short way; any other, this reader's.
    static SaveRecord Read(std::string_view bytes);
    // This reader's way alone, for every stream.
    static SaveRecord ReadAnyLayout(std::string_view bytes);

private:
    explicit NrbfReader(const nrbf::Graph& graph, std::size_t streamSize) : graph_(graph), streamSize_(streamSize) {}

    SaveRecord ReadSaveData();
    template <class V>
    std::shared_ptr<OrderedDictionary<V>> ReadDictionary(const nrbf::Value& member, std::string_view memberName);
    // Where the pairs of one KeyValuePair class keep their key and value: the pairs of a
    // dictionary share a class, so its name is checked and its members found once.
    struct PairLayout {
        std::size_t metadata = SIZE_MAX;
        std::size_t key = 0;
        std::size_t value = 0;
    };
    template <class V>
    void ReadPair(const nrbf::Value& element, std::vector<std::pair<std::string, V>>& into, PairLayout& layout) const;
    [[noreturn, gnu::cold, gnu::noinline]] void FailRepeatedKey(const nrbf::Value& element) const;
    std::shared_ptr<StringList> ReadList(const nrbf::Value& member);

    // One class object's members, looked up by name.
    struct Fields {
        Fields(const nrbf::Graph& graph, const nrbf::Object& object);
        const nrbf::Object& object;
        std::string_view className;
        std::span<const nrbf::Member> members;
        std::span<const nrbf::Value> values;
        mutable std::size_t next = 0;
        const nrbf::Value* Find(std::string_view name) const;
        const nrbf::Value& Get(std::string_view name) const;
        std::int32_t Int32(std::string_view name) const;
        static std::int32_t Int32Of(const nrbf::Value& value, std::string_view className, std::string_view name);
        float Single(std::string_view name) const;
    };
    template <class V>
    PairLayout PairLayoutOf(const Fields& pair) const;
    Fields ClassAt(const nrbf::Value& value, std::string_view what) const;
    const nrbf::Object& Target(const nrbf::Value& reference, std::string_view what) const;
    // The array a collection's member refers to; owner and member name it in a failure.
    const nrbf::Object& ArrayAt(const nrbf::Value& value, std::string_view owner, std::string_view member) const;
    [[noreturn, gnu::cold, gnu::noinline]] static void FailNotArray(const nrbf::Object* object,
                                                                    const nrbf::Value& value, std::string_view owner,
                                                                    std::string_view member);
    [[noreturn, gnu::cold, gnu::noinline]] static void FailNotClass(const nrbf::Object& object,
                                                                    const nrbf::Value& value, std::string_view what);
    [[noreturn, gnu::cold, gnu::noinline]] static void FailNoTarget(const nrbf::Value& reference,
                                                                    std::string_view what);
    [[noreturn, gnu::cold, gnu::noinline]] static void FailNotString(const nrbf::Value& value, std::string_view what);
    // A string member or element, as a view into the stream, or nullopt for null.
    std::optional<std::string_view> TextAt(const nrbf::Value& value, std::string_view what) const;
    NullableString StringAt(const nrbf::Value& value, std::string_view what) const;

    const nrbf::Graph& graph_;
    std::size_t streamSize_;
};

}  // namespace engine
