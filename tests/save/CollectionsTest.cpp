// The collections carry the numbers .NET keeps beside their contents, so that a saved table or
// list has the HashSize, Version and capacity a .NET program would write.
#include <gtest/gtest.h>

#include "platform/savecodec/OrderedDictionary.h"
#include "platform/saverecord.h"

namespace {

TEST(SaveCollections, ADictionaryGrowsAndCountsLikeDotNets) {
    // Entries added from empty -> buckets: the prime table, 2x the count when full.
    const std::pair<int, int> sizes[] = {{0, 0},  {1, 3},   {3, 3},   {4, 7},   {7, 7},
                                         {8, 17}, {18, 37}, {38, 89}, {90, 197}};
    for (const auto& [count, buckets] : sizes) {
        engine::StringDictionary d;
        for (int i = 0; i < count; ++i) d.Set(std::to_string(i) + "k", "0");
        EXPECT_EQ(d.bucketCount(), buckets) << count;
        EXPECT_EQ(d.version(), count);
    }
    engine::StringDictionary d;
    d.Set("a", "0");
    d.Set("b", "0");
    d.Set("a", "1");                // a change keeps its place and counts
    EXPECT_FALSE(d.Add("b", "x"));  // a second Add of a key changes nothing
    EXPECT_EQ(d.at(0).first, "a");
    EXPECT_EQ(*d.Find("a"), "1");
    EXPECT_EQ(d.Find("c"), nullptr);
    EXPECT_EQ(d.version(), 3);
}

TEST(SaveCollections, ARestoredDictionaryTakesItsBucketsAsMonoReadsThem) {
    std::vector<engine::StringDictionary::Entry> entries;
    for (int i = 0; i < 40; ++i) entries.emplace_back(std::to_string(i) + "k", "0");
    engine::StringDictionary d;
    EXPECT_EQ(d.Restore(entries, 5, 40), -1);
    EXPECT_EQ(d.bucketCount(), 47);
    EXPECT_EQ(d.Restore(entries, 5, 1), -1);  // too few for the entries: grown as they went in
    EXPECT_EQ(d.bucketCount(), 89);
    EXPECT_EQ(d.version(), 5);
    EXPECT_EQ(*d.Find("39k"), "0");
    d.Set("40k", "1");  // grows on from the restored numbers
    EXPECT_EQ(d.at(40).first, "40k");
    EXPECT_EQ(d.version(), 6);
    EXPECT_EQ(engine::DictionaryPrimeAtLeast(7199370), 7199371);  // beyond the table
}

TEST(SaveCollections, ARestoreWithARepeatedKeyNamesItAndRestoresNothing) {
    engine::StringDictionary d;
    d.Set("kept", "1");
    EXPECT_EQ(d.Restore({{"a", "0"}, {"b", "0"}, {"c", std::nullopt}, {"b", "1"}}, 4, 7), 3);
    EXPECT_TRUE(d.empty());
    EXPECT_FALSE(d.ContainsKey("a"));
    EXPECT_EQ(d.version(), 0);
}

TEST(SaveCollections, AListGrowsItsCapacityLikeDotNets) {
    engine::StringList list;
    const int capacities[] = {4, 4, 4, 4, 8, 8, 8, 8, 16};
    for (int i = 0; i < 9; ++i) {
        list.Add(std::to_string(i));
        EXPECT_EQ(list.capacity(), capacities[i]) << i;
    }
    EXPECT_EQ(list.version(), 9);
    EXPECT_TRUE(list.Contains("8"));
    EXPECT_FALSE(list.Contains("9"));
}

}  // namespace
