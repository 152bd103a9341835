#include "Runtime/Engine/Collections/DictionaryExtension.h"
#include "Runtime/Engine/Collections/ListExtension.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Quorvik::Engine;
using L = ListExtension;

TEST(ListExtensionTest, TryFormsGiveTheDefaultOnFailure) {
    std::vector<int> list{4, 5, 6};
    std::vector<int>* missing = nullptr;
    std::vector<int> empty;
    int out = 99;
    EXPECT_TRUE(L::ExtTryGet(list, 2, out));
    EXPECT_EQ(out, 6);
    for (int64_t index : {-1, 3}) {
        out = 99;
        EXPECT_FALSE(L::ExtTryGet(list, index, out));
        EXPECT_EQ(out, 0);
    }
    out = 99;
    EXPECT_FALSE(L::ExtTryFirst(missing, out));
    EXPECT_EQ(out, 0);
    EXPECT_FALSE(L::ExtTryLast(empty, out));
    EXPECT_TRUE(L::ExtTryLast(list, out));
    EXPECT_EQ(out, 6);
    EXPECT_TRUE(L::ExtTryGet(list, [](int v) { return v > 4; }, out));
    EXPECT_EQ(out, 5);  // lowest index wins
    EXPECT_FALSE(L::ExtTryFind(list, [](int v) { return v > 9; }, out));
    EXPECT_TRUE(L::ExtEmpty(missing));
    EXPECT_TRUE(L::ExtEmpty(empty));
    EXPECT_EQ(L::ExtFirst(list), 4);
    EXPECT_EQ(L::ExtLast(list), 6);
}

TEST(ListExtensionTest, PopsPushesAddsAndRemoves) {
    std::vector<std::string> list{"a", "b", "c"};
    std::string out;
    EXPECT_TRUE(L::ExtTryFirstPop(list, out));
    EXPECT_EQ(out, "a");
    EXPECT_TRUE(L::ExtTryLastPop(list, out));
    EXPECT_EQ(out, "c");
    EXPECT_EQ(list, (std::vector<std::string>{"b"}));
    L::ExtAdd(list, std::string("b"));
    L::ExtPush(list, std::string("b"));
    EXPECT_EQ(list.size(), 2u);
    L::ExtRemove(list, std::string("zz"));
    EXPECT_FALSE(L::ExtTryRemove(list, std::string("zz")));
    EXPECT_TRUE(L::ExtTryRemove(list, std::string("b")));
    EXPECT_EQ(L::ExtPop(list), "b");
    EXPECT_TRUE(list.empty());
    std::shared_ptr<std::vector<std::string>> none;
    EXPECT_FALSE(L::ExtTryFirstPop(none, out));
    EXPECT_EQ(out, "");
}

