/*
 * Builds a six-node map strip from bare scene objects and checks how it numbers its nodes, picks
 * their looks and sizes, shows gift markers and handles gift subscriptions. SetUp wires by hand
 * the references a scene would carry, then lets the strip and the money bubbles collect their own
 * children. The numbering and gift tests write a level into the shared profile statistics, call
 * Setup on the strip and read the result back through Numbers, Look and Visuals. These helpers
 * index the strip's own node list, which runs opposite to the order of creation.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <string>
#include <vector>

#include "Assets/Scripts/Features/GiftsSettings.h"
#include "Assets/Scripts/GUI/GUIBubbleHandler.h"
#include "Assets/Scripts/GUI/GUIBubbleMoney.h"
#include "Assets/Scripts/GUI/GUIMapNode.h"
#include "Assets/Scripts/GUI/GUIMapNodeVisuals.h"
#include "Assets/Scripts/GUI/GUIMapScroll.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/LayoutElement.h"
#include "Vantor/UI/RichText.h"

namespace {

using namespace Quorvik::Engine;

// A strip of six nodes as the map screen lays it out; the fixture's gifts are 40 coins on level
// 30 (a second row of 9 tickets for it is never read) and 2 tickets on level 32.
class GUIMapScrollTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
        auto* root = View("Screen");
        scroll = Rect("MapScroll", root)->AddComponent<GUIMapScroll>();
        auto* rootMap = Rect("RootMap", scroll->sceneObject());
        scroll->rootMap = Vantor::Ref<Vantor::RectTransform>(rootMap->GetComponent<Vantor::RectTransform>());
        for (int i = 0; i < 6; ++i) {
            auto* node = Rect("Node" + std::to_string(i), rootMap)->AddComponent<GUIMapNode>();
            // Two layout elements sit on the same object, one per size, and the numbering test
            // expects exactly one of them to be enabled on each node.
            node->layoutElementShort = Vantor::Ref<Vantor::LayoutElement>(node->sceneObject()->AddComponent<Vantor::LayoutElement>());
            node->layoutElementLong = Vantor::Ref<Vantor::LayoutElement>(node->sceneObject()->AddComponent<Vantor::LayoutElement>());
            auto* visuals = Rect("Visuals", node->sceneObject())->AddComponent<GUIMapNodeVisuals>();
            auto* at = visuals->sceneObject();
            // The state objects start inactive, so a look seen by a test was switched on by the
            // code under test and not by this set-up.
            visuals->stateNext = Part("Next", at);
            visuals->stateActive = Part("Active", at);
            visuals->stateDone = Part("Done", at);
            auto* label = Rect("Number", at);
            label->AddComponent<Vantor::RichText>();
            visuals->text.emplace_back(label->AddComponent<GUIText>());
            visuals->rootGiftActive = Part("GiftActive", at);
            visuals->bubbleMoneyActive = Bubble(visuals->rootGiftActive->sceneObject());
            visuals->rootGiftNext = Part("GiftNext", at);
            visuals->bubbleMoneyNext = Bubble(visuals->rootGiftNext->sceneObject());
            node->guiNode = Vantor::Ref<GUIMapNodeVisuals>(visuals);
        }
        // The fixture never fills guiNodes itself. This call comes after the loop so that all six
        // nodes and their visuals exist before the strip is asked to prepare its data.
        scroll->OnEditorBeforeSerialize();
        Vantor::Player::Step(2);
    }
    void TearDown() override {
        ResetViews();
        FlowFixture::TearDown();
    }
    static Vantor::SceneObject* Rect(const std::string& name, Vantor::SceneObject* parent) {
        return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform());
    }
    // Creates an inactive child and returns its RectTransform, the form in which the visuals hold
    // their states and gift roots.
    static Vantor::Ref<Vantor::RectTransform> Part(const std::string& name, Vantor::SceneObject* parent) {
        auto* object = Rect(name, parent);
        object->SetActive(false);
        return Vantor::Ref<Vantor::RectTransform>(object->GetComponent<Vantor::RectTransform>());
    }
    // Builds a handler whose preset is a bubble with one money widget per currency. The bubble's
    // values list is not filled here, so the hook must run after both widgets have been added.
    static Vantor::Ref<GUIBubbleHandler> Bubble(Vantor::SceneObject* parent) {
        auto* handler = Rect("Handler", parent)->AddComponent<GUIBubbleHandler>();
        auto* bubble = Rect("Bubble", handler->sceneObject())->AddComponent<GUIBubbleMoney>();
        // The order matters: the gift test reads coins from values[0] and tickets from values[1].
        for (const char* currency : {"Coins", "Tickets"}) {
            auto* object = Rect(currency, bubble->sceneObject());
            object->AddComponent<Vantor::RichText>();
            auto* money = object->AddComponent<GUIMoney>();
            money->text = Vantor::Ref<GUIText>(object->AddComponent<GUIText>());
            money->type = currency;
        }
        bubble->OnEditorBeforeSerialize();
        handler->preset = Vantor::Ref<GUIBubble>(bubble);
        return Vantor::Ref<GUIBubbleHandler>(handler);
    }
    // The index follows guiNodes, not the object names: Visuals(0) belongs to Node5, the node with
    // the lowest level number.
    GUIMapNodeVisuals* Visuals(std::size_t i) const { return scroll->guiNodes[i]->guiNode.get(); }
    // "done 5", "active 6", "next 7" or "blank" with an empty number.
    std::string Look(std::size_t i) const {
        const GUIMapNodeVisuals* v = Visuals(i);
        const std::string number = v->text.front()->Text();
        // The first active state wins, in the order done, active, next.
        if (v->stateDone->sceneObject()->activeSelf()) return "done " + number;
        if (v->stateActive->sceneObject()->activeSelf()) return "active " + number;
        if (v->stateNext->sceneObject()->activeSelf()) return "next " + number;
        // A number without any active state gives "no look 7", for example, so a failed comparison
        // shows which half is missing; "blank" needs both to be absent.
        return number.empty() ? "blank" : "no look " + number;
    }
    std::vector<int32_t> Numbers() const {
        std::vector<int32_t> numbers;
        for (const auto& node : scroll->guiNodes) numbers.push_back(node->NodeNumber());
        return numbers;
    }

    // Not owned: the component lives on its scene object, and the subscription test destroys that
    // object before TearDown.
    GUIMapScroll* scroll = nullptr;
};

}  // namespace

TEST_F(GUIMapScrollTest, NodesAreCollectedLastFirstAndNumberedAroundTheProgression) {
    ASSERT_EQ(scroll->guiNodes.size(), 6u);
    EXPECT_EQ(scroll->guiNodes.front()->sceneObject()->name(), "Node5");
    struct Case {
        int32_t level;
        int32_t completedShown;
        std::vector<int32_t> numbers;
        std::vector<std::string> looks;
    };
    // The first number is the level minus completedShown, with a negative count taken as 0, and
    // each later node adds one. Level 7 with 2 shown starts at 5, and with -3 shown it starts at
    // 7. Level 1 with 2 shown starts at -1, and the nodes numbered -1 and 0 stay blank because
    // levels begin at 1.
    const Case cases[] = {
        {1, 2, {-1, 0, 1, 2, 3, 4}, {"blank", "blank", "active 1", "next 2", "next 3", "next 4"}},
        {7, 2, {5, 6, 7, 8, 9, 10}, {"done 5", "done 6", "active 7", "next 8", "next 9", "next 10"}},
        {7, 0, {7, 8, 9, 10, 11, 12}, {"active 7", "next 8", "next 9", "next 10", "next 11", "next 12"}},
        // A negative count cannot start the strip above the current level.
        {7, -3, {7, 8, 9, 10, 11, 12}, {"active 7", "next 8", "next 9", "next 10", "next 11", "next 12"}},
    };
    // All cases reuse one strip, so each Setup must also undo the previous looks: the first node
    // goes from "done 5" in the second case to "active 7" in the third.
    for (const Case& c : cases) {
        SCOPED_TRACE("L = " + std::to_string(c.level) + ", completedShown = " + std::to_string(c.completedShown));
        Statistics()->LevelsProgression(c.level);
        // Must be set before Setup, which derives the first number from it.
        scroll->completedShown = c.completedShown;
        scroll->Setup(Statistics());
        EXPECT_EQ(Numbers(), c.numbers);
        std::vector<std::string> looks;
        for (std::size_t i = 0; i < 6; ++i) looks.push_back(Look(i));
        EXPECT_EQ(looks, c.looks);
        // Only the current level's node takes the long size.
        for (const auto& node : scroll->guiNodes) {
            const bool current = node->NodeNumber() == c.level;
            EXPECT_EQ(node->layoutElementLong->enabled(), current);
            EXPECT_EQ(node->layoutElementShort->enabled(), !current);
        }
    }
    GUIMapNode* node = nullptr;
    EXPECT_TRUE(scroll->TryNode(9, node));
    // The last case left the numbers 7 to 12, so level 9 is at index 2.
    EXPECT_EQ(node, scroll->guiNodes[2].get());
    EXPECT_FALSE(scroll->TryNode(40, node));
    // The pointer still held the node of level 9, so this proves that a failed lookup clears its
    // output.
    EXPECT_EQ(node, nullptr);
    // Without statistics the numbering starts from 0 and every node's number is cleared.
    scroll->Setup(nullptr);
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0}));
}

TEST_F(GUIMapScrollTest, AGiftMarkerShowsItsRewardAndGoesWhenTheGiftIsClaimed) {
    // With 0 claimed, the gift of level 30 is still open; the claim further down raises this to
    // 30.
    Statistics()->ClaimedProgressGifts(0);
    Statistics()->LevelsProgression(30);
    scroll->Setup(Statistics());
    // Nodes 28 .. 33: the current level's marker on node 30, the coming one's on 32.
    GUIMapNodeVisuals* current = Visuals(2);
    GUIMapNodeVisuals* coming = Visuals(4);
    EXPECT_TRUE(current->rootGiftActive->sceneObject()->activeSelf());
    EXPECT_FALSE(current->rootGiftNext->sceneObject()->activeSelf());
    EXPECT_TRUE(coming->rootGiftNext->sceneObject()->activeSelf());
    EXPECT_FALSE(coming->rootGiftActive->sceneObject()->activeSelf());
    // These are levels 28, 29, 31 and 33, which have no gift, so neither kind of marker may show.
    for (std::size_t i : {0u, 1u, 3u, 5u}) {
        EXPECT_FALSE(Visuals(i)->rootGiftActive->sceneObject()->activeSelf()) << i;
        EXPECT_FALSE(Visuals(i)->rootGiftNext->sceneObject()->activeSelf()) << i;
    }
    // The first row of level 30 is its gift: 40 coins and no tickets.
    auto* bubble = dynamic_cast<GUIBubbleMoney*>(current->bubbleMoneyActive->preset.get());
    ASSERT_NE(bubble, nullptr);
    ASSERT_EQ(bubble->values.size(), 2u);
    EXPECT_TRUE(bubble->values[0]->sceneObject()->activeSelf());
    EXPECT_FALSE(bubble->values[1]->sceneObject()->activeSelf());
    // The amount is read only after thirty more frames, which gives a value that builds up over
    // time the chance to reach its end.
    Vantor::Player::Step(30);
    EXPECT_EQ(bubble->values[0]->Value().Precision(), 40);

    // Claimed on the map screen: the marker goes without a new set-up; the coming one stays.
    Statistics()->ClaimedProgressGifts(30);
    EXPECT_FALSE(current->rootGiftActive->sceneObject()->activeSelf());
    EXPECT_TRUE(coming->rootGiftNext->sceneObject()->activeSelf());
}

TEST_F(GUIMapScrollTest, ANodeHoldsOneGiftSubscriptionDroppedWhenDisabledOrDestroyed) {
    // The event is static and shared, so the test compares against a starting count, which already
    // includes the six nodes made by SetUp.
    const int before = ProfileStatistics::OnProgressGiftChange.Count();
    GUIMapNodeVisuals* visuals = Visuals(0);
    EXPECT_TRUE(visuals->IsSubscribed());
    // Each round disables and enables the node and then sets the strip up again. A subscription
    // added twice by either step would leave the final count above the starting one.
    for (int i = 0; i < 3; ++i) {
        visuals->sceneObject()->SetActive(false);
        EXPECT_FALSE(visuals->IsSubscribed());
        visuals->sceneObject()->SetActive(true);
        Statistics()->LevelsProgression(5 + i);
        scroll->Setup(Statistics());
    }
    EXPECT_EQ(ProfileStatistics::OnProgressGiftChange.Count(), before);
    Vantor::Object::DestroyImmediate(scroll->sceneObject());
    Vantor::Object::ProcessPendingDestroys();
    // One subscription per node is gone once the pending destroys have run: six nodes, six fewer.
    EXPECT_EQ(ProfileStatistics::OnProgressGiftChange.Count(), before - 6);
}

TEST_F(GUIMapScrollTest, TheClaimAnimationsCallBackAtOnce) {
    int calls = 0;
    // The claim is started at three levels: the strip, a node and its visuals. No frame is stepped
    // before the check, so each callback has to run inside its own call, and the count must be 3.
    scroll->NodeAnimationClaim(3, [&] { ++calls; });
    scroll->guiNodes[0]->AnimationClaim([&] { ++calls; });
    Visuals(0)->AnimationClaim([&] { ++calls; });
    EXPECT_EQ(calls, 3);
}
