/*
 * Checks how the loading bar follows reported progress: it closes a part of the remaining gap on
 * every step and finally lands on the reported value. Loading sets the target and moves the bar
 * once; Run then steps the player and records the bar after each frame, so the tests can check
 * direction, step size and arrival.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Assets/Scripts/GUI/GUILoadingLayer.h"
#include "Assets/Scripts/GUI/GUILogoBar.h"
#include "Vantor/Core/Object.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace {

using Quorvik::Engine::GUIFixture;

// A loading layer over a logo bar, stepped on the virtual clock at 60 frames a second.
class GUILoadingLayerTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        auto* object = UI("Loading");
        // Kept inactive until loadingBar is set, so the layer has its bar when it is first
        // enabled.
        object->SetActive(false);
        bar = UI("Bar", object)->AddComponent<GUILogoBar>();
        layer = object->AddComponent<GUILoadingLayer>();
        layer->loadingBar = bar;
        object->SetActive(true);
    }
    // The bar's value after each of `frames` frames.
    std::vector<float> Run(int frames) {
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            Vantor::Player::Step(1);
            values.push_back(bar->Value());
        }
        return values;
    }

    GUILogoBar* bar = nullptr;
    GUILoadingLayer* layer = nullptr;
};

TEST_F(GUILoadingLayerTest, ReportsInQuickSuccessionApproachWithoutAJump) {
    EXPECT_EQ(bar->Value(), 0.0f);
    layer->Loading(0.2f);
    layer->Loading(0.7f);
    // Each report steps at once, closing a thirtieth of the remaining gap, from where it stands.
    const float first = 0.2f / 30.0f;
    // In numbers: 0.00667 after the first report, plus 0.02311 for the second, gives about
    // 0.02978.
    EXPECT_NEAR(bar->Value(), first + (0.7f - first) / 30.0f, 1e-4f);
    float last = bar->Value();
    for (float value : Run(120)) {
        EXPECT_GE(value, last);
        EXPECT_LT(value - last, 0.7f / 30.0f + 1e-4f);
        last = value;
    }
    // At a thirtieth a frame the gap after 120 frames is about 0.67 * (29/30)^120 = 0.011, inside
    // the 0.02 allowed.
    EXPECT_NEAR(last, 0.7f, 0.02f);
    Run(400);
    EXPECT_EQ(bar->Value(), 0.7f);  // arrived: set to the report itself
    EXPECT_EQ(layer->CurrentValue(), 0.7f);
}

TEST_F(GUILoadingLayerTest, ALowerReportMovesBackSmoothlyAndAboveOneCountsAsOne) {
    layer->Loading(0.8f);
    Run(600);
    ASSERT_EQ(bar->Value(), 0.8f);
    layer->Loading(0.4f);
    float last = bar->Value();
    // The first step back takes a thirtieth of 0.4, leaving about 0.787.
    EXPECT_GT(last, 0.7f);
    for (float value : Run(30)) {
        EXPECT_LE(value, last);
        last = value;
    }
    EXPECT_GT(last, 0.4f);
    layer->Loading(7.0f);
    EXPECT_EQ(layer->TargetValue(), 1.0f);
    Run(600);
    EXPECT_EQ(bar->Value(), 1.0f);
    layer->Loading(-1.0f);
    EXPECT_EQ(layer->TargetValue(), 0.0f);
}

TEST_F(GUILoadingLayerTest, DestroyedMidWayTheBarIsNoLongerMoved) {
    layer->Loading(1.0f);
    // With the step made by the report itself this is six steps: 1 - (29/30)^6 is about 0.18, well
    // short of the target.
    Run(5);
    const float shown = bar->Value();
    ASSERT_GT(shown, 0.0f);
    ASSERT_LT(shown, 0.5f);
    // Destroys the component alone; the bar sits on a child object and can still be read.
    Vantor::Object::DestroyImmediate(layer);
    Run(30);
    EXPECT_EQ(bar->Value(), shown);
}

}  // namespace
