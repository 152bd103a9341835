/*
 * Drives layers through the static Show and Hide calls and checks when callbacks fire, when
 * touches are blocked and what a raycast hits. Make builds a layer on an inactive object and wires
 * it before enabling it; Animated uses that to add a touch block and, on request, an animation
 * that ends when the test calls Finish. The list of game layers is static and shared by all tests,
 * so the fixture empties it on both sides of each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Assets/Scripts/GUI/GUIAudioAdsLayer.h"
#include "Assets/Scripts/GUI/GUILayerAnimation.h"
#include "Assets/Scripts/GUI/GUIServerLayer.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/GraphicRaycaster.h"
#include "Vantor/UI/Image.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"
#include "tests/Runtime/Engine/GUI/HeldAnimation.h"

namespace {

using namespace Quorvik::Engine;

class GUILayerAnimationTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        GUILayer::GameLayers().Clear();
    }
    void TearDown() override {
        GUIFixture::TearDown();
        // Cleared after the base's teardown, so entries still in the list at that point do not
        // reach the next test.
        GUILayer::GameLayers().Clear();
    }
    template <class T>
    T* Make(const std::string& name, const std::function<void(T*)>& fill = nullptr) {
        auto* object = UI(name);
        object->AddComponent<Vantor::CanvasGroup>();
        object->SetActive(false);
        T* layer = object->AddComponent<T>();
        // Filled between adding the layer and enabling it, so its fields are set when it first
        // becomes active. An empty function is skipped.
        if (fill) fill(layer);
        object->SetActive(true);
        return layer;
    }
    // An animated layer with a held animation and a touch block.
    GUILayerAnimation* Animated(bool withAnimation) {
        return Make<GUILayerAnimation>("Shop", [&](GUILayerAnimation* layer) {
            block = UI("Block", layer->sceneObject());
            layer->touchBlock = block->AddComponent<GUICollider>();
            // Without an animation both the layer's field and the fixture's pointer stay null, so
            // such a test must not touch animation.
            if (withAnimation) layer->layerAnimation = animation = layer->sceneObject()->AddComponent<HeldAnimation>();
        });
    }

    Vantor::SceneObject* block = nullptr;
    HeldAnimation* animation = nullptr;
};

TEST_F(GUILayerAnimationTest, TouchesAreBlockedFromTheEntranceToTheEndOfTheExit) {
    GUILayerAnimation* layer = Animated(true);
    Frame();
    int shown = 0;
    GUILayer::Show<GUILayerAnimation>([&] { ++shown; });
    EXPECT_TRUE(block->activeSelf());  // from the start of the entrance
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(layer->IsOpen());
    animation->Finish();
    EXPECT_EQ(shown, 1);  // after the animation and the base's show
    EXPECT_TRUE(layer->IsOpen());
    EXPECT_TRUE(block->activeSelf());

    int hidden = 0;
    GUILayer::Hide<GUILayerAnimation>([&] { ++hidden; });
    EXPECT_TRUE(block->activeSelf());  // still blocked while the exit plays
    EXPECT_EQ(hidden, 0);
    // One play for the entrance and one for the exit.
    EXPECT_EQ(animation->plays, 2);
    animation->Finish();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(block->activeSelf());
    EXPECT_FALSE(layer->IsOpen());
}

TEST_F(GUILayerAnimationTest, WithoutAnAnimationShowAndHideCompleteAtOnce) {
    GUILayerAnimation* layer = Animated(false);
    Frame();
    int calls = 0;
    GUILayer::Show<GUILayerAnimation>([&] { ++calls; });
    // No frame is stepped between the call and the check, so the callback ran inside Show itself.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(layer->IsOpen());
    EXPECT_TRUE(block->activeSelf());
    GUILayer::Hide<GUILayerAnimation>([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(layer->IsOpen());
    EXPECT_FALSE(block->activeSelf());
}

TEST_F(GUILayerAnimationTest, AudioAdsLayerStaysVisibleAndLetsTouchesThrough) {
    auto* raycaster = UI("Raycaster")->AddComponent<Vantor::GraphicRaycaster>();
    auto* screen = UI("Screen");
    // The screen and the layer both cover the origin with an Image, so the raycast there tells
    // which of the two takes the touch.
    screen->GetComponent<Vantor::RectTransform>()->SetSizeDelta({400.0f, 400.0f});
    screen->AddComponent<Vantor::Image>();
    GUIAudioAdsLayer* layer = Make<GUIAudioAdsLayer>("AudioAds", [&](GUIAudioAdsLayer* made) {
        made->sceneObject()->GetComponent<Vantor::RectTransform>()->SetSizeDelta({400.0f, 400.0f});
        made->sceneObject()->AddComponent<Vantor::Image>();  // the icon
    });
    Frame();
    auto* group = layer->sceneObject()->GetComponent<Vantor::CanvasGroup>();
    ASSERT_EQ(raycaster->Raycast({0.0f, 0.0f}), layer->sceneObject());  // a plain layer would take it
    GUILayer::Show<GUIAudioAdsLayer>();
    // Showing the layer stops it from blocking raycasts, and the same point now reaches the screen
    // behind it.
    EXPECT_EQ(raycaster->Raycast({0.0f, 0.0f}), screen);
    int calls = 0;
    GUILayer::Hide<GUIAudioAdsLayer>([&] { ++calls; });
    EXPECT_EQ(calls, 1);  // at once
    // Hiding reports completion but leaves the icon opaque and its object active.
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_TRUE(layer->sceneObject()->activeInHierarchy());
    EXPECT_EQ(raycaster->Raycast({0.0f, 0.0f}), screen);
}

}  // namespace
