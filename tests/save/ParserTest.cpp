// The stream parser on its own: what it keeps of arrays written inside arrays, and classes it
// knows beforehand.
#include <gtest/gtest.h>

#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "SaveTestSupport.h"
#include "platform/savecodec/NrbfParser.h"
#include "platform/savecodec/NrbfWriter.h"

namespace {

using engine::nrbf::FamiliarClass;
using engine::nrbf::Graph;
using engine::nrbf::Member;
using engine::nrbf::Object;
using engine::nrbf::Parser;
using engine::nrbf::Value;

std::string Int32(std::int32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string StringRecord(std::int32_t id, std::string_view text) {
    return "\x06" + Int32(id) + static_cast<char>(text.size()) + std::string(text);
}

const Object& TargetOf(const Graph& graph, const Value& value) {
    EXPECT_EQ(value.kind, Value::Kind::Inline);
    return graph.objects[value.bits];
}

// An array written inside an element of another keeps its own elements, and the outer array's
// later elements stay its own, each at its place.
TEST(SaveParser, ArrayInsideAnArrayKeepsEachOnesElements) {
    const std::string inner = "\x11" + Int32(2) + Int32(3) + StringRecord(3, "a") + "\x0A" + StringRecord(4, "c");
    const std::string outer = "\x10" + Int32(1) + Int32(4) + inner + "\x0D\x02" + StringRecord(5, "b");
    const std::string stream = std::string("\x00", 1) + Int32(1) + Int32(-1) + Int32(1) + Int32(0) + outer + "\x0B";
    const Graph graph = Parser::Parse(stream);

    const auto outerValues = graph.ValuesOf(*graph.Find(1));
    ASSERT_EQ(outerValues.size(), 2u);
    EXPECT_EQ(outerValues[0].index, 0);
    EXPECT_EQ(TargetOf(graph, outerValues[0]).id, 2);
    EXPECT_EQ(outerValues[1].index, 3);
    EXPECT_EQ(TargetOf(graph, outerValues[1]).text, "b");

    const auto innerValues = graph.ValuesOf(*graph.Find(2));
    ASSERT_EQ(innerValues.size(), 2u);
    EXPECT_EQ(innerValues[0].index, 0);
    EXPECT_EQ(TargetOf(graph, innerValues[0]).text, "a");
    EXPECT_EQ(innerValues[1].index, 2);
    EXPECT_EQ(TargetOf(graph, innerValues[1]).text, "c");
}

// Counts what the parser asks of the default memory resource while it is in place.
class CountingMemory : public std::pmr::memory_resource {
public:
    CountingMemory() : previous_(std::pmr::set_default_resource(this)) {}
    ~CountingMemory() override { std::pmr::set_default_resource(previous_); }
    std::size_t bytes() const { return bytes_; }

private:
    void* do_allocate(std::size_t size, std::size_t alignment) override {
        bytes_ += size;
        return previous_->allocate(size, alignment);
    }
    void do_deallocate(void* p, std::size_t size, std::size_t alignment) override {
        previous_->deallocate(p, size, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::pmr::memory_resource* previous_;
    std::size_t bytes_ = 0;
};

// Arrays inside an array, each claiming more places than the outer one has left, in a few bytes
// of nulls: the room for their elements grows as a vector grows, and the graph stays in
// proportion to the stream.
TEST(SaveParser, ManyLongArraysInsideAnArrayStayInProportionToTheStream) {
    constexpr int kInner = 20'000;
    constexpr int kPlaces = 1'500;
    std::string outer = "\x10" + Int32(1) + Int32(kInner);
    for (int i = 0; i < kInner; ++i) outer += "\x11" + Int32(i + 2) + Int32(kPlaces) + "\x0E" + Int32(kPlaces);
    const std::string stream = std::string("\x00", 1) + Int32(1) + Int32(-1) + Int32(1) + Int32(0) + outer + "\x0B";
    CountingMemory memory;
    const Graph graph = Parser::Parse(stream);

    const auto elements = graph.ValuesOf(*graph.Find(1));
    ASSERT_EQ(elements.size(), static_cast<std::size_t>(kInner));
    EXPECT_EQ(elements.back().index, kInner - 1);
    EXPECT_EQ(TargetOf(graph, elements.back()).length, kPlaces);
    EXPECT_TRUE(graph.ValuesOf(TargetOf(graph, elements.back())).empty());
    EXPECT_LT(memory.bytes(), 64 * stream.size());
}

std::vector<FamiliarClass> WritersClasses() {
    std::vector<FamiliarClass> classes;
    for (std::string_view metadata : engine::NrbfWriter::ClassMetadata())
        classes.push_back(Parser::Familiarize(metadata));
    return classes;
}

// Everything a reader can see of a graph, in one comparable text.
std::string Describe(const Graph& graph) {
    std::string text;
    for (const Object& o : graph.objects) {
        text += std::to_string(static_cast<int>(o.kind)) + " id " + std::to_string(o.id) + " at " +
                std::to_string(o.offset);
        if (o.kind == Object::Kind::String) text += " '" + std::string(o.text) + "'";
        if (o.kind == Object::Kind::Array) text += " length " + std::to_string(o.length);
        if (o.kind == Object::Kind::Class) {
            const auto& c = graph.ClassOf(o);
            text += " class " + std::string(c.name) + " (";
            for (const Member& m : graph.MembersOf(c))
                text += std::string(m.name) + ":" + std::to_string(static_cast<int>(m.type)) + "/" +
                        std::to_string(static_cast<int>(m.primitive)) + "/" + std::string(m.className) + " ";
            text += ")";
        }
        for (const Value& v : graph.ValuesOf(o))
            text += " [" + std::to_string(static_cast<int>(v.kind)) + " " + std::to_string(v.bits) + " @" +
                    std::to_string(v.index) + " at " + std::to_string(v.offset) + "]";
        text += "\n";
    }
    return text;
}

// A class record whose metadata has a familiar class's very bytes gives the graph its own reading
// would; one byte off, and the stream's own metadata counts.
TEST(SaveParser, AFamiliarClassReadsAsTheStreamSaysAndOnlyWhenItsBytesMatch) {
    const std::vector<FamiliarClass> familiar = WritersClasses();
    const std::string stream = engine::NrbfWriter::Write(savetest::TypicalRecord(), savetest::kPeerLibrary);
    EXPECT_EQ(Describe(Parser::Parse(stream, familiar)), Describe(Parser::Parse(stream)));

    std::string renamed = stream;
    const std::size_t level = renamed.find("level");
    ASSERT_NE(level, std::string::npos);
    renamed[level + 4] = 'r';  // "lever"
    const Graph graph = Parser::Parse(renamed, familiar);
    EXPECT_EQ(Describe(graph), Describe(Parser::Parse(renamed)));
    EXPECT_NE(Describe(graph).find("lever:"), std::string::npos);
}

}  // namespace
