/*
 * Checks how the level layer shows and hides its warning strip, hands out pooled bubbles and
 * places bubbles and coin effects. The fixture wires a layer by hand on top of the running game
 * scene, and tests that need warnings call Load first, since the layer ignores them without a
 * level. Fades are followed by stepping frames of 0.05 s and looking at the strip's active flag
 * and alpha. Bubble placement is tried both without cameras and with an interface and a game
 * camera.
 */
#include "Assets/Scripts/GUI/GUILevelLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/GUI/GUICamera.h"
#include "Vantor/Render/Camera.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RichText.h"
#include "tests/Assets/Scripts/GUI/LevelGUIFixture.h"
#include "tests/Runtime/Engine/GUI/GUICameraKit.h"

namespace LevelGUITests {
namespace {

// The level layer with its warning strip (a child of the warning, so hiding the strip leaves
// the warning's routine running) and a pool of cash-van bubbles.
class LevelLayerTest : public LevelGUIFixture {
protected:
    void SetUp() override {
        LevelGUIFixture::SetUp();
        auto* object = UI("LevelLayer");
        // Kept inactive until the warning and the pool are assigned, so the layer does not start
        // with empty fields.
        object->SetActive(false);
        auto* warningObject = UI("Warning", object);
        warning = warningObject->AddComponent<GUI::GUIWarning>();
        auto* strip = UI("Strip", warningObject);
        group = strip->AddComponent<Vantor::CanvasGroup>();
        text = strip->AddComponent<Vantor::RichText>();
        warning->warningGroup = group;
        warning->warningText = text;
        auto* bubbleTemplate = UI("CashVanBubble");
        bubbleTemplate->AddComponent<GUICashVanBubble>();
        // The template stays inactive; the bubbles the pool hands out are expected to be active.
        bubbleTemplate->SetActive(false);
        auto* poolObject = UI("Bubbles", object);
        pool = poolObject->AddComponent<GUIBubblePool>();
        pool->template_ = bubbleTemplate->GetComponent<GUICashVanBubble>();
        // The cast holds because UI() creates its objects with a RectTransform.
        pool->root = static_cast<Vantor::RectTransform*>(poolObject->transform());
        layer = object->AddComponent<GUILevelLayer>();
        layer->warning = warning;
        layer->bubblePool = pool;
        object->SetActive(true);
        Frames(1, 0.05);
    }
    // Looks at the strip's own flag and not at its alpha, so a half-faded strip still counts as
    // shown.
    bool Shown() const { return group->sceneObject()->activeSelf(); }
    void Load() {
        levels->LoadLevel(&segment);
        Frames(1, 0.05);
    }

    GUILevelLayer* layer = nullptr;
    GUI::GUIWarning* warning = nullptr;
    Vantor::CanvasGroup* group = nullptr;
    Vantor::RichText* text = nullptr;
    GUIBubblePool* pool = nullptr;
};

// Both ShowWarning overloads are tried before the load, and the text call is repeated after it, so
// the level is the only thing that differs.
TEST_F(LevelLayerTest, NoWarningShowsWhileNoLevelIsLoaded) {
    EXPECT_FALSE(Shown());  // hidden when the layer starts
    layer->ShowWarning(GUILevelWarningReason::TouchBlockedByTrain);
    layer->ShowWarning("Trains move");
    EXPECT_FALSE(Shown());
    Load();
    layer->ShowWarning("Trains move");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->text(), "Trains move");
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // Destroying the level hides it at once.
    levels->UnloadLevel();
    // A single frame of 0.05 s is far too short for a fade to end, so a hidden strip here means
    // that it was cut off.
    Frames(1, 0.05);
    EXPECT_FALSE(Shown());
}

TEST_F(LevelLayerTest, ReasonsReadTheirTextsAndAnUnknownOneShowsAnEmptyStrip) {
    Load();
    // No localisation asset: the undefined marker.
    layer->ShowWarning(GUILevelWarningReason::StageVehicleTouched);
    EXPECT_EQ(text->text(), "|*|=|*|");
    layer->ShowWarning(GUILevelWarningReason::None);
    EXPECT_EQ(text->text(), "");
    // Has to come before the call with 9: the log keeps its lines, and None and 9 both give an
    // empty text, so only the message tells them apart.
    EXPECT_FALSE(LoggedPart("Unable to find localisation"));
    layer->ShowWarning(static_cast<GUILevelWarningReason>(9));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->text(), "");
    EXPECT_TRUE(LoggedPart("Unable to find localisation for type 9"));
}

// The second warning comes at 0.8 s, and all later times count on from there. Full alpha at 1.25 s
// and less at 1.35 s put the start of the fade between 0.45 and 0.55 s after a warning. Shown at
// 1.75 s and hidden at 1.85 s put its end between 0.95 and 1.05 s. The checks stand on either side
// of each change, so rounding in the summed frame times does not decide them.
TEST_F(LevelLayerTest, AWarningRaisedAgainDuringItsFadeRestartsAtFullStrength) {
    Load();
    layer->ShowWarning("first");
    Frames(16, 0.05);  // 0.8 s: fading
    ASSERT_TRUE(Shown());
    EXPECT_LT(group->alpha(), 1.0f);
    layer->ShowWarning("second");
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(text->text(), "second");
    Frames(9, 0.05);  // 1.25 s
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    Frames(2, 0.05);  // 1.35 s
    EXPECT_LT(group->alpha(), 1.0f);
    Frames(8, 0.05);  // 1.75 s
    // The first warning alone would have ended by now, so a strip still shown proves that the
    // second one restarted the timing.
    EXPECT_TRUE(Shown());
    Frames(2, 0.05);  // 1.85 s
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(warning->IsClosing());
}

