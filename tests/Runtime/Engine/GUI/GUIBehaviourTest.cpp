#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

using Calls = std::vector<std::string>;
using Event = GUIBehaviour::Event;

// Records its lifecycle; its start waits for `gate` when `wait` is set.
class Probe : public GUIBehaviour {
public:
    static inline Event asked = Event::Update | Event::PostUpdate | Event::LateUpdate | Event::Focus;
    static inline bool wait = false;
    static inline bool fault = false;
    static inline Vantor::TaskCompletionSource<bool>* gate = nullptr;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<Probe>(*this); }

    Calls calls;
    int updates = 0, posts = 0, lates = 0;
    std::vector<bool> focus;

    using GUIBehaviour::parentCanvas;
    using GUIBehaviour::parentGroup;

protected:
    Event OnLifecycleAwake() override {
        GUIBehaviour::OnLifecycleAwake();
        return asked;
    }
    Vantor::Task<bool> LifecycleStart() override {
        if (fault) return Vantor::Tasks::FromException<bool>(std::make_exception_ptr(std::runtime_error("broken")));
        if (wait && gate != nullptr) return gate->Task();
        return GUIBehaviour::LifecycleStart();
    }
    void OnLifecycleStart() override { calls.push_back("start"); }
    void OnLifecycleEnable(bool refresh) override { calls.push_back(refresh ? "enable+" : "enable-"); }
    void OnLifecycleDisable(bool refresh) override { calls.push_back(refresh ? "disable+" : "disable-"); }
    void OnVantorCanvasGroupChanged(bool active) override { calls.push_back(active ? "group:on" : "group:off"); }
    void OnVantorCanvasHierarchyChanged(bool active) override { calls.push_back(active ? "canvas:on" : "canvas:off"); }
    void OnEventUpdate(float, float) override { ++updates; }
    void OnEventPostUpdate(float, float) override { ++posts; }
    void OnEventLateUpdate(float, float) override { ++lates; }
    void OnEventFocus(bool value) override { focus.push_back(value); }
};

class GUIBehaviourTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        Probe::asked = Event::Update | Event::PostUpdate | Event::LateUpdate | Event::Focus;
        Probe::wait = false;
        Probe::fault = false;
        Probe::gate = nullptr;
    }
};

TEST_F(GUIBehaviourTest, StartedElementGetsTheFrameEventsItAskedForOnly) {
    Probe::asked = Event::Update | Event::LateUpdate;
    auto* probe = UI("Probe")->AddComponent<Probe>();
    EXPECT_TRUE(probe->IsStart());
    EXPECT_EQ(probe->calls, (Calls{"start", "enable+"}));
    Frame();
    GUILauncher::OnFocus().Raise(false);
    EXPECT_EQ(probe->updates, 1);
    EXPECT_EQ(probe->posts, 0);
    EXPECT_EQ(probe->lates, 1);
    EXPECT_TRUE(probe->focus.empty());
}

TEST_F(GUIBehaviourTest, FocusIsForwardedBothWays) {
    auto* probe = UI("Probe")->AddComponent<Probe>();
    GUILauncher::OnFocus().Raise(false);
    GUILauncher::OnFocus().Raise(true);
    EXPECT_EQ(probe->focus, (std::vector<bool>{false, true}));
}

TEST_F(GUIBehaviourTest, WaitingStartToggledBeforeItEndsEvaluatesActivityOnce) {
    Vantor::TaskCompletionSource<bool> gate;
    Probe::wait = true;
    Probe::gate = &gate;
    auto* probe = UI("Probe")->AddComponent<Probe>();
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Frame();
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_EQ(probe->updates, 0);
    gate.TrySetResult(true);
    Vantor::Player::Step(1);
    EXPECT_EQ(probe->calls, (Calls{"start", "enable+"}));
    Frame();
    EXPECT_EQ(probe->updates, 1);
}

TEST_F(GUIBehaviourTest, AncestorGroupHiddenAndShownInOneFrame) {
    auto* root = UI("Root");
    auto* group = root->AddComponent<Vantor::CanvasGroup>();
    auto* probe = UI("Probe", UI("Middle", root))->AddComponent<Probe>();
    Vantor::Player::Step(1);
    probe->calls.clear();
    group->SetAlpha(0.0f);
    EXPECT_FALSE(probe->IsActive());
    Frame();
    EXPECT_EQ(probe->updates, 0);
    group->SetAlpha(1.0f);
    EXPECT_EQ(probe->calls, (Calls{"disable+", "group:off", "enable-", "group:on"}));
    Frame();
    EXPECT_EQ(probe->updates, 1);
    // The interactable and raycast switches play no part in the activity.
    GUIExtensions::GuiInteractable(group, false);
    GUIExtensions::GuiBlocker(group, false);
    EXPECT_TRUE(probe->IsActive());
}

TEST_F(GUIBehaviourTest, DisabledAncestorCanvasDeactivatesAndReactivates) {
    auto* root = UI("Root");
    auto* canvas = root->AddComponent<Vantor::Canvas>();
    auto* probe = UI("Probe", root)->AddComponent<Probe>();
    Vantor::Player::Step(1);
    probe->calls.clear();
    canvas->SetEnabled(false);
    EXPECT_EQ(probe->calls, (Calls{"disable+", "canvas:off"}));
    Vantor::Player::Step(1);
    canvas->SetEnabled(true);
    EXPECT_EQ(probe->calls, (Calls{"disable+", "canvas:off", "enable+", "canvas:on"}));
}

