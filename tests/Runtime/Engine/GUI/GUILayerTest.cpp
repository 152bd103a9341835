/*
 * These tests show and hide layers through the static calls of GUILayer, which find a layer by its
 * type rather than by a pointer. The fixture records the will-show, did-show and did-hide events
 * in one list, and many callbacks write to the same list, so one comparison checks what ran and in
 * which order. The layer registry and the events are static and outlive a test, so set-up and
 * tear-down empty them. Later tests take the ready-made layer kinds and check when their blockers,
 * items and callbacks change: within the call, after one frame, or along a curve.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/Curves/LinearCurve.h"
#include "Runtime/Engine/GUI/GUILayers.h"
#include "Vantor/Core/Object.h"
#include "Vantor/UI/CanvasGroup.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

using Calls = std::vector<std::string>;

// Together with the two classes below it gives the lookup a small family: SubLayer can answer a
// request for BaseLayer, while OtherLayer is related to neither and must not be picked for one.
class BaseLayer : public GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<BaseLayer>(*this); }
};
class SubLayer : public BaseLayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<SubLayer>(*this); }
};
class OtherLayer : public GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<OtherLayer>(*this); }
};

class GUILayerTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        // The registry is static, so entries left by an earlier test would make the first layer of
        // a type here look like a second one.
        GUILayer::GameLayers().Clear();
        // The handlers capture this fixture, so they must not outlive it; TearDown clears the
        // three events for that reason.
        handles = {GUILayer::OnWillShow().Add([this](GUILayer* layer) { calls.push_back("will:" + Name(layer)); }),
                   GUILayer::OnDidShow().Add([this](GUILayer* layer) { calls.push_back("did:" + Name(layer)); }),
                   GUILayer::OnDidHide().Add([this](GUILayer* layer) { calls.push_back("hidden:" + Name(layer)); })};
    }
    // The events are emptied before the base tear-down, so nothing it destroys can add to the
    // recorded calls. The registry is emptied last, after the base has finished with the scene.
    void TearDown() override {
        GUILayer::OnWillShow().Clear();
        GUILayer::OnDidShow().Clear();
        GUILayer::OnDidHide().Clear();
        GUIFixture::TearDown();
        GUILayer::GameLayers().Clear();
    }
    // Accepts a null layer and writes it as "none", so an event raised without a layer shows up in
    // the list instead of crashing the test.
    static std::string Name(GUILayer* layer) { return layer ? layer->sceneObject()->name() : "none"; }

    // A layer on a canvas-group object, awake once its fields are set.
    template <class T>
    T* Make(const std::string& name, const std::function<void(T*)>& fill = nullptr) {
        auto* object = UI(name);
        object->AddComponent<Vantor::CanvasGroup>();
        // On an active object AddComponent would wake the layer at once, before fill has run.
        // Switching the object off holds the awake back until the SetActive(true) below.
        object->SetActive(false);
        T* layer = object->AddComponent<T>();
        if (fill) fill(layer);
        object->SetActive(true);
        return layer;
    }
    // Counts captured log lines that hold the text at any position, not only at the start. A line
    // that holds it twice still counts once.
    int Count(const std::string& prefix) {
        int n = 0;
        for (const auto& text : capture->Texts()) n += text.find(prefix) != std::string::npos;
        return n;
    }

    Calls calls;
    std::vector<Vantor::EventHandle> handles;
};

// No layer of exactly BaseLayer exists, so the request falls through to the registered SubLayer
// and logs a warning. The log is not emptied between calls, so the count goes from 1 to 2.
TEST_F(GUILayerTest, BaseTypeShowsItsSubtypeWithOneWarningPerCall) {
    Make<OtherLayer>("Other");
    auto* sub = Make<SubLayer>("Sub");
    BaseLayer* got = nullptr;
    // The callback writes to the same list as the events, which proves that it runs after did-show
    // and not just at some time during the call.
    GUILayer::Show<BaseLayer>([&](BaseLayer* layer) { got = layer; calls.push_back("callback"); });
    EXPECT_EQ(got, sub);
    EXPECT_TRUE(sub->IsOpen());
    EXPECT_EQ(calls, (Calls{"will:Sub", "did:Sub", "callback"}));
    EXPECT_EQ(Count("Duplicate name in inheritance <SubLayer>:<BaseLayer>"), 1);
    GUILayer::Show<BaseLayer>();
    EXPECT_EQ(Count("Duplicate name in inheritance <SubLayer>:<BaseLayer>"), 2);
    EXPECT_EQ(GUILayer::Layer<SubLayer>(), sub);  // exact: no warning
    // The shorter text matches each of the earlier warnings too, so a count still at 2 means the
    // exact lookup logged nothing of this kind.
    EXPECT_EQ(Count("Duplicate name"), 2);
}

// A layer that is already open gets no shortcut: the second Show raises both events and calls back
// again. Hide sets the group's alpha to 0.
TEST_F(GUILayerTest, ShowingAnOpenLayerRunsTheSequenceAgainAndHideDeactivates) {
    auto* layer = Make<OtherLayer>("Other");
    int done = 0;
    GUILayer::Show<OtherLayer>([&] { ++done; });
    GUILayer::Show<OtherLayer>([&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(layer->RectGroup()->alpha(), 1.0f);
    GUILayer::Hide<OtherLayer>([&] { calls.push_back("callback"); });
    EXPECT_FALSE(layer->IsOpen());
    EXPECT_EQ(layer->RectGroup()->alpha(), 0.0f);
    // Hiding has a single event, raised before the callback; the two shows before it give two full
    // will and did pairs.
    EXPECT_EQ(calls, (Calls{"will:Other", "did:Other", "will:Other", "did:Other", "hidden:Other", "callback"}));
}

// Destroying the object takes the layer out of the registry. A call for a type without a layer
// still has to call back, or a caller that waits for it would hang, but it raises no events.
TEST_F(GUILayerTest, MissingOrDestroyedTypeCallsBackAtOnceWithNone) {
    auto* layer = Make<OtherLayer>("Other");
    Vantor::Object::DestroyImmediate(layer->sceneObject());
    bool called = false;
    // The flag turns true only if the callback runs and gets null; a skipped callback and a found
    // layer both leave it false.
    GUILayer::Show<OtherLayer>([&](OtherLayer* found) { called = found == nullptr; });
    EXPECT_TRUE(called);
    int hides = 0;
    // No BaseLayer is made in this test, so this covers a type that was never registered, beside
    // the destroyed one above. Callbacks without a parameter run as well.
    GUILayer::Hide<BaseLayer>([&] { ++hides; });
    GUILayer::Show<BaseLayer>([&] { ++hides; });
    EXPECT_EQ(hides, 2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(GUILayer::All().empty());
}

// The registry holds one entry for a type and the first layer keeps it. A refused layer stays in
// the scene as a candidate and moves up once the holder is destroyed.
TEST_F(GUILayerTest, SecondOfATypeIsRefusedAndTakesTheEntryWhenTheFirstGoes) {
    auto* first = Make<OtherLayer>("First");
    auto* second = Make<OtherLayer>("Second");
    EXPECT_EQ(Count("Check logic"), 1);
    EXPECT_EQ(GUILayer::Layer<OtherLayer>(), first);
    Vantor::Object::DestroyImmediate(first->sceneObject());
    EXPECT_EQ(GUILayer::Layer<OtherLayer>(), second);
    // Destroying a layer that does not hold the entry must not remove the entry of the one that
    // does; a removal by type alone would fail here.
    auto* third = Make<OtherLayer>("Third");
    Vantor::Object::DestroyImmediate(third->sceneObject());  // refused: the entry stays
    EXPECT_EQ(GUILayer::Layer<OtherLayer>(), second);
    EXPECT_EQ(GUILayer::All().size(), 1u);
}

// The behaviour is already applied when Make returns, without a frame in between. It skips the
// will, did and hide events, so listeners can't learn of a layer's initial state from them.
TEST_F(GUILayerTest, BehaviourOnAwakeAppliesAtStartWithoutEvents) {
    auto* shown = Make<OtherLayer>("Shown", [](OtherLayer* l) { l->behaviourOnAwake = GUILayer::Behaviour::Show; });
    auto* hidden = Make<BaseLayer>("Hidden", [](BaseLayer* l) { l->behaviourOnAwake = GUILayer::Behaviour::Hide; });
    EXPECT_TRUE(shown->IsOpen());
    EXPECT_FALSE(hidden->IsOpen());
    EXPECT_EQ(hidden->RectGroup()->alpha(), 0.0f);
    EXPECT_TRUE(calls.empty());
}

// The transit layer finishes on the next player step and not inside the call. Code after Show or
// Hide therefore runs before the callback, and must not count on the new state yet.
TEST_F(GUILayerTest, TransitShowEndsOneFrameAfterTheCallNeverWithin) {
    Vantor::RectTransform* block = nullptr;
    auto* transit = Make<GUILayerTransit>("Transit", [&](GUILayerTransit* l) {
        auto* object = UI("Block", l->sceneObject());
        l->touchBlock = object->AddComponent<GUICollider>();
        block = object->GetComponent<Vantor::RectTransform>();
    });
    bool done = false;
    GUILayer::Show<GUILayerTransit>([&] { done = true; });
    EXPECT_FALSE(done);
    // The touch blocker is on as soon as Show is called, while the callback is still due, so input
    // is covered during the transition.
    EXPECT_TRUE(block->sceneObject()->activeSelf());
    Vantor::Player::Step(1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(transit->IsOpen());
    // Reset so that the callback of Hide is told apart from the one of Show.
    done = false;
    GUILayer::Hide<GUILayerTransit>([&] { done = true; });
    EXPECT_FALSE(done);
    Vantor::Player::Step(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(transit->IsOpen());
    EXPECT_FALSE(block->sceneObject()->activeSelf());
}

// Both the listed item and the blocker are switched off when the layer wakes. Show and Hide then
// switch them within the call, so no frame is run between the calls and the checks.
TEST_F(GUILayerTest, WaitLayerShowsItsBlockerOnlyWhileOpen) {
    Vantor::SceneObject* item = nullptr;
    Vantor::SceneObject* block = nullptr;
    Make<GUILayerWait>("Wait", [&](GUILayerWait* l) {
        item = UI("Item", l->sceneObject());
        block = UI("Block", l->sceneObject());
        l->listObjects.emplace_back(item->GetComponent<Vantor::RectTransform>());
        l->touchBlock = block->AddComponent<GUICollider>();
    });
    EXPECT_FALSE(item->activeSelf());
    EXPECT_FALSE(block->activeSelf());
    GUILayer::Show<GUILayerWait>();
    EXPECT_TRUE(item->activeSelf());
    EXPECT_TRUE(block->activeSelf());
    GUILayer::Hide<GUILayerWait>();
    EXPECT_FALSE(item->activeSelf());
    EXPECT_FALSE(block->activeSelf());
}

// Hide leaves the background's rectangle active, while the overlay's goes off with its layer. Both
// get the same call, so the difference lies in the layer kinds.
TEST_F(GUILayerTest, BackgroundStaysOnAndOverlayFollows) {
    Vantor::SceneObject* back = nullptr;
    Vantor::SceneObject* over = nullptr;
    Make<GUILayerBackground>("Back", [&](GUILayerBackground* l) {
        back = UI("B", l->sceneObject());
        l->background = back->GetComponent<Vantor::RectTransform>();
    });
    Make<GUILayerOverlay>("Over", [&](GUILayerOverlay* l) {
        over = UI("O", l->sceneObject());
        l->overlay = over->GetComponent<Vantor::RectTransform>();
    });
    GUILayer::Show<GUILayerOverlay>();
    GUILayer::Hide<GUILayerBackground>();
    GUILayer::Hide<GUILayerOverlay>();
    EXPECT_TRUE(back->activeSelf());
    EXPECT_FALSE(over->activeSelf());
}

// The splash keeps the larger of the value it has and the launch progress: 0.5 stays although the
// progress reads 0.
TEST_F(GUILayerTest, SplashBarNeverGoesBackAndFillsByFakeTime) {
    GUIBar* bar = nullptr;
    auto* splash = Make<GUILayerSplash>("Splash", [&](GUILayerSplash* l) {
        bar = UI("Bar", l->sceneObject())->AddComponent<GUIBar>();
        l->loadingTime = bar;
    });
    GUILayer::Show<GUILayerSplash>();
    splash->value = 0.5f;  // reported before; the launch progress now reads 0
    Frame();
    EXPECT_FLOAT_EQ(splash->value, 0.5f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    // A value above the range is cut for the bar, which shows 1 and not 3.
    splash->value = 3.0f;
    Frame();
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
}

// The text starts active and one frame is enough for the layer to switch it off, as this test sets
// up no profiler.
TEST_F(GUILayerTest, DeveloperLayerHidesItsRateWithoutProfiler) {
    GUIText* text = nullptr;
    Make<GUILayerDev>("Dev", [&](GUILayerDev* l) {
        text = UI("Fps", l->sceneObject())->AddComponent<GUIText>();
        l->fpsText = text;
    });
    Frame();
    EXPECT_FALSE(text->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace Quorvik::Engine

namespace Quorvik::Engine {
namespace {

// Takes the curve's frames.
class Posed : public GUIBehaviour, public AbstractCurve::IInterface {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<Posed>(*this); }
    // The pose is left empty because the test watches callbacks and events; the curve only needs
    // something to drive.
    void Lerp(const AbstractCurve::Frame&) override {}
};

// The curve lasts 1 second and the hide comes after 0.5, in the middle of the show. The show's
// callback and did-show event are dropped for good, not put off until the hide has ended.
TEST_F(GUILayerTest, HidingACurveLayerDuringItsShowDropsTheShow) {
    auto curve = std::make_shared<LinearCurve>();
    curve->time = 1.0f;
    auto* layer = Make<GUILayerCurve>("Curve", [&](GUILayerCurve* l) {
        l->target = UI("Target", l->sceneObject())->AddComponent<Posed>();
        l->curve = curve;
    });
    bool shown = false, hidden = false;
    GUILayer::Show<GUILayerCurve>([&] { shown = true; });
    Frame(0.5f);
    GUILayer::Hide<GUILayerCurve>([&] { hidden = true; });
    // Four frames of 0.5 give 2 seconds, long enough for the hide to end and for a show that had
    // wrongly survived to report itself.
    for (int i = 0; i < 4; ++i) Frame(0.5f);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(layer->IsOpen());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "did:Curve"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "hidden:Curve"), 1);
}

}  // namespace
}  // namespace Quorvik::Engine