TEST(ListExtensionTest, LoopsVisitItemsAppendedMeanwhile) {
    std::vector<int> list{1, 2};
    std::vector<int> seen;
    L::ExtForeach(list, [&](int v) {
        seen.push_back(v);
        if (v == 1) {
            list.push_back(3);
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    int calls = 0;
    EXPECT_FALSE(L::ExtTrue(list, [&](int v) {
        ++calls;
        return v != 1;
    }));
    EXPECT_EQ(calls, 3);  // the check still runs after a false
    std::vector<int>* missing = nullptr;
    EXPECT_TRUE(L::ExtTrue(missing, [](int) { return false; }));
    float sum = 0;
    L::ExtForeach(list, 0.5f, [&](int v, float f) { sum += v * f; });
    EXPECT_FLOAT_EQ(sum, 3.0f);
}

TEST(ListExtensionTest, AnActionThatGrowsTheListNeverReadsFreedItems) {
    // Each walk gets its item by reference and then appends enough to move the storage.
    std::vector<std::string> list;
    std::vector<std::string> seen;
    const auto grow = [&](const std::string& item) {
        if (item == "a") {
            for (int i = 0; i < 64; ++i) list.push_back("x");
        }
        seen.push_back(item);
        return item == "a";
    };
    const std::vector<std::function<void()>> walks = {
        [&] { L::ExtForeach(list, [&](const std::string& item) { grow(item); }); },
        [&] { L::ExtForeach(list, 1, [&](const std::string& item, int) { grow(item); }); },
        [&] { L::ExtTrue(list, grow); },
        [&] { L::ExtMeasure(list, grow); },
        [&] {
            std::string found;
            EXPECT_TRUE(L::ExtTryGet(list, grow, found));
            EXPECT_EQ(found, "a");
        },
    };
    for (size_t w = 0; w < walks.size(); ++w) {
        list = {"a", "b"};
        seen.clear();
        walks[w]();
        ASSERT_FALSE(seen.empty()) << w;
        EXPECT_EQ(seen.front(), "a") << w;
    }
}

TEST(ListExtensionTest, MeasuresAndFinds) {
    std::vector<int> list{1, 2, 3, 4};
    std::vector<int> empty;
    std::vector<int>* missing = nullptr;
    int32_t count = -1;
    EXPECT_TRUE(L::ExtTryMeasure(list, [](int v) { return v % 2 == 0; }, count));
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(L::ExtTryMeasure(list, [](int v) { return v * 10; }, count));
    EXPECT_EQ(count, 100);
    EXPECT_TRUE(L::ExtTryMeasure(empty, [](int) { return true; }, count));
    EXPECT_EQ(count, 0);
    count = 5;
    EXPECT_FALSE(L::ExtTryMeasure(missing, [](int) { return true; }, count));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(L::ExtMeasure(missing, [](int) { return true; }), 0);

    std::vector<int> result{9};
    EXPECT_FALSE(L::ExtFindAll(list, [](int v) { return v > 10; }, result));
    EXPECT_EQ(result, (std::vector<int>{9}));
    EXPECT_TRUE(L::ExtFindAll(list, [](int v) { return v > 2; }, result));
    EXPECT_EQ(result, (std::vector<int>{9, 3, 4}));
    EXPECT_EQ(L::ExtFindAll(missing, [](int) { return true; }), std::vector<int>{});
    EXPECT_TRUE(L::ExtContains(list, 3));
    EXPECT_FALSE(L::ExtContains(missing, 3));
    EXPECT_EQ(L::ExtConvert(list, [](int v) { return std::to_string(v); }),
              (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(L::ExtCopy(list), list);
}

namespace {
struct Base {
    virtual ~Base() = default;
};
struct Left : Base {};
struct Right : Base {};
}  // namespace

TEST(ListExtensionTest, CastKeepsOnlyTheTargetType) {
    auto l1 = std::make_shared<Left>();
    auto l2 = std::make_shared<Left>();
    std::vector<std::shared_ptr<Base>> list{l1, std::make_shared<Right>(), nullptr, l2};
    const auto lefts = L::ExtCast<Left>(list);
    ASSERT_EQ(lefts.size(), 2u);
    EXPECT_EQ(lefts[0], l1);
    EXPECT_EQ(lefts[1], l2);
    std::vector<Base*> raw{l1.get(), list[1].get()};
    EXPECT_EQ(L::ExtCast<Right>(raw).size(), 1u);
}

TEST(ListExtensionTest, AsArrayHandsOutTheStorage) {
    std::vector<int> list{1, 2};
    list.reserve(10);
    const std::span<int> view = L::ExtAsArray(list);
    EXPECT_EQ(view.data(), list.data());
    EXPECT_EQ(view.size(), 2u);
    std::vector<int>* missing = nullptr;
    EXPECT_EQ(L::ExtAsArray(missing).data(), nullptr);
    std::deque<int> other{3, 4};
    EXPECT_EQ(L::ExtAsArray(other), (std::vector<int>{3, 4}));
    std::deque<int>* noOther = nullptr;
    EXPECT_TRUE(L::ExtAsArray(noOther).empty());
}

TEST(ListExtensionTest, RandomPickAndShuffleUseTheGivenDraw) {
    std::vector<int> one{7};
    int draws = 0;
    ListExtension::Draw counting = [&](int32_t) {
        ++draws;
        return 0;
    };
    int out = 0;
    EXPECT_TRUE(L::ExtTryRandom(one, out, counting));
    EXPECT_EQ(out, 7);
    L::ExtShuffler(one, counting);
    EXPECT_EQ(one, (std::vector<int>{7}));
    std::vector<int>* missing = nullptr;
    EXPECT_EQ(L::ExtShuffler(missing), nullptr);
    // A draw outside its range never indexes outside the list.
    std::vector<int> list{1, 2, 3};
    L::ExtShuffler(list, [](int32_t max) { return max + 5; });
    EXPECT_EQ(list.size(), 3u);
}

namespace {

// The index of a permutation of {0, 1, 2}.
int PermutationIndex(const std::vector<int>& p) {
    static const std::array<std::array<int, 3>, 6> all{{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    for (int i = 0; i < 6; ++i) {
        if (p[0] == all[i][0] && p[1] == all[i][1] && p[2] == all[i][2]) {
            return i;
        }
    }
    return -1;
}

template <typename Shuffle>
double ChiSquare(Shuffle shuffle, int draws) {
    std::array<int, 6> counts{};
    for (int i = 0; i < draws; ++i) {
        std::vector<int> list{0, 1, 2};
        shuffle(list);
        ++counts[PermutationIndex(list)];
    }
    const double expected = draws / 6.0;
    double chi = 0;
    for (int c : counts) {
        chi += (c - expected) * (c - expected) / expected;
    }
    return chi;
}

}  // namespace

TEST(ListExtensionTest, ShuffleIsUniformOverPermutations) {
    // Chi-square with 5 degrees of freedom: 20.52 is the 0.1 % bound. The n-swaps shuffle
    // gives the permutations 4/27 and 5/27 of the time, a chi-square near 74 at 6000 draws.
    constexpr int Draws = 6000;
    constexpr double Bound = 20.52;
    std::mt19937 generator(20261226u);
    ListExtension::Draw draw = [&](int32_t max) { return std::uniform_int_distribution<int32_t>(0, max - 1)(generator); };

    const double uniform = ChiSquare([&](std::vector<int>& list) { L::ExtShuffler(list, draw); }, Draws);
    EXPECT_LT(uniform, Bound);

    generator.seed(20261226u);
    const double naive = ChiSquare(
        [&](std::vector<int>& list) {
            const int32_t n = static_cast<int32_t>(list.size());
            for (int32_t i = 0; i < n; ++i) {
                std::swap(list[i], list[draw(n)]);
            }
        },
        Draws);
    EXPECT_GT(naive, Bound);  // the bound does tell the biased shuffle apart
}

TEST(ListExtensionTest, DefaultDrawShufflesToAPermutation) {
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    L::ExtShuffler(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(RandomUtils::Range(0), 0);  // the default draw
}

TEST(DictionaryExtensionTest, MissingDictionaryIsAFailure) {
    std::map<int, std::string> map;
    std::map<int, std::string>* missing = nullptr;
    std::string value = "x";
    EXPECT_FALSE(DictionaryExtension::ExtTrySetValue(missing, 1, std::string("a")));
    EXPECT_TRUE(DictionaryExtension::ExtTrySetValue(map, 1, std::string("a")));
    EXPECT_TRUE(DictionaryExtension::ExtTrySetValue(map, 1, std::string("b")));
    EXPECT_EQ(map.at(1), "b");
    EXPECT_TRUE(DictionaryExtension::ExtTryGetValue(map, 1, value));
    EXPECT_EQ(value, "b");
    EXPECT_FALSE(DictionaryExtension::ExtTryGetValue(missing, 1, value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(DictionaryExtension::ExtTryContainsValue(map, 1));
    EXPECT_FALSE(DictionaryExtension::ExtTryContainsValue(missing, 1));
    value = "x";
    EXPECT_FALSE(DictionaryExtension::ExtTryRemoveValue(map, 2, value));
    EXPECT_EQ(value, "");
    EXPECT_EQ(map.size(), 1u);
    EXPECT_TRUE(DictionaryExtension::ExtTryRemoveValue(map, 1, value));
    EXPECT_EQ(value, "b");
    EXPECT_TRUE(map.empty());
}