TEST_F(LevelLayerTest, PoolsCreateWhenEmptyReuseReleasedItemsAndDestroyPastTheirMaximum) {
    std::vector<GUICashVanBubble*> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(layer->GetBubble());
    // A set drops duplicates, so a size of 3 means that no bubble was handed out twice.
    EXPECT_EQ(std::set<GUICashVanBubble*>(taken.begin(), taken.end()).size(), 3u);
    for (auto* bubble : taken) {
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->sceneObject()->activeSelf());
        EXPECT_EQ(bubble->transform()->parent(), pool->transform());
    }
    for (auto* bubble : taken) layer->ReleaseBubble(bubble);
    EXPECT_EQ(pool->CountInactive(), 3);
    EXPECT_FALSE(taken[0]->sceneObject()->activeSelf());
    EXPECT_EQ(layer->GetBubble(), taken[2]);  // the last returned comes back first
    // Puts the bubble back so that the pool again holds all three before the double return is
    // tried.
    layer->ReleaseBubble(taken[2]);

    // A second return of a held item is refused with an error and changes nothing.
    layer->ReleaseBubble(taken[1]);
    EXPECT_EQ(pool->CountInactive(), 3);
    EXPECT_TRUE(LoggedPart("was already released to the pool"));

    std::vector<GUICashVanBubble*> many;
    // The first three come from the pool and the other 57 are new. Returning all 60 fills the pool
    // to its maximum of 50, and the remaining 10 are destroyed.
    for (int i = 0; i < 60; ++i) many.push_back(layer->GetBubble());
    for (auto* bubble : many) layer->ReleaseBubble(bubble);
    EXPECT_EQ(pool->CountInactive(), 50);
    Frames(1, 0.05);
    int alive = 0;
    // Counts through IsAlive because ten of these pointers now belong to destroyed bubbles and
    // must not be dereferenced.
    for (auto* bubble : many) alive += Vantor::Object::IsAlive(bubble) ? 1 : 0;
    EXPECT_EQ(alive, 50);
    // Pools the layer does not have give nothing.
    EXPECT_EQ(layer->GetFireTruckBubble(), nullptr);
    // No expectation follows: the call only has to return when there is neither a pool nor a
    // bubble.
    layer->ReleaseFireTruckBubble(nullptr);
}

TEST_F(LevelLayerTest, ACoinEffectMovesToThePointGivenAndABubbleWithoutCamerasStays) {
    auto* effectObject = UI("Coin");
    auto* effect = effectObject->AddComponent<GUICoinCountingEffect>();
    layer->SetCoinDecreasingEffectPosition(effect, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(effect->transform()->position(), Vantor::Vector3(1.0f, 2.0f, 3.0f));
    auto* bubble = layer->GetBubble();
    const Vantor::Vector3 before = bubble->transform()->position();
    layer->SetBubblePosition(bubble, {5.0f, 0.0f, 5.0f});
    // Compared exactly, since without cameras the position must not be written at all.
    EXPECT_EQ(bubble->transform()->position(), before);
    layer->SetBubblePosition(nullptr, {5.0f, 0.0f, 5.0f});
    layer->SetCoinDecreasingEffectPosition(nullptr, {1.0f, 2.0f, 3.0f});
}

// The interface camera before the z = 0 plane and the game camera looking down from 10 up.
TEST_F(LevelLayerTest, ABubbleGoesOverTheBoardPointThroughBothCameras) {
    auto* uiObject = Vantor::SceneObject::Create("UICamera");
    MakeCamera(uiObject);
    uiObject->AddComponent<Vantor::GraphicRaycaster>();
    uiObject->AddComponent<GUICamera>();
    auto* gameObject = Vantor::SceneObject::Create("GameCamera");
    // Inactive until cameraMain is set, so CameraVantor does not start without its camera.
    gameObject->SetActive(false);
    Vantor::Camera* game = MakeCamera(gameObject);
    gameObject->transform()->SetLocalPosition({0, 10, 0});
    // A turn of 90 degrees about x points the camera straight down at the y = 0 plane, where the
    // board point lies.
    gameObject->transform()->SetLocalRotation(Vantor::Quaternion::Euler(90, 0, 0));
    gameObject->AddComponent<CameraVantor>()->cameraMain = game;
    gameObject->SetActive(true);
    Frames(1, 0.05);
    GUICashVanBubble* bubble = layer->GetBubble();
    Vantor::Vector3 expected;
    // The expected place comes from the same conversion, over the pool's root, so this test checks
    // that the layer uses it and not the conversion's own arithmetic.
    ASSERT_TRUE(GUICamera::TryGameToWorld(pool->root.get(), {1, 0, 2}, expected));
    layer->SetBubblePosition(bubble, {1, 0, 2});
    const Vantor::Vector3 placed = bubble->transform()->position();
    EXPECT_NEAR(placed.x, expected.x, 1e-4f);
    EXPECT_NEAR(placed.y, expected.y, 1e-4f);
    EXPECT_NEAR(placed.z, expected.z, 1e-4f);
    // Rules out an empty pass in which the expected point and an unmoved bubble both sit at the
    // origin. The board point (1, 0, 2) is off the camera's axis for this reason.
    EXPECT_GT(std::abs(placed.x) + std::abs(placed.y), 0.0f);
}

}  // namespace
}  // namespace LevelGUITests
