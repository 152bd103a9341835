/*
 * Checks where the audio icon's anchor places itself as screens, popups and layers come and go.
 * The fixture builds a canvas with small rectangles as icon positions, hands views to the anchor's
 * show and hide handlers, and compares world-space centres. An explicitly set position comes
 * first, then the views showing, and with nothing showing the anchor returns to the layout it
 * started with. One anchor at a time is current, and the static calls such as Refresh and
 * SetPosition act through it.
 */
#include "Assets/Scripts/GUI/GUIAudioAdsAnchor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/UI/Canvas.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

using namespace Quorvik::Engine;

namespace {

// Views whose open flag the test sets, each naming an icon position.
class TestScreen : public GUIScreen {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<TestScreen>(*this); }
};
class TestPopup : public GUIPopup {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<TestPopup>(*this); }
    // Sets the inherited flag directly, so a test can open the popup without running a real show.
    void SetOpen(bool open) { isOpen = open; }
};
class TestLayer : public GUILayer {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<TestLayer>(*this); }
    void SetOpen(bool open) { isOpen = open; }
};

class GUIAudioAdsAnchorTest : public ::testing::Test {
protected:
    // The player is static state shared between tests, so it is reset here as well as in TearDown,
    // and the clock is installed only after the reset.
    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::Player::SetClock(std::make_shared<Vantor::VirtualClock>(0.25));
        root = Vantor::SceneObject::Create<Vantor::RectTransform>("Canvas");
        root->AddComponent<Vantor::Canvas>();
        root->GetComponent<Vantor::RectTransform>()->SetSizeDelta({1000.0f, 1000.0f});
    }
    void TearDown() override { Vantor::Player::Reset(); }

    // An element at (x, y) from its parent's centre: this model places by the local position.
    Vantor::RectTransform* Position(const std::string& name, float x, float y, Vantor::SceneObject* parent = nullptr) {
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name, (parent ? parent : root)->transform());
        auto* rect = object->GetComponent<Vantor::RectTransform>();
        rect->SetSizeDelta({50.0f, 50.0f});
        rect->SetLocalPosition({x, y, 0.0f});
        return rect;
    }
    // The spot (400, 400) differs from every icon position used below, so a move away from it or
    // back to it shows up in the centre.
    GUIAudioAdsAnchor* Anchor(Vantor::SceneObject* parent = nullptr) {
        auto* rect = Position("Anchor", 400.0f, 400.0f, parent);
        // The component is added after the rectangle is placed, because the anchor captures its
        // layout when it wakes and later returns to it.
        return rect->sceneObject()->AddComponent<GUIAudioAdsAnchor>();
    }
    // The icon is assigned after the component is added, so a view names its position only once
    // this returns. A null icon is allowed and makes a view that offers no position.
    template <class T>
    T* View(const std::string& name, Vantor::RectTransform* icon) {
        auto* view = Vantor::SceneObject::Create<Vantor::RectTransform>(name, root->transform())->AddComponent<T>();
        view->audioIconPosition = Vantor::Ref<Vantor::RectTransform>(icon);
        return view;
    }
    // Averages two opposite corners, so the result is the middle of the rectangle whatever its
    // pivot. For a rectangle 50 wide around x = 400, corners at 375 and 425 give 400.
    static Vantor::Vector2 Centre(GUIAudioAdsAnchor* anchor) {
        std::array<Vantor::Vector3, 4> corners;
        anchor->GetComponent<Vantor::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    static Vantor::Vector2 Centre(Vantor::RectTransform* rect) {
        std::array<Vantor::Vector3, 4> corners;
        rect->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    Vantor::SceneObject* root = nullptr;
};

// Being announced is not enough for a popup: with its flag unset, both handlers leave the anchor
// on the screen's icon. The choice is made again on the next call, so the same handler moves the
// anchor once the flag is set.
TEST_F(GUIAudioAdsAnchorTest, AClosedPopupLosesToTheScreen) {
    auto* anchor = Anchor();
    auto* screenIcon = Position("ScreenIcon", -200.0f, 100.0f);
    auto* screen = View<TestScreen>("Screen", screenIcon);
    auto* popup = View<TestPopup>("Popup", Position("PopupIcon", 300.0f, -100.0f));
    anchor->OnScreenWillShow(screen);
    anchor->OnPopupWillShow(popup);
    anchor->OnPopupDidShow(popup);
    EXPECT_EQ(Centre(anchor), Centre(screenIcon));
    popup->SetOpen(true);
    anchor->OnPopupDidShow(popup);
    EXPECT_EQ(Centre(anchor), Centre(popup->AudioIconPosition()));
}

// Layers behave like a stack: hiding the later one uncovers the earlier. The test sets no open
// flag on them, so the show handler alone is enough for a layer to count.
TEST_F(GUIAudioAdsAnchorTest, TheLaterLayerWinsAndTheEarlierComesBackWhenItHides) {
    auto* anchor = Anchor();
    auto* first = View<TestLayer>("First", Position("FirstIcon", -100.0f, -100.0f));
    auto* second = View<TestLayer>("Second", Position("SecondIcon", 100.0f, 100.0f));
    anchor->OnLayerWillShow(first);
    anchor->OnLayerWillShow(second);
    EXPECT_EQ(Centre(anchor), Centre(second->AudioIconPosition()));
    anchor->OnLayerDidHide(second);
    EXPECT_EQ(Centre(anchor), Centre(first->AudioIconPosition()));
    // A layer gone meanwhile is dropped on the way.
    anchor->OnLayerWillShow(second);
    // No hide is announced here, so the anchor has to notice the destroyed layer by itself when
    // Refresh chooses again.
    Vantor::Object::DestroyImmediate(second->sceneObject());
    GUIAudioAdsAnchor::Refresh();
    EXPECT_EQ(Centre(anchor), Centre(first->AudioIconPosition()));
}

// The plain screen has no icon position, yet it holds the anchor where the layer left it. The
// anchor goes home only after that screen hides too.
TEST_F(GUIAudioAdsAnchorTest, TheIconStaysWhileAScreenIsActiveElseReturnsToItsLayout) {
    auto* anchor = Anchor();
    const Vantor::Vector2 home = Centre(anchor);
    auto* plain = View<TestScreen>("Plain", nullptr);
    auto* layer = View<TestLayer>("Layer", Position("LayerIcon", -300.0f, 0.0f));
    anchor->OnScreenWillShow(plain);
    anchor->OnLayerWillShow(layer);
    const Vantor::Vector2 placed = Centre(anchor);
    EXPECT_EQ(placed, Centre(layer->AudioIconPosition()));
    anchor->OnLayerDidHide(layer);
    EXPECT_EQ(Centre(anchor), placed);
    anchor->OnScreenDidHide(plain);
    Vantor::Player::Step(3);  // the screen's hide refreshes over two frames
    EXPECT_EQ(Centre(anchor), home);
}

// With nothing left showing, the anchor takes back the whole layout it was given.
TEST_F(GUIAudioAdsAnchorTest, WithNothingShowingTheAnchorReturnsToItsCapturedLayout) {
    // Each layout property is checked on its own, since a matching centre could still hide a wrong
    // pivot, size or pair of anchors.
    auto* anchor = Anchor();
    auto* rect = anchor->GetComponent<Vantor::RectTransform>();
    // Authored before the anchor woke: the captured layout.
    const Vantor::Vector3 local = rect->localPosition();
    const Vantor::Vector2 home = Centre(anchor);
    auto* layer = View<TestLayer>("Layer", Position("LayerIcon", -300.0f, 0.0f));
    anchor->OnLayerWillShow(layer);
    EXPECT_EQ(Centre(anchor), Centre(layer->AudioIconPosition()));
    // Meanwhile something else changes its rectangle.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetSizeDelta({10.0f, 20.0f});
    rect->SetAnchoredPosition({7.0f, 9.0f});
    anchor->OnLayerDidHide(layer);
    EXPECT_EQ(Centre(anchor), home);
    EXPECT_EQ(rect->localPosition(), local);
    EXPECT_EQ(rect->anchorMin(), Vantor::Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect->anchorMax(), Vantor::Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect->pivot(), Vantor::Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect->sizeDelta(), Vantor::Vector2(50.0f, 50.0f));
    // The anchored position is zero although the local position is (400, 400), because the fixture
    // placed the rectangle through its local position only.
    EXPECT_EQ(rect->anchoredPosition(), Vantor::Vector2(0.0f, 0.0f));
}

// The explicit target overrides the showing screen. A clear naming another rectangle is ignored,
// so one owner cannot end a position that a different owner has set.
TEST_F(GUIAudioAdsAnchorTest, AnExplicitPositionWinsAndOnlyItsOwnClearEndsIt) {
    auto* anchor = Anchor();
    auto* screen = View<TestScreen>("Screen", Position("ScreenIcon", -200.0f, 100.0f));
    anchor->OnScreenWillShow(screen);
    auto* target = Position("Target", 250.0f, 250.0f);
    GUIAudioAdsAnchor::SetPosition(target);
    EXPECT_EQ(Centre(anchor), Centre(target));
    GUIAudioAdsAnchor::ClearPosition(screen->AudioIconPosition());
    EXPECT_EQ(Centre(anchor), Centre(target));
    GUIAudioAdsAnchor::ClearPosition(target);
    EXPECT_EQ(Centre(anchor), Centre(screen->AudioIconPosition()));
}

TEST_F(GUIAudioAdsAnchorTest, ALaterAnchorReplacesTheCurrentOneAndDropsItsHandlers) {
    auto* first = Anchor();
    EXPECT_EQ(GUIAudioAdsAnchor::Current(), first);
    auto* second = Anchor();
    EXPECT_EQ(GUIAudioAdsAnchor::Current(), second);
    const Vantor::Vector2 before = Centre(first);
    auto* layer = View<TestLayer>("Layer", Position("LayerIcon", -300.0f, 0.0f));
    // Raised through the static event instead of a direct handler call, because the subscription
    // is what is tested: only the second anchor may react.
    GUILayer::OnWillShow().Raise(layer);
    EXPECT_EQ(Centre(first), before);
    EXPECT_EQ(Centre(second), Centre(layer->AudioIconPosition()));
    // Disabling the current anchor leaves none current; the first one does not take the role back.
    second->SetEnabled(false);
    EXPECT_EQ(GUIAudioAdsAnchor::Current(), nullptr);
}

// An anchor becomes current without a canvas, but it publishes no position and logs that it
// skipped. The capture is created before the anchor so that it is listening when the line is
// written.
TEST_F(GUIAudioAdsAnchorTest, WithoutACanvasAboveNothingIsPublished) {
    DevCapture log;
    auto* loose = Vantor::SceneObject::Create<Vantor::RectTransform>("Loose");
    auto* anchor = Anchor(loose);
    GUIAudioAdsAnchor::Refresh();
    EXPECT_EQ(GUIAudioAdsAnchor::Current(), anchor);
    EXPECT_FALSE(GUIAudioAdsAnchor::LastPublished());
    const auto texts = log.Texts();
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& text) {
                               return text.find("Skip audio icon, Canvas is missing in parents") != std::string::npos;
                           }),
              texts.end());
}

}  // namespace
