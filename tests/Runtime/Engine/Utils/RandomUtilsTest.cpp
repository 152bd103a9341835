/*
 * Checks the random helpers by properties that hold for whatever numbers are drawn: bounds,
 * completeness and permutation. Where a test needs every outcome to appear, it draws so often that
 * a miss is practically impossible.
 */
#include "Runtime/Engine/Utils/RandomUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

namespace Quorvik::Engine {
namespace {

TEST(RandomUtilsTest, RangeStaysInItsBoundsAndCoversThem) {
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        int32_t r = RandomUtils::Range(-3, 4);
        ASSERT_GE(r, -3);
        ASSERT_LT(r, 4);
        seen.insert(r);
    }
    // The upper bound is excluded, so -3 to 4 has seven values; 2000 draws leave practically no
    // chance of missing one.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(RandomUtils::Range(5, 5), 5);
    EXPECT_EQ(RandomUtils::Range(9, 2), 9);  // unordered bounds: no fault, the lower bound
    EXPECT_EQ(RandomUtils::Range(1), 0);
}

TEST(RandomUtilsTest, ShuffleIsAPermutation) {
    auto values = RandomUtils::Shuffle(10, 30);
    ASSERT_EQ(values.size(), 20u);
    // Sorting removes the random order, so a lost or repeated value shows up as a mismatch.
    std::sort(values.begin(), values.end());
    for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(values[static_cast<std::size_t>(i)], 10 + i);
    // An empty or reversed range gives no values.
    EXPECT_TRUE(RandomUtils::Shuffle(3, 3).empty());
    EXPECT_TRUE(RandomUtils::Shuffle(4, 3).empty());
    std::vector<int32_t> one{42};
    RandomUtils::Shuffle(std::span<int32_t>(one));
    EXPECT_EQ(one, std::vector<int32_t>{42});
}

TEST(RandomUtilsTest, ShuffleReachesEveryOrder) {
    std::set<std::vector<int32_t>> orders;
    for (int i = 0; i < 600; ++i) orders.insert(RandomUtils::Shuffle(0, 3));
    // Three values have 3! = 6 orders.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(RandomUtilsTest, RandomizerGivesEachValueOncePerRound) {
    auto next = RandomUtils::Randomizer(0, 3);
    for (int round = 0; round < 4; ++round) {
        std::set<int32_t> seen;
        // A value may return only after the round is complete; a repeat within three calls would
        // leave the set short.
        for (int i = 0; i < 3; ++i) seen.insert(next());
        EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2})) << round;
    }
    auto empty = RandomUtils::Randomizer(0);
    // An empty range still answers, with 0.
    EXPECT_EQ(empty(), 0);
    auto single = RandomUtils::Randomizer(5, 6);
    EXPECT_EQ(single(), 5);
    EXPECT_EQ(single(), 5);
}

TEST(RandomUtilsTest, RangeIsSafeFromManyThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 2000; ++i) {
                int32_t r = RandomUtils::Range(0, 10);
                if (r < 0 || r >= 10) ADD_FAILURE() << r;
            }
        });
    // Threads must be joined before the vector is destroyed, otherwise the program terminates.
    for (auto& t : threads) t.join();
}

}  // namespace
}  // namespace Quorvik::Engine