TEST_F(GUIBehaviourTest, AncestorListsAreKeptAfterAMove) {
    auto* hidden = UI("Hidden");
    auto* hiddenGroup = hidden->AddComponent<Vantor::CanvasGroup>();
    auto* first = UI("First");
    first->AddComponent<Vantor::CanvasGroup>();
    first->AddComponent<Vantor::Canvas>();
    auto* object = UI("Probe", first);
    auto* probe = object->AddComponent<Probe>();
    ASSERT_EQ(probe->parentGroup.size(), 1u);
    ASSERT_EQ(probe->parentCanvas.size(), 1u);
    object->transform()->SetParent(hidden->transform(), false);
    hiddenGroup->SetAlpha(0.0f);
    EXPECT_TRUE(probe->IsActive());  // the new parent's group is not among its lists
}

TEST_F(GUIBehaviourTest, InertElementsNeverGetUpdates) {
    for (bool fault : {false, true}) {
        SCOPED_TRACE(fault);
        Vantor::TaskCompletionSource<bool> gate;
        Probe::wait = !fault;
        Probe::fault = fault;
        Probe::gate = &gate;
        auto* probe = UI("Probe")->AddComponent<Probe>();
        gate.TrySetResult(false);
        Vantor::Player::Step(1);
        probe->SetEnabled(false);
        probe->SetEnabled(true);
        Frame();
        EXPECT_FALSE(probe->IsStart());
        EXPECT_EQ(probe->calls, (Calls{"start"}));
        EXPECT_EQ(probe->updates, 0);
    }
    int faults = 0;
    for (const auto& text : capture->Texts()) faults += text.find("start faulted") != std::string::npos;
    EXPECT_EQ(faults, 1);
}

// Destroys its victim from its own update, ahead of the victim in the same raise.
class Killer : public GUIBehaviour {
public:
    Vantor::Object* victim = nullptr;

protected:
    Event OnLifecycleAwake() override { return GUIBehaviour::OnLifecycleAwake() | Event::Update; }
    void OnEventUpdate(float, float) override {
        if (victim != nullptr) Vantor::Object::DestroyImmediate(std::exchange(victim, nullptr));
    }
};

TEST_F(GUIBehaviourTest, AnElementDestroyedDuringARaiseHearsNothingMore) {
    for (bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject);
        auto* killer = UI("Killer")->AddComponent<Killer>();
        auto* victim = UI("Victim")->AddComponent<Probe>();
        auto* kept = UI("Kept")->AddComponent<Probe>();
        ASSERT_TRUE(victim->IsStart());
        killer->victim = wholeObject ? static_cast<Vantor::Object*>(victim->sceneObject()) : victim;
        Frame();
        // Destroyed, not yet freed: the free waits for the next frame step.
        EXPECT_EQ(victim->updates, 0);
        EXPECT_EQ(victim->lates, 0);
        EXPECT_EQ(kept->updates, 1);
        EXPECT_EQ(kept->lates, 1);
        Frame();
        EXPECT_EQ(kept->updates, 2);
        Vantor::Object::DestroyImmediate(killer->sceneObject());
        Vantor::Object::DestroyImmediate(kept->sceneObject());
    }
}

TEST_F(GUIBehaviourTest, VisibleUsesOnlyTheGroupOnItsOwnObject) {
    auto* own = UI("Own");
    auto* group = own->AddComponent<Vantor::CanvasGroup>();
    auto* probe = own->AddComponent<Probe>();
    probe->Visible(false);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(probe->IsActive());
    GUIExtensions::GuiVisible(probe, true);
    EXPECT_TRUE(probe->IsActive());

    // A stored group from another object is refused with a warning.
    auto* other = UI("Other")->AddComponent<Vantor::CanvasGroup>();
    auto* copy = Vantor::Object::Instantiate(own);
    auto* copied = copy->GetComponent<Probe>();
    ASSERT_EQ(copied->RectGroup(), group);
    copied->Visible(false);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(other->alpha(), 1.0f);
    bool warned = false;
    for (const auto& text : capture->Texts())
        warned |= text.find("Try change visible element without component:CanvasGroup") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(GUIBehaviourTest, ExtensionsAreSafeOnAbsentTargets) {
    EXPECT_TRUE(GUIExtensions::GuiOpaque(nullptr));
    GUIExtensions::GuiVisible(static_cast<Vantor::CanvasGroup*>(nullptr), false);
    GUIExtensions::GuiVisible(static_cast<GUIBehaviour*>(nullptr), false);
    GUIExtensions::GuiSetActive(static_cast<GUIBehaviour*>(nullptr), false);
    auto* object = UI("Element");
    auto* probe = object->AddComponent<Probe>();
    GUIExtensions::GuiSetActive(probe, false);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(probe->calls.back(), "disable-");  // switched on earlier in this same frame
    GUIExtensions::GuiSetActive(probe->RectTransform(), true);
    EXPECT_TRUE(object->activeSelf());
}

}  // namespace
}  // namespace Quorvik::Engine
