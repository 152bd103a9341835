#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/GUI/GUIPool.h"
#include "Vantor/UI/CanvasGroup.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

using Indices = std::vector<int32_t>;

class Row : public GUIPoolItem {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<Row>(*this); }
};

// A pool of five rows, all hidden, with its class-wide events written down.
class GUIPoolTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        pool = Make(5);
        for (auto& item : pool->Items()) item->ActiveItem(false);
        GUIPool::OnWillShow().Add([this](GUIPool*) { events.push_back("will show"); });
        GUIPool::OnDidShow().Add([this](GUIPool*) { events.push_back("did show"); });
        GUIPool::OnWillHide().Add([this](GUIPool*) { events.push_back("will hide"); });
        GUIPool::OnDidHide().Add([this](GUIPool*) { events.push_back("did hide"); });
        GUIPool::OnChange().Add([this](GUIPool*, int32_t change) { changes.push_back(change); });
    }
    void TearDown() override {
        GUIPool::OnWillShow().Clear();
        GUIPool::OnDidShow().Clear();
        GUIPool::OnWillHide().Clear();
        GUIPool::OnDidHide().Clear();
        GUIPool::OnChange().Clear();
        GUIFixture::TearDown();
    }

    GUIPool* Make(int rows, int32_t preset = -1) {
        auto* object = UI("Pool");
        object->SetActive(false);  // awake waits until the rows are in
        auto* made = object->AddComponent<GUIPool>();
        for (int i = 0; i < rows; ++i) {
            auto* row = UI("Row" + std::to_string(i), object);
            row->AddComponent<Vantor::CanvasGroup>();
            row->AddComponent<Row>();
        }
        UI("Spacer", object);
        made->SetPresetCount(preset);
        made->OnEditorBeforeSerialize();
        object->SetActive(true);
        return made;
    }
    template <class Walk>
    static Indices Walked(Walk&& walk) {
        Indices seen;
        for (auto [index, row] : walk) {
            EXPECT_NE(row, nullptr);
            seen.push_back(index);
        }
        return seen;
    }
    Indices Shown() const {
        Indices shown;
        for (int32_t i = 0; i < 5; ++i)
            if (pool->Items()[i]->IsActive()) shown.push_back(i);
        return shown;
    }
    bool Logged(const std::string& text) {
        for (const auto& line : capture->Texts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    GUIPool* pool = nullptr;
    std::vector<std::string> events;
    std::vector<int32_t> changes;
};

TEST_F(GUIPoolTest, ShowPassesYieldTheShownEntriesAndCountTheChange) {
    ASSERT_EQ(pool->Items().size(), 5u);
    EXPECT_EQ(Walked(pool->ShowItems<Row>(3)), (Indices{0, 1, 2}));
    EXPECT_EQ(Shown(), (Indices{0, 1, 2}));
    EXPECT_EQ(events, (std::vector<std::string>{"will show", "did show"}));
    EXPECT_EQ(Walked(pool->ShowItems<Row>(2)), (Indices{0, 1}));
    EXPECT_EQ(Walked(pool->ShowItems<Row>(2)), (Indices{0, 1}));
    EXPECT_EQ(Walked(pool->ShowItems<Row>(7)), (Indices{0, 1, 2, 3, 4}));
    EXPECT_EQ(changes, (Indices{3, -1, 0, 3}));
    EXPECT_TRUE(Logged("Show overflow:<2>"));
    EXPECT_FALSE(pool->IterateItems());
}

TEST_F(GUIPoolTest, HidePassesKeepTheLastEntries) {
    pool->ShowItemsNow(5);
    EXPECT_EQ(Walked(pool->HideItems<Row>(2)), (Indices{3, 4}));
    EXPECT_EQ(Shown(), (Indices{3, 4}));
    EXPECT_EQ(Walked(pool->HideItems<Row>(7)), (Indices{0, 1, 2, 3, 4}));
    EXPECT_TRUE(Logged("Hide overflow:<2>"));
    EXPECT_EQ(Walked(pool->HideItems<Row>()), Indices{});  // the unset count hides all
    EXPECT_EQ(Shown(), Indices{});
    EXPECT_EQ(changes, (Indices{5, -3, 3, -5}));
}

TEST_F(GUIPoolTest, NegativeShowCountActsAsZero) {
    pool->ShowItemsNow(2);
    EXPECT_EQ(Walked(pool->ShowItems<Row>()), Indices{});
    EXPECT_EQ(Shown(), Indices{});
    EXPECT_EQ(changes.back(), -2);
    EXPECT_FALSE(Logged("overflow"));
}

TEST_F(GUIPoolTest, DroppedWalkClosesItsPass) {
    pool->ShowItemsNow(5);
    changes.clear();
    events.clear();
    {
        auto walk = pool->ShowItems<Row>(3);
        auto it = walk.begin();
        EXPECT_EQ((*it).first, 0);
        EXPECT_TRUE(pool->IterateItems());
        // A second pass while this one is open is only warned about.
        pool->HideItemsNow(5);
        EXPECT_TRUE(Logged("Hide iterated:<2>"));
    }
    EXPECT_FALSE(pool->IterateItems());
    EXPECT_EQ(Shown(), (Indices{0, 1, 2}));
    EXPECT_EQ(events, (std::vector<std::string>{"will show", "will hide", "did hide", "did show"}));
    EXPECT_EQ(changes, (Indices{0, -2}));
    // A sequence never walked changes nothing.
    { auto idle = pool->HideItems<Row>(0); }
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(GUIPoolTest, LookupsReadTheActiveEntries) {
    pool->Items()[0]->ActiveItem(true);
    pool->Items()[2]->ActiveItem(true);
    Row* row = nullptr;
    ASSERT_TRUE(pool->GetItem<Row>(1, row));
    EXPECT_EQ(row, pool->Items()[2].get());
    int32_t index = -1;
    EXPECT_TRUE(pool->GetItem<Row>(row, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(pool->ContainsItem(pool->Items()[1].get()));
    EXPECT_EQ(pool->CountItems(), 2);
    Row* found = nullptr;
    EXPECT_TRUE(pool->FindItem<Row>([&](Row* r) { return r != pool->Items()[0].get(); }, found));
    EXPECT_EQ(found, row);
    Row* first = nullptr;
    EXPECT_TRUE(pool->FirstItem<Row>(first));
    EXPECT_EQ(first, pool->Items()[0].get());
}

TEST_F(GUIPoolTest, ReplaceSwapsListPlacesAndSiblingIndices) {
    pool->ShowItemsNow(5);
    GUIPoolItem* a = pool->Items()[1].get();
    GUIPoolItem* b = pool->Items()[3].get();
    pool->ReplaceItem(b, a);
    EXPECT_EQ(pool->Items()[1].get(), b);
    EXPECT_EQ(pool->Items()[3].get(), a);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 3);
    EXPECT_EQ(pool->Items()[2]->transform()->GetSiblingIndex(), 2);
    pool->Items()[4]->ActiveItem(false);
    pool->ReplaceItem(pool->Items()[0].get(), pool->Items()[4].get());  // not both active: nothing
    EXPECT_EQ(pool->Items()[0]->transform()->GetSiblingIndex(), 0);
}

TEST_F(GUIPoolTest, PresetCountOtherThanTheEntriesIsWarnedAtAwake) {
    Make(3, 4);
    EXPECT_TRUE(Logged("Check items in gui pool"));
}

}  // namespace
}  // namespace Quorvik::Engine
