#include "Runtime/Engine/Collections/CastCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvik::Engine;

namespace {
struct Item {
    explicit Item(std::string n) : name(std::move(n)) {}
    virtual ~Item() = default;
    std::string name;
};
struct Coin : Item {
    using Item::Item;
};
struct GoldCoin : Coin {
    using Coin::Coin;
};
struct Hint : Item {
    using Item::Item;
};
}  // namespace

TEST(CastCollectionTest, ItemsAreCachedPerTypeAndIncludeDerivedTypes) {
    CastCollection<Item> items;
    items = items.Append({std::make_shared<Coin>("c1"), std::make_shared<Hint>("h1"), std::make_shared<GoldCoin>("g1")});
    const auto& coins = items.Items<Coin>();
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[0]->name, "c1");
    EXPECT_EQ(coins[1]->name, "g1");
    EXPECT_EQ(&items.Items<Coin>(), &coins);
    const auto& none = items.Items<std::string>();
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(&items.Items<std::string>(), &none);
}

TEST(CastCollectionTest, AppendGivesFreshViewsAndTheOldCollectionKeepsItsOwn) {
    CastCollection<Item> old;
    old = old.Append({std::make_shared<Coin>("c1")});
    EXPECT_EQ(old.Items<Coin>().size(), 1u);
    CastCollection<Item> next = old.Append({std::make_shared<Coin>("c2")});
    EXPECT_EQ(next.Items<Coin>().size(), 2u);
    EXPECT_EQ(old.Items<Coin>().size(), 1u);
    EXPECT_EQ(old.List().size(), 2u);  // the list itself is shared
}

TEST(CastCollectionTest, ClearRemovesFromLastToFirst) {
    CastCollection<Item> items;
    items = items.Append({std::make_shared<Hint>("A1"), std::make_shared<Coin>("c"), std::make_shared<Hint>("A2")});
    std::vector<std::string> seen;
    CastCollection<Item> cleared = items.Clear<Hint>([&](const std::shared_ptr<Hint>& hint) { seen.push_back(hint->name); });
    EXPECT_EQ(seen, (std::vector<std::string>{"A2", "A1"}));
    ASSERT_EQ(cleared.List().size(), 1u);
    EXPECT_TRUE(cleared.Items<Hint>().empty());
    CastCollection<Item> same = cleared.Clear<GoldCoin>();
    EXPECT_EQ(same.List().size(), 1u);
}
