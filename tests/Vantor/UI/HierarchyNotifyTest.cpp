/*
 * Checks who is told, and in which order, when a tree of rectangles is moved, reordered, resized
 * or animated, and what follows from that for layout and for a graphic's mesh. Listeners on the
 * objects write into one list owned by the fixture, so the order between different objects can be
 * compared as well. A test builds its tree, empties the list with Take, makes one change and
 * compares what was heard. Layout requests are held globally by LayoutRebuilder, so the layout
 * tests take the marks left by their own setup before they count new ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/BaseMeshEffect.h"
#include "Vantor/UI/Graphic.h"
#include "Vantor/UI/LayoutGroup.h"
#include "Vantor/UI/LayoutRebuilder.h"
#include "Vantor/UI/RectTransform.h"

namespace Vantor {
namespace {

// Writes down every notification its object hears, tagged with the object's name.
class Listener : public Cloneable<Listener, UIBehaviour> {
public:
    // Not owned. It is null until the fixture sets it after AddComponent, so messages sent while
    // the component is being added are dropped.
    std::vector<std::string>* heard = nullptr;

    void OnRectTransformDimensionsChange() override { Note("size"); }
    void OnBeforeTransformParentChanged() override { Note("before parent"); }
    void OnTransformParentChanged() override { Note("parent"); }
    void OnTransformChildrenChanged() override { Note("children"); }
    void OnDidApplyAnimationProperties() override { Note("animated"); }

private:
    void Note(const char* what) {
        if (heard != nullptr) heard->push_back(sceneObject()->name() + " " + what);
    }
};

class HierarchyNotifyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("UI"));
    }
    // Runs before the fixture's members are destroyed, so a listener told something during the
    // reset still writes into a live list.
    void TearDown() override { Player::Reset(); }

    RectTransform* Rect(const char* name, Transform* parent = nullptr) {
        // The object is created under its parent before it has a listener. It therefore misses its
        // own arrival, while a parent made by this helper can already hear "children".
        auto* rect = static_cast<RectTransform*>(SceneObject::Create<RectTransform>(name, parent)->transform());
        rect->sceneObject()->AddComponent<Listener>()->heard = &heard;
        return rect;
    }
    // Hands over the list and leaves it empty, so each check sees only what came after the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

TEST_F(HierarchyNotifyTest, AReparentTellsTheMovedTreeAndBothParents) {
    auto* left = Rect("L");
    auto* right = Rect("R");
    auto* moved = Rect("M", left);
    Rect("K", moved);
    // Drops the "children" messages that building the tree caused.
    Take();
    moved->SetParent(right);
    // All "before" messages come ahead of the move, the moved object first and then what is below
    // it. The same order follows after the move, and then the old parent is told before the new
    // one.
    EXPECT_EQ(Take(), (Heard{"M before parent", "K before parent", "M parent", "K parent", "L children", "R children"}));
    moved->SetParent(right);  // no change, no message
    EXPECT_TRUE(Take().empty());
}

// Destroys an object when its own object is about to move.
class Saboteur : public Cloneable<Saboteur, Behaviour> {
public:
    SceneObject* victim = nullptr;
    void OnBeforeTransformParentChanged() override {
        // The pointer is cleared before the destruction starts, so a further announcement cannot
        // destroy the same object twice.
        if (victim != nullptr) Object::DestroyImmediate(std::exchange(victim, nullptr));
    }
};

TEST_F(HierarchyNotifyTest, AMoveWhoseNewParentWentWhileItWasAnnouncedDoesNotHappen) {
    auto* left = Rect("L");
    auto* right = Rect("R");
    auto* moved = Rect("M", left);
    moved->sceneObject()->AddComponent<Saboteur>()->victim = right->sceneObject();
    Take();
    moved->SetParent(right);
    // The target was destroyed between the announcement and the move, so the move must look at the
    // new parent again after announcing. The object stays where it was, and neither a "parent" nor
    // a "children" message follows.
    EXPECT_EQ(moved->parent(), left);
    EXPECT_EQ(Take(), (Heard{"M before parent"}));
}

TEST_F(HierarchyNotifyTest, ReorderingAndDestroyingChildrenTellTheParent) {
    auto* parent = Rect("P");
    Rect("A", parent);
    auto* b = Rect("B", parent);
    Take();
    // B moves from index 1 to 0, which the parent hears once; repeating the index changes nothing
    // and stays silent.
    b->SetSiblingIndex(0);
    b->SetSiblingIndex(0);  // already there
    EXPECT_EQ(Take(), (Heard{"P children"}));
    Object::DestroyImmediate(b->sceneObject());
    EXPECT_EQ(Take(), (Heard{"P children"}));
}

TEST_F(HierarchyNotifyTest, ASizeChangeReachesTheRectanglesWhoseSizeFollows) {
    auto* parent = Rect("P");
    parent->SetSizeDelta(Vector2(200, 100));
    auto* stretched = Rect("S", parent);
    stretched->SetAnchorMin(Vector2(0, 0));
    // The anchors span the parent's width (0 to 1) but meet at 0 in height, so only a change of
    // the parent's width alters this rectangle's size.
    stretched->SetAnchorMax(Vector2(1, 0));
    auto* fixed = Rect("F", parent);
    Take();
    parent->SetSizeDelta(Vector2(300, 100));
    // The width goes from 200 to 300, so S grows by 100. F has no stretched anchors, keeps its
    // size and hears nothing.
    EXPECT_EQ(Take(), (Heard{"P size", "S size"}));
    parent->SetSizeDelta(Vector2(300, 50));  // the stretched child follows the width only
    EXPECT_EQ(Take(), (Heard{"P size"}));
    // Neither setting the same size again nor moving the pivot changes a size, so no message may
    // come.
    parent->SetSizeDelta(Vector2(300, 50));
    fixed->SetPivot(Vector2(0, 0));
    EXPECT_TRUE(Take().empty());
    stretched->SetParent(fixed);  // a new parent of another width
    // The size message arrives between the two parent messages: the new size is announced before
    // the move is reported as done.
    EXPECT_EQ(Take(), (Heard{"S before parent", "S size", "S parent", "P children", "F children"}));
}

TEST_F(HierarchyNotifyTest, ALayoutGroupAsksForALayoutWhenItsRectangleOrChildrenChange) {
    auto* rect = Rect("G");
    auto* group = rect->sceneObject()->AddComponent<LayoutGroup>();
    Rect("child", rect);
    EXPECT_EQ(LayoutRebuilder::TakeMarked().size(), 1u);  // enabled, then a child: one mark
    rect->SetSizeDelta(Vector2(10, 10));
    // TakeMarked emptied the list above, so this one mark comes from the size change alone.
    ASSERT_EQ(LayoutRebuilder::MarkedCount(), 1);
    EXPECT_EQ(LayoutRebuilder::TakeMarked()[0].get(), rect);
    auto* inner = Rect("inner", rect)->sceneObject()->AddComponent<LayoutGroup>();
    // Removes the marks left by adding the inner group, so that the count after the disabling
    // below starts from zero.
    LayoutRebuilder::TakeMarked();
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // One layout each: the earlier marks were only taken and never carried out, so the forced
    // rebuild is the only one that ran.
    EXPECT_EQ(group->layouts(), 1);
    EXPECT_EQ(inner->layouts(), 1);
    group->SetEnabled(false);
    // Disabling the group asks for one last layout itself.
    EXPECT_EQ(LayoutRebuilder::MarkedCount(), 1);
    LayoutRebuilder::TakeMarked();
    Rect("late", rect);  // a disabled group asks nothing
    EXPECT_EQ(LayoutRebuilder::MarkedCount(), 0);
}

// A rebuild lays out the groups below the rectangle as they stand now, not as at the last one.
TEST_F(HierarchyNotifyTest, ARebuildFindsTheGroupsAddedOrMovedOutSinceTheLast) {
    auto* rect = Rect("G");
    auto* first = Rect("first", rect)->sceneObject()->AddComponent<LayoutGroup>();
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // The holder has no group of its own, so the search must go on through it to deeper levels.
    auto* second = Rect("second", Rect("holder", rect))->sceneObject()->AddComponent<LayoutGroup>();
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // The first group was there for both rebuilds, the second only for the latter.
    EXPECT_EQ(first->layouts(), 2);
    EXPECT_EQ(second->layouts(), 1);
    // Outside the tree the group must no longer be reached from rect: its count goes from 2 to 3
    // through its own rebuild only, while the second group goes from 1 to 2.
    first->transform()->SetParent(nullptr);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<RectTransform*>(first->transform()));
    EXPECT_EQ(first->layouts(), 3);  // once, from its own rebuild
    EXPECT_EQ(second->layouts(), 2);
    // Destroys only the component; its object stays in the tree and is passed again by the next
    // rebuild.
    Object::DestroyImmediate(second);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);  // nothing left to lay out, nothing freed touched
}

// A change below a rectangle renews its parent's stamp as well: the parent's rebuild must still
// find the parent's own groups, not the rectangle's list.
TEST_F(HierarchyNotifyTest, ARebuildOfAParentAfterItsChildFindsTheParentsGroups) {
    auto* outer = Rect("outer");
    auto* outerGroup = outer->sceneObject()->AddComponent<LayoutGroup>();
    auto* inner = Rect("inner", outer);
    auto* innerGroup = Rect("row", inner)->sceneObject()->AddComponent<LayoutGroup>();
    LayoutRebuilder::ForceRebuildLayoutImmediate(inner);
    LayoutRebuilder::ForceRebuildLayoutImmediate(outer);
    EXPECT_EQ(outerGroup->layouts(), 1);
    // The row is laid out once from inner and once from outer, while the outer group is reached
    // only by the second rebuild.
    EXPECT_EQ(innerGroup->layouts(), 2);
}

TEST_F(HierarchyNotifyTest, TheAnimatorTellsTheInterfaceComponentsOfItsObject) {
    auto* rect = Rect("A");
    auto* animator = rect->sceneObject()->AddComponent<Animator>();
    Take();
    // Even a step of zero length sends the message.
    animator->Step(0.0f);
    EXPECT_EQ(Take(), (Heard{"A animated"}));
}

TEST_F(HierarchyNotifyTest, AnAnimatorPlaysAStateByHashAndRebindsToItsDefaults) {
    auto* animator = SceneObject::Create("A")->AddComponent<Animator>();
    const int32_t upper = animator->AddLayer("Upper");
    animator->AddState(upper, "Wave", 2.0f);
    animator->AddState(0, "Idle", 4.0f);
    animator->AddParameter("Go", Animator::ParameterType::Trigger);
    animator->Play(Animator::StringToHash("Wave"), -1, 0.5f);  // any layer: the first that has it
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(upper).shortNameHash, Animator::StringToHash("Wave"));
    // The third argument of Play is the normalized time itself: 0.5 is read back unchanged, though
    // the state was added with 2.0.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(upper).normalizedTime, 0.5f);
    animator->Play(Animator::StringToHash("Wave"), 0, 0.0f);  // not on the base layer
    // A state the named layer lacks is ignored, and the hash stays 0 as long as the layer has
    // played nothing.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    animator->SetTrigger(Animator::StringToHash("Go"));
    animator->Rebind();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(upper).shortNameHash, 0);
    // The trigger was set just before Rebind, so false here shows that Rebind clears parameters as
    // well as the playing states.
    EXPECT_FALSE(animator->GetBool(Animator::StringToHash("Go")));
    EXPECT_EQ(animator->rebinds(), 1);
}

// Shifts every vertex it gets one unit right.
class Shift : public Cloneable<Shift, BaseMeshEffect> {
public:
    void ModifyMesh(VertexHelper& vertexHelper) override {
        for (int32_t i = 0; i < vertexHelper.currentVertCount(); ++i) {
            UIVertex vertex;
            // Fills a local copy, so the shifted vertex has to be written back to take effect.
            vertexHelper.PopulateUIVertex(vertex, i);
            vertex.position.x += 1.0f;
            vertexHelper.SetUIVertex(vertex, i);
        }
    }
};

TEST_F(HierarchyNotifyTest, AGraphicBuildsOneQuadThroughItsEnabledModifiers) {
    auto* rect = Rect("G");
    rect->SetSizeDelta(Vector2(20, 10));
    auto* graphic = rect->sceneObject()->AddComponent<Graphic>();
    auto* shift = rect->sceneObject()->AddComponent<Shift>();  // enabling it rebuilds
    ASSERT_EQ(graphic->mesh().size(), 4u);
    // A 20 by 10 rectangle around its pivot runs from -10 to 10 and from -5 to 5. The shift of one
    // makes x run from -9 to 11. Corners go from bottom left to top left, top right and bottom
    // right, as the uvs of 1 and 3 show.
    EXPECT_EQ(graphic->mesh()[0].position, Vector3(-9, -5, 0));
    EXPECT_EQ(graphic->mesh()[2].position, Vector3(11, 5, 0));
    EXPECT_EQ(graphic->mesh()[1].uv0, Vector4(0, 1, 0, 0));
    EXPECT_EQ(graphic->mesh()[3].uv0, Vector4(1, 0, 0, 0));
    shift->SetEnabled(false);
    // Disabling the modifier rebuilds the mesh without it, so the corner is back at -10.
    EXPECT_EQ(graphic->mesh()[0].position, Vector3(-10, -5, 0));
}

}  // namespace
}  // namespace Vantor
