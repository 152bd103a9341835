#include "Assets/Scripts/GUI/GUIPopupTasks.h"

#include <gtest/gtest.h>

#include <memory>

#include "Runtime/Engine/Curves/LinearCurve.h"
#include "Runtime/Engine/GUI/GUIBar.h"
#include "tests/Assets/Scripts/GUI/LevelGUIFixture.h"

namespace LevelGUITests {
namespace {

// The tasks popup's points bar (filling over 0.5 s) in the game scene with the counting sound.
class PopupTasksBarTest : public LevelGUIFixture {
protected:
    void SetUp() override {
        LevelGUIFixture::SetUp();
        auto* object = UI("Tasks");
        object->SetActive(false);
        auto* bar = UI("Bar", object)->AddComponent<GUIBar>();
        auto curve = std::make_shared<LinearCurve>();
        curve->time = 0.5f;
        bar->curve = curve;
        bar->Set(10.0f, 0.0f);
        popup = object->AddComponent<GUIPopupTasks>();
        popup->barProgress = Vantor::Ref<GUIBar>(bar);
        object->SetActive(true);
        Frames(1, 1.0 / 60.0);
    }

    GUIPopupTasks* popup = nullptr;
};

// An earlier count left the counting sound's steps along; a count of three points starts them
// afresh, plays the sound and calls back once.
TEST_F(PopupTasksBarTest, ACountStartsTheCountingSoundAfresh) {
    const std::shared_ptr<AudioAsset> counting = Sounds()[1];
    ASSERT_EQ(counting->Identity(), AudioSettings::GuiGoalCounting);
    counting->LinearFactor();
    counting->LinearFactor();
    ASSERT_GT(counting->LinearLastFactor(), 0.0f);
    int done = 0;
    popup->ProgressBarAnimate(0.0f, 3.0f, [&] { ++done; });
    EXPECT_EQ(counting->LinearLastFactor(), 0.0f);
    bool sounded = false;
    for (int i = 0; i < 60 && done == 0; ++i) {
        Frames(1, 1.0 / 60.0);
        sounded = sounded || audio->IsPlaying(AudioSettings::GuiGoalCounting);
    }
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(sounded);
    EXPECT_FLOAT_EQ(popup->barProgress->Value(), 3.0f);
}

// Less than a point of travel calls back at once, without a sound.
TEST_F(PopupTasksBarTest, LessThanAPointCallsBackAtOnce) {
    int done = 0;
    popup->ProgressBarAnimate(2.0f, 2.5f, [&] { ++done; });
    EXPECT_EQ(done, 1);
    Frames(3, 1.0 / 60.0);
    EXPECT_FALSE(audio->IsPlaying(AudioSettings::GuiGoalCounting));
}

}  // namespace
}  // namespace LevelGUITests
