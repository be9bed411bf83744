/*
 * Checks which dictionary lookups create entries and how ForEach passes elements to its callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/kit/Extensions.h"
#include "src/kit/MultiKeyDictionary.h"

namespace {

TEST(MultiKeyDictionaryTest, IndexerCreatesAndContainsKeyDoesNot) {
    MultiKeyDictionary<std::string, int, std::string> d;
    EXPECT_FALSE(d.ContainsKey("a", 1));
    EXPECT_EQ(d.size(), 0u) << "ContainsKey on an absent outer key creates nothing";
    auto& inner = d["a"];
    EXPECT_TRUE(inner.empty());
    EXPECT_EQ(d.size(), 1u) << "the indexer keeps the empty inner map";
    d["a"][1] = "one";
    EXPECT_TRUE(d.ContainsKey("a", 1));
    EXPECT_FALSE(d.ContainsKey("a", 2));
}

TEST(ExtensionsTest, ForEachVisitsInOrder) {
    std::vector<int> v = {3, 1, 2};
    std::vector<int> seen;
    Extensions::ForEach(v, [&](int x) { seen.push_back(x); });
    EXPECT_EQ(seen, v);
    // The callback takes a reference, so its writes reach the vector itself: 3, 1, 2 become 6, 2,
    // 4. The earlier callback took copies and left it unchanged.
    Extensions::ForEach(v, [](int& x) { x *= 2; });
    EXPECT_EQ(v, (std::vector<int>{6, 2, 4}));
}

}  // namespace
