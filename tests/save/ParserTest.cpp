// The stream parser on its own: what it keeps of arrays written inside arrays.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/NrbfParser.h"

namespace {

using engine::nrbf::Graph;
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

}  // namespace
