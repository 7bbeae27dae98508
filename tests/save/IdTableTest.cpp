// The reader's table of object ids: ids near zero of either sign sit in a plain array and the
// rest in a hash table; an id is found, and refused a second time, wherever it sits.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "platform/savecodec/IdTable.h"

namespace {

using engine::nrbf::IdTable;

TEST(SaveIdTable, FindsAndRefusesIdsOnBothSidesOfTheArraysEdge) {
    IdTable ids(64);  // -32..31 in the array
    const std::vector<std::int32_t> stored = {1, -1, 0, 31, -32, 32, -33, 200, 1'000'000, INT32_MIN, INT32_MAX};
    for (std::size_t i = 0; i < stored.size(); ++i) EXPECT_TRUE(ids.Insert(stored[i], i)) << stored[i];
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_FALSE(ids.Insert(stored[i], 99)) << stored[i];
        EXPECT_EQ(ids.Find(stored[i]), static_cast<std::ptrdiff_t>(i)) << stored[i];
    }
    for (const std::int32_t absent : {2, -2, 30, 33, -34, 201, -1'000'000}) EXPECT_EQ(ids.Find(absent), -1) << absent;
}

TEST(SaveIdTable, KeepsEveryIdAsBothPartsGrow) {
    IdTable ids(10'000);
    std::vector<std::int32_t> stored;
    for (std::int32_t n = 1; n <= 3000; ++n) stored.insert(stored.end(), {n, -n, 1'000'000 + 7 * n});
    for (std::size_t i = 0; i < stored.size(); ++i) ASSERT_TRUE(ids.Insert(stored[i], i)) << stored[i];
    for (std::size_t i = 0; i < stored.size(); ++i) ASSERT_EQ(ids.Find(stored[i]), static_cast<std::ptrdiff_t>(i));
    EXPECT_EQ(ids.Find(1'000'001), -1);
    EXPECT_FALSE(ids.Insert(-3000, 0));
}

}  // namespace
