/*
 * Checks that the tutorial layer shows its hand for the presentation time, then hides it and
 * records the feature as seen and guided. The hand is shown through ShowHand, time passes in
 * stepped frames, and the marks are read back from the profile statistics.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/GUI/GUITutorialLayer.h"
#include "tests/Assets/Scripts/Profile/GameProfileManagerFixture.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/RectTransform.h"

namespace {

using GUITutorialLayerTest = ProfileTests::GameProfileManagerFixture;

TEST_F(GUITutorialLayerTest, HandMarksItsFeatureSeenAndGuidedAfterThePresentation) {
    ASSERT_NE(Statistics(), nullptr);
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("GUITutorialLayer");
    auto* hand = Vantor::SceneObject::Create<Vantor::RectTransform>("Hand", object->transform());
    auto* top = Vantor::SceneObject::Create<Vantor::RectTransform>("HandTop", object->transform());
    // Laid out before it wakes, as a scene stores it.
    object->SetActive(false);
    auto* layer = object->AddComponent<GUITutorialLayer>();
    layer->behaviourOnAwake = Quorvik::Engine::GUILayer::Behaviour::Show;
    layer->handRect = static_cast<Vantor::RectTransform*>(hand->transform());
    layer->handFromTopRect = static_cast<Vantor::RectTransform*>(top->transform());
    object->SetActive(true);
    Vantor::Player::Step(10);
    EXPECT_FALSE(hand->activeSelf());
    // With false as the last argument the plain hand is used and handFromTopRect stays hidden. The
    // second vector becomes the hand's scale.
    layer->ShowHand({1, 2, 0}, {2, 2, 2}, FeatureType::Garage, false);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_FALSE(top->activeSelf());
    EXPECT_FLOAT_EQ(hand->transform()->localScale().x, 2);
    EXPECT_EQ(Statistics()->GuidedFeature() & FeatureType::Garage, FeatureType::None);
    // Game time: frames of a tenth of a second, the presentation time and a little more.
    Vantor::Player::virtualClock()->SetFrameSeconds(0.1);
    // Ten frames make a second. A time of 3 s, say, gives 30 frames: after 25 the hand is still
    // up, and ten more pass the end.
    const int frames = static_cast<int>(ProgressSettings::PresentationAnimation() * 10.0f);
    Vantor::Player::Step(frames - 5);
    EXPECT_TRUE(hand->activeSelf());
    Vantor::Player::Step(10);

    EXPECT_FALSE(hand->activeSelf());
    EXPECT_NE(Statistics()->SeenFeature() & FeatureType::Garage, FeatureType::None);
    EXPECT_NE(Statistics()->GuidedFeature() & FeatureType::Garage, FeatureType::None);
}

}  // namespace
