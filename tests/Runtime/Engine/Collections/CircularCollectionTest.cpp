#include "Runtime/Engine/Collections/CircularCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvik::Engine;

namespace {
std::vector<std::string> Items(const CircularCollection<std::string>& ring) {
    std::vector<std::string> items;
    for (int32_t i = 0; i < ring.Size(); ++i) {
        items.push_back(ring[i]);
    }
    return items;
}
}  // namespace

TEST(CircularCollectionTest, KeepsTheMostRecentItems) {
    CircularCollection<std::string> ring(3);
    for (const char* item : {"A", "B", "C", "D"}) {
        ring.PushBack(item);
    }
    EXPECT_EQ(Items(ring), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_TRUE(ring.IsFull());
    EXPECT_EQ(ring.Size(), 3);
    ring.PushBack("E");
    ring.PushBack("F");
    EXPECT_EQ(Items(ring), (std::vector<std::string>{"D", "E", "F"}));

    CircularCollection<std::string> one(1);
    one.PushBack("A");
    one.PushBack("B");
    EXPECT_EQ(Items(one), (std::vector<std::string>{"B"}));
}

TEST(CircularCollectionTest, BuiltWithItems) {
    CircularCollection<std::string> partial;
    std::string error;
    ASSERT_TRUE(CircularCollection<std::string>::TryNew(3, {"A", "B"}, partial, error));
    EXPECT_EQ(partial.Size(), 2);
    EXPECT_FALSE(partial.IsFull());
    partial.PushBack("C");
    EXPECT_TRUE(partial.IsFull());
    EXPECT_EQ(Items(partial), (std::vector<std::string>{"A", "B", "C"}));

    CircularCollection<std::string> full;
    ASSERT_TRUE(CircularCollection<std::string>::TryNew(2, {"A", "B"}, full, error));
    EXPECT_TRUE(full.IsFull());
    full.PushBack("C");
    EXPECT_EQ(Items(full), (std::vector<std::string>{"B", "C"}));
}

TEST(CircularCollectionTest, ErrorsCarryTheirMessages) {
    CircularCollection<std::string> ring;
    std::string error;
    EXPECT_FALSE(CircularCollection<std::string>::TryNew(0, {"A"}, ring, error));
    EXPECT_EQ(error, "Circular buffer cannot have negative or zero capacity. (Parameter 'capacity')");
    EXPECT_FALSE(CircularCollection<std::string>::TryNew(1, {"A", "B"}, ring, error));
    EXPECT_EQ(error, "Too many items to fit circular buffer (Parameter 'items')");

    CircularCollection<std::string> empty(2);
    std::string item = "untouched";
    EXPECT_FALSE(empty.TryItem(0, item, error));
    EXPECT_EQ(error, "Cannot access index 0. Buffer is empty");
    EXPECT_EQ(empty[0], "");

    CircularCollection<std::string> two(3, {"A", "B"});
    EXPECT_FALSE(two.TryItem(2, item, error));
    EXPECT_EQ(error, "Cannot access index 2. Buffer size is 2");
    EXPECT_FALSE(two.TryItem(-1, item, error));
    EXPECT_EQ(error, "Cannot access index -1. Buffer size is 2");

    // A bad fixed capacity is logged and mended rather than left unusable.
    CircularCollection<std::string> mended(0);
    EXPECT_EQ(mended.Capacity(), 1);
    mended.PushBack("A");
    EXPECT_EQ(mended[0], "A");
}
