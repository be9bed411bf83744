/*
 * Tests weighted picks, ranges with exclusions, list picks and draws without repeats. Where a test
 * depends on the spread of results it seeds engine::Random first, which makes the run repeatable;
 * the others have just one possible outcome. Empty or fully excluded input must give a fallback
 * value, and the log is checked for a message.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/toolkit/RandomMaster.h"
#include "src/toolkit/RandomNoRepeat.h"
#include "support/TestRuntime.h"

using JRB::Common::RandomMaster;
using JRB::Common::RandomNoRepeat;

namespace {

// The pick is the first index whose running total is above the draw. With 30 and 70 the totals are
// 30 and 100, so a draw of exactly 30 already belongs to index 1. A draw at or past the last total
// gives the number of weights, one past the last valid index.
TEST(RandomMasterTest, WeightedPickBoundaries) {
    const std::vector<float> w = {30, 70};
    const std::vector<std::pair<float, int>> cases = {
        {0.0f, 0}, {29.999f, 0}, {30.0f, 1}, {99.999f, 1}, {100.0f, 2},
    };
    for (auto [x, index] : cases) EXPECT_EQ(RandomMaster::WeightedIndex(w, x), index) << "draw " << x;

    // Running totals are 0, 50, 50 and 75. A zero weight never raises the total, so indices 0 and
    // 2 cannot be picked, not even by draws of exactly 0 or 50.
    const std::vector<float> withZero = {0, 50, 0, 25};
    const std::vector<std::pair<float, int>> zeroCases = {{0.0f, 1}, {49.9f, 1}, {50.0f, 3}, {74.9f, 3}, {75.0f, 4}};
    for (auto [x, index] : zeroCases) EXPECT_EQ(RandomMaster::WeightedIndex(withZero, x), index) << "draw " << x;
    EXPECT_EQ(RandomMaster::WeightedIndex(std::vector<float>{}, 10.0f), 0);
}

TEST(RandomMasterTest, WeightedPickFollowsTheWeights) {
    engine::Random::seed(7);
    // One slot more than there are weights, because the weighted pick can give the size itself
    // when a draw reaches the total.
    std::array<int, 3> counts{};
    for (int i = 0; i < 10000; ++i) counts[size_t(RandomMaster::RandomRate(std::vector<float>{20, 80}))]++;
    // The standard deviation is sqrt(10000 * 0.2 * 0.8) = 40, so 250 leaves over six of them.
    EXPECT_NEAR(counts[0], 2000, 250);
    EXPECT_NEAR(counts[1], 8000, 250);
}

TEST(RandomMasterTest, RandomRateExtremes) {
    engine::Random::seed(3);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(RandomMaster::RandomRate(0.0f));
        EXPECT_TRUE(RandomMaster::RandomRate(100.5f));
    }
}

TEST(RandomMasterTest, RangeExceptNeverGivesAnExcludedValue) {
    engine::Random::seed(11);
    std::map<int, int> seen;
    // The upper bound is exclusive: 0 to 5 without 1 and 4 leaves four values.
    for (int i = 0; i < 2000; ++i) seen[RandomMaster::RandomRangeExcept(0, 6, {1, 4})]++;
    // Checked before the loop below, since seen[v] would insert missing keys and raise the size.
    EXPECT_EQ(seen.size(), 4u);
    for (int v : {0, 2, 3, 5}) EXPECT_GT(seen[v], 0) << v;
    EXPECT_EQ(seen.count(1) + seen.count(4) + seen.count(6), 0u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(RandomMaster::RandomRangeExcept(0, 3, {0, 2, 7, 8}), 1);
}

TEST(RandomMasterTest, RangeExceptWithEverythingExcludedReturnsInsteadOfLooping) {
    engine::LogCapture log;
    // The lower bound is returned although it is itself excluded, so a caller cannot tell this
    // from a normal draw except by the log.
    EXPECT_EQ(RandomMaster::RandomRangeExcept(2, 5, {2, 3, 4}), 2);
    EXPECT_EQ(RandomMaster::RandomRangeExcept(5, 5, {}), 5);
    EXPECT_EQ(log.count("is excluded"), 2);
}

TEST(RandomMasterTest, RandomInListOfEmptyGivesZeroValue) {
    EXPECT_EQ(RandomMaster::RandomInList(std::vector<int>{}), 0);
    EXPECT_EQ(RandomMaster::RandomInList(std::vector<std::string>{}), "");
    engine::LogCapture log;
    EXPECT_EQ(RandomMaster::RandomInList(std::span<const int>{}), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "empty array"));
    const std::array<int, 1> one = {9};
    EXPECT_EQ(RandomMaster::RandomInList(std::span<const int>(one)), 9);
}

TEST(RandomNoRepeatTest, EachCycleGivesEveryValueOnce) {
    engine::Random::seed(5);
    RandomNoRepeat<int> r(std::vector<int>{1, 2, 3});
    for (int cycle = 0; cycle < 5; ++cycle) {
        std::vector<int> got;
        for (int i = 0; i < 3; ++i) got.push_back(r.Random());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, (std::vector<int>{1, 2, 3})) << "cycle " << cycle;
        // The list is not refilled by the draw that empties it; the next draw does that and then
        // takes one value, which leaves two.
        EXPECT_TRUE(r.ListTemp().empty());
    }
    r.Random();
    EXPECT_EQ(r.ListTemp().size(), 2u) << "the fourth draw starts a new cycle";
}

TEST(RandomNoRepeatTest, DuplicatesComeOutAsOftenAsInTheSource) {
    RandomNoRepeat<std::string> r({"a", "b", "a"});
    std::vector<std::string> got;
    for (int i = 0; i < 3; ++i) got.push_back(r.Random());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"a", "a", "b"}));
}

TEST(RandomNoRepeatTest, ListTempCanBeReplaced) {
    RandomNoRepeat<int> r(std::vector<int>{1, 2, 3});
    // 7 is not in the source, so drawing it proves that the replaced list is used.
    r.ListTemp({7});
    EXPECT_EQ(r.Random(), 7);
    EXPECT_EQ(r.ListTemp().size(), 0u);
}

TEST(RandomNoRepeatTest, EmptySourceIsLoggedInsteadOfHanging) {
    engine::LogCapture log;
    RandomNoRepeat<int> r(std::vector<int>{});
    EXPECT_EQ(r.Random(), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "empty source"));
}

}  // namespace
