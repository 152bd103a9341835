#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/GUI/GUIScrollBehaviour.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"
#include "tests/Runtime/Engine/GUI/GUIScrollKit.h"

namespace Quorvik::Engine {
namespace {

using B = GUIScrollBehaviour::Behaviour;

class GUIScrollBehaviourTest : public GUIFixture {};

TEST_F(GUIScrollBehaviourTest, EachValueSetsItsAxesInNamedOrder) {
    struct Case {
        B behaviour;
        Vantor::Vector2 expected;  // horizontal, vertical; from (0.3, 0.7)
    };
    const Case cases[] = {
        {B::None, {0.3f, 0.7f}},
        {B::VerticalDown, {0.3f, 0.0f}},
        {B::VerticalMiddle, {0.3f, 0.5f}},
        {B::VerticalUp, {0.3f, 1.0f}},
        {B::HorizontalLeft, {0.0f, 0.7f}},
        {B::HorizontalRight, {1.0f, 0.7f}},
        {B::VerticalDownAndHorizontalRight, {1.0f, 0.0f}},
        {B::VerticalUpAndHorizontalMiddle, {0.5f, 1.0f}},
        {B::HorizontalLeftAndVerticalUp, {0.0f, 1.0f}},
        {B::HorizontalMiddleAndVerticalMiddle, {0.5f, 0.5f}},
        {B::HorizontalRightAndVerticalDown, {1.0f, 0.0f}},
    };
    auto* view = UI("View")->AddComponent<Vantor::ScrollRect>();
    for (const Case& each : cases) {
        view->SetNormalizedPosition({0.3f, 0.7f});
        GUIScrollBehaviour::Apply(view, each.behaviour);
        EXPECT_EQ(view->normalizedPosition(), each.expected) << static_cast<int>(each.behaviour);
    }
    GUIScrollBehaviour::Apply(nullptr, B::VerticalUp);  // no view: nothing
}

TEST_F(GUIScrollBehaviourTest, OnEnableVerticalUpShowsTheTopAtEachEnable) {
    GUIScroll* list = ScrollKit::VerticalList("List", 5);
    auto* object = list->sceneObject();
    object->SetActive(false);
    auto* behaviour = object->AddComponent<GUIScrollBehaviour>();
    behaviour->onEnable = B::VerticalUp;
    behaviour->onDisable = B::VerticalMiddle;
    object->SetActive(true);
    Vantor::ScrollRect* view = list->Scroll();
    EXPECT_EQ(behaviour->scroll.get(), view);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.0f);
    view->SetVerticalNormalizedPosition(0.0f);
    object->SetActive(false);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.5f);
    view->SetVerticalNormalizedPosition(0.0f);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.0f);
}

TEST_F(GUIScrollBehaviourTest, ARefusedEntryDraggedPastTheThresholdIsReleasedAndItsClickIgnored) {
    GUIScroll* list = ScrollKit::VerticalList("List", 3);
    std::vector<std::string> calls;
    list->OnUp += [&](GUIScrollItem* item) { calls.push_back("up " + item->name()); };
    list->NonUp += [&](GUIScrollItem* item) { calls.push_back("nonup " + item->name()); };
    list->NonClick += [&](GUIScrollItem* item) { calls.push_back("nonclick " + item->name()); };
    GUIScrollItem* item = ScrollKit::Item(list, 1);
    item->Interact(false);
    Vantor::PointerEventData pointer;
    pointer.position = {50, 500};
    item->OnPointerDown(pointer);
    item->OnBeginDrag(pointer);
    pointer.position = {50, 551};
    item->OnDrag(pointer);
    item->OnPointerUp(pointer);
    item->OnPointerClick(pointer);
    EXPECT_EQ(calls, std::vector<std::string>{"up Item1"});
}

}  // namespace
}  // namespace Quorvik::Engine
