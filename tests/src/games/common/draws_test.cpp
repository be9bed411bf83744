/*
 * Runs the two random draws over tables of small pools, repeating each case with seeds 1 to 20 so
 * that the expected sizes hold for many orders and not just a lucky one. Both draws take what they
 * choose out of the caller's pool, and both log an error under the name they are given when they
 * fall short. What was drawn before the shortage stays drawn.
 */
#include "src/games/common/Draws.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/TestRuntime.h"

using Game::Scripts::Common::DrawDistinct;
using Game::Scripts::Common::DrawPairs;

namespace {

struct Item {
    int type, colour, id;
};
// The id is left out on purpose: two separate items of one type and colour must count as a pair.
bool same(const Item& a, const Item& b) { return a.type == b.type && a.colour == b.colour; }

std::vector<Item> items(std::initializer_list<std::pair<int, int>> tc) {
    std::vector<Item> v;
    for (auto [t, c] : tc) v.push_back({t, c, int(v.size())});
    return v;
}

TEST(DrawPairs, GivesWholePairsOrStopsWithAnError) {
    struct Case {
        const char* what;
        std::vector<Item> candidates;
        size_t expected;
        bool error;
    };
    // Expected counts items, not pairs. With eleven candidates, five pairs give 10 and the lone 9
    // stays in the pool; with five candidates, two pairs give 4, which is short of the 10 asked
    // for, so an error is due.
    std::vector<Case> cases = {
        {"five pairs and spares",
         items({{0, 0}, {0, 0}, {1, 0}, {1, 0}, {2, 1}, {2, 1}, {3, 2}, {3, 2}, {4, 4}, {4, 4}, {5, 5}, {5, 5}}), 10,
         false},
        {"a lone item is never drawn",
         items({{0, 0}, {0, 0}, {1, 0}, {1, 0}, {2, 1}, {2, 1}, {3, 2}, {3, 2}, {4, 4}, {4, 4}, {9, 9}}), 10, false},
        {"too few pairs", items({{0, 0}, {0, 0}, {1, 0}, {1, 0}, {2, 1}}), 4, true},
        {"same kind, other colour is no pair", items({{0, 0}, {0, 1}, {1, 0}, {1, 2}}), 0, true},
        {"nothing at all", {}, 0, true},
    };
    for (auto& c : cases) {
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            engine::Random::seed(seed);
            engine::LogCapture log;
            // The draw shrinks its pool, so each seed starts from a fresh copy.
            auto pool = c.candidates;
            auto chosen = DrawPairs(pool, 10, same, "Game1Manager");
            ASSERT_EQ(chosen.size(), c.expected) << c.what;
            EXPECT_EQ(log.contains(engine::LogLevel::Error, "Game1Manager"), c.error) << c.what;
            EXPECT_EQ(pool.size() + chosen.size(), c.candidates.size()) << c.what << ": drawn items leave the pool";
            // Partners lie next to each other at 0 and 1, 2 and 3 and so on, hence the step of
            // two.
            for (size_t i = 0; i + 1 < chosen.size(); i += 2)
                EXPECT_TRUE(same(chosen[i], chosen[i + 1])) << c.what << ": entries " << i << " and " << i + 1;
            for (auto& ch : chosen) EXPECT_NE(ch.type, 9) << c.what;
        }
    }
}

TEST(DrawPairs, EveryPairCanComeFirst) {
    std::map<int, int> firstPicks;
    auto all = items({{0, 0}, {0, 0}, {1, 1}, {1, 1}, {2, 2}, {2, 2}});
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        auto pool = all;
        firstPicks[DrawPairs(pool, 2, same, "t")[0].type]++;
    }
    // The map gains an entry for each type seen first, so three entries mean that no type is shut
    // out of the first place.
    EXPECT_EQ(firstPicks.size(), 3u);
}

TEST(DrawDistinct, FillsDistinctKeysOrStopsWithAnError) {
    struct Case {
        const char* what;
        std::vector<int> pool;  // colours
        std::vector<int> keys;  // already waiting
        bool ok;
        size_t left;
    };
    // Left is the pool size afterwards. From 0, 5, 6 with 0 and 5 waiting, only 6 can go, which
    // leaves 2. From 0, 0, 0, 5, 5 one of each goes, which leaves 3 and a failure.
    std::vector<Case> cases = {
        {"three distinct from many", {0, 0, 5, 6, 7, 7}, {}, true, 3},
        {"one more beside two waiting", {0, 5, 6}, {0, 5}, true, 2},
        {"only two colours", {0, 0, 0, 5, 5}, {}, false, 3},
        {"left colours all wait already", {0, 5}, {0, 5}, false, 2},
        {"empty pool", {}, {}, false, 0},
    };
    for (auto& c : cases) {
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            engine::Random::seed(seed);
            engine::LogCapture log;
            auto pool = c.pool;
            auto keys = c.keys;
            std::vector<int> drawn;
            // The 3 is the number of keys wanted in total, including those already waiting, so
            // with two waiting a single draw is enough.
            bool ok = DrawDistinct(
                pool, 3, keys, drawn, [](int v) { return v; }, "Game2Manager");
            EXPECT_EQ(ok, c.ok) << c.what;
            EXPECT_EQ(log.contains(engine::LogLevel::Error, "Game2Manager"), !c.ok) << c.what;
            EXPECT_EQ(pool.size(), c.left) << c.what;
            std::vector<int> sorted = keys;
            // std::unique compares neighbours only, so equal keys must be brought together first.
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << c.what << ": keys stay distinct";
            EXPECT_EQ(keys.size(), c.keys.size() + drawn.size()) << c.what;
        }
    }
}

}  // namespace
