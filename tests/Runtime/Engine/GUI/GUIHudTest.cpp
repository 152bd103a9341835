/*
 * Checks the rule that at most one HUD is active, and the order of events when it changes. Tests
 * create HUDs with Make, switch them by type through the static GUIHud calls, and compare the
 * recorded callbacks as one ordered list. The registry, the active slot and the events are static,
 * so the fixture empties them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/GUI/GUIHud.h"
#include "Vantor/UI/CanvasGroup.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

using Calls = std::vector<std::string>;

class HudA : public GUIHud {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<HudA>(*this); }
};
class HudB : public GUIHud {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<HudB>(*this); }
};
// Never created by a test, so showing it exercises the lookup that finds nothing.
class HudMissing : public GUIHud {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<HudMissing>(*this); }
};

class GUIHudTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        GUIHud::GameHuds().Clear();
        GUIHud::ActiveSlot() = nullptr;
        // The handlers capture this fixture, so TearDown has to remove them before the fixture is
        // gone.
        GUIHud::OnDidShow().Add([this](GUIHud* h) { calls.push_back("OnDidShow(" + h->sceneObject()->name() + ")"); });
        GUIHud::OnDidHide().Add([this](GUIHud* h) { calls.push_back("OnDidHide(" + h->sceneObject()->name() + ")"); });
    }
    void TearDown() override {
        // Removed before the scene is torn down, so that HUDs going away cannot add to calls.
        GUIHud::OnDidShow().Clear();
        GUIHud::OnDidHide().Clear();
        GUIFixture::TearDown();
        GUIHud::GameHuds().Clear();
        GUIHud::ActiveSlot() = nullptr;
    }
    // The object is already active, so the HUD comes up inside AddComponent and needs its
    // CanvasGroup to be there first.
    template <class T>
    T* Make(const std::string& name) {
        auto* object = UI(name);
        object->AddComponent<Vantor::CanvasGroup>();
        return object->AddComponent<T>();
    }
    // Counts log lines that contain the text at any position; a line counts once however often it
    // matches.
    int Count(const std::string& prefix) {
        int n = 0;
        for (const auto& text : capture->Texts()) n += text.find(prefix) != std::string::npos;
        return n;
    }
    Calls calls;
};

// The preparation callback runs between the two events: the old HUD is already hidden and the new
// one already visible, but OnDidShow has not been raised yet.
TEST_F(GUIHudTest, SwitchHidesTheOldBeforeShowingTheNewWithinTheCall) {
    auto* a = Make<HudA>("A");
    auto* b = Make<HudB>("B");
    EXPECT_EQ(a->RectGroup()->alpha(), 0.0f);  // hidden at start
    GUIHud::Show<HudA>();
    // Drops the OnDidShow(A) entry, so the list holds only the switch to B.
    calls.clear();
    GUIHud::Show<HudB>([&](HudB* hud) {
        calls.push_back(std::string("prepare:") + (hud == b ? "B" : "-") + (a->IsOpen() ? ":a-open" : ":a-hidden") +
                        (b->RectGroup()->alpha() == 1.0f ? ":visible" : ":invisible"));
    });
    EXPECT_EQ(calls, (Calls{"OnDidHide(A)", "prepare:B:a-hidden:visible", "OnDidShow(B)"}));
    EXPECT_TRUE(GUIHud::Active<HudB>());
    EXPECT_TRUE(b->IsOpen());
}

// The lookup comes before anything is hidden, so a failed Show costs one log line and A stays
// active and visible.
TEST_F(GUIHudTest, MissingTypeLeavesTheCurrentHud) {
    auto* a = Make<HudA>("A");
    GUIHud::Show<HudA>();
    GUIHud::Show<HudMissing>();
    EXPECT_EQ(Count("Check logic, doesn't exist HudMissing"), 1);
    EXPECT_TRUE(GUIHud::Active<HudA>());
    EXPECT_EQ(a->RectGroup()->alpha(), 1.0f);
}

// Hide with no active HUD does not even run its callback. Showing the active HUD again does run
// the callback, but raises no events and logs a warning, so prepared ends at 1.
TEST_F(GUIHudTest, HideWithoutActiveDoesNothingAndShowingAgainWarns) {
    int prepared = 0;
    GUIHud::Hide([&](GUIHud*) { ++prepared; });
    EXPECT_EQ(prepared, 0);
    EXPECT_TRUE(calls.empty());
    Make<HudA>("A");
    GUIHud::Show<HudA>();
    calls.clear();
    GUIHud::Show<HudA>([&](HudA*) { ++prepared; });
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Count("Check logic, already showed A"), 1);
    GUIHud::Hide();
    EXPECT_EQ(calls, (Calls{"OnDidHide(A)"}));
    GUIHud* hud = nullptr;
    EXPECT_FALSE(GUIHud::Active(hud));
}

}  // namespace
}  // namespace Quorvik::Engine
