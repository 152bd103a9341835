/*
 * Shows vehicle bubbles through the models that hold them and checks their texts, their scale
 * animation and their way back to the pools. A model's UpdateBubble takes a bubble from the level
 * layer's pool, and hiding or disabling the model returns it. Time moves in fixed frames of 0.05
 * s, so the frame counts in the tests are durations. Several tests copy the reference to a bubble
 * before hiding it, because the model lets go of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "Assets/Scripts/Board/ElementVehicleModelCashVan.h"
#include "Assets/Scripts/Board/ElementVehicleModelFireTruck.h"
#include "Assets/Scripts/Board/ElementVehicleModelStageVehicle.h"
#include "Assets/Scripts/Board/GUIStageExitPointBubble.h"
#include "Assets/Scripts/GUI/GUILevelLayer.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Tween/Tweens.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RichText.h"
#include "tests/Assets/Scripts/GUI/BubblePools.h"
#include "tests/Assets/Scripts/GUI/LevelGUIFixture.h"

namespace LevelGUITests {
namespace {

// The level layer with its five pools (outside the layer's tree, so the layer can go while its
// bubbles stay), each template a bubble with an animated part, a ring and a text.
class BubbleTest : public LevelGUIFixture {
protected:
    void SetUp() override {
        LevelGUIFixture::SetUp();
        auto* object = UI("LevelLayer");
        // Kept inactive while the pools are assigned, so that the layer becomes active with all
        // five in place.
        object->SetActive(false);
        layer = object->AddComponent<GUILevelLayer>();
        layer->bubblePool = Pool<GUICashVanBubble, GUIBubblePool>("CashVan");
        layer->fireTruckBubblePool = Pool<GUIFireTruckBubble, GUIFireTruckBubblePool>("FireTruck");
        layer->stageVehicleBubblePool = Pool<GUIStageVehicleBubble, GUIStageVehicleBubblePool>("StageVehicle");
        layer->stageExitPointBubblePool = Pool<GUIStageExitPointBubble, GUIStageExitPointBubblePool>("ExitPoint");
        layer->coinCountingEffectPool = Pool<GUICoinCountingEffect, GUICoinCountingEffectPool>("Coins");
        object->SetActive(true);
        cashVan = UI("CashVanModel")->AddComponent<ElementVehicleModelCashVan>();
        Frames(1, Frame);
    }

    template <class TItem, class TPool>
    static TPool* Pool(const std::string& name) {
        return BubblePools::Make<TItem, TPool>(name);
    }
    // The animations scale the inner animated part, so that is what is measured, and not the
    // bubble's own transform.
    static Vantor::Vector3 Scale(GUITimerBubble* bubble) { return bubble->animatedRoot->localScale(); }

    // Seconds per frame: 7 frames are 0.35 s and 12 frames are 0.6 s.
    static constexpr double Frame = 0.05;
    GUILevelLayer* layer = nullptr;
    ElementVehicleModelCashVan* cashVan = nullptr;
};

}  // namespace

TEST_F(BubbleTest, BubbleTextsFollowTheirFormats) {
    // The second argument is the fill of the ring, and the last one says whether the bubble
    // appears with an animation.
    cashVan->UpdateBubble(90, 0.0f, Vantor::Vector3::zero, false);
    ASSERT_NE(cashVan->cashVanBubble.get(), nullptr);
    EXPECT_EQ(cashVan->cashVanBubble->text->text(), "<size=60><sprite name=\"Coins\"></size>90");
    EXPECT_FLOAT_EQ(cashVan->cashVanBubble->fillImage->fillAmount(), 0.0f);
    // Changes text and ring of the bubble already held and does not take another from the pool.
    cashVan->UpdateBubbleProgress(80, 0.99f);
    EXPECT_EQ(cashVan->cashVanBubble->text->text(), "<size=60><sprite name=\"Coins\"></size>80");
    EXPECT_FLOAT_EQ(cashVan->cashVanBubble->fillImage->fillAmount(), 0.99f);

    auto* fire = UI("FireTruckModel")->AddComponent<ElementVehicleModelFireTruck>();
    fire->UpdateBubbleTimer(7);  // no bubble held: nothing
    fire->UpdateBubble(120, Vantor::Vector3::zero, false);
    EXPECT_EQ(fire->fireTruckBubble->text->text(), "<size=50><sprite name=\"FireTruckTimer\"></size>120");
    fire->UpdateBubbleTimer(119);
    EXPECT_EQ(fire->fireTruckBubble->text->text(), "<size=50><sprite name=\"FireTruckTimer\"></size>119");

    auto* stage = UI("StageModel")->AddComponent<ElementVehicleModelStageVehicle>();
    stage->UpdateBubble(3, Vantor::Vector3::zero, false);
    EXPECT_EQ(stage->stageBubble->text->text(), "<mspace=0.45em>3</mspace>");
    stage->UpdateBubbleCount(2);
    EXPECT_EQ(stage->stageBubble->text->text(), "<mspace=0.45em>2</mspace>");
    EXPECT_TRUE(stage->IsBubbleVisible());
    // The bubble points back at the object of the model that holds it.
    EXPECT_EQ(stage->stageBubble->holder.get(), stage->sceneObject());
}

TEST_F(BubbleTest, AnAnimatedShowGrowsInItsTimeWithAnOvershootThenBreathes) {
    cashVan->UpdateBubble(100, 1.0f, Vantor::Vector3::zero, true);
    GUITimerBubble* bubble = cashVan->cashVanBubble.get();
    ASSERT_NE(bubble, nullptr);
    // The show animates the width alone: x starts at 0 while y is already at its full 1.
    EXPECT_FLOAT_EQ(Scale(bubble).x, 0.0f);
    EXPECT_FLOAT_EQ(Scale(bubble).y, 1.0f);
    float widest = 0.0f;
    // Six frames cover 0.3 s of the show. The largest width is remembered because the overshoot
    // may peak in any of them.
    for (int i = 0; i < 6; ++i) {
        Frames(1, Frame);
        widest = std::max(widest, Scale(bubble).x);
        EXPECT_LT(Scale(bubble).x, 1.0f + 0.2f);
    }
    EXPECT_GT(widest, 1.0f);  // the back ease overshoots on the way
    Frames(1, Frame);  // 0.35 s
    EXPECT_NEAR(Scale(bubble).x, 1.0f, 1e-3f);
    Frames(12, Frame);  // 0.6 s of breathing in: the peak
    EXPECT_NEAR(Scale(bubble).x, 1.2f, 5e-3f);
    // Unlike the show, the breathing scales both axes.
    EXPECT_NEAR(Scale(bubble).y, 1.2f, 5e-3f);
    Frames(12, Frame);  // and out again
    EXPECT_NEAR(Scale(bubble).x, 1.0f, 5e-3f);
    // Another 0.3 s after a full breath the bubble is growing again, so the breathing repeats.
    Frames(6, Frame);
    EXPECT_GT(Scale(bubble).x, 1.0f);
}

TEST_F(BubbleTest, AShowWithoutAnimationBreathesAtOnceAndTheExitArrowDoesNot) {
    cashVan->UpdateBubble(100, 1.0f, Vantor::Vector3::zero, false);
    GUITimerBubble* bubble = cashVan->cashVanBubble.get();
    EXPECT_FLOAT_EQ(Scale(bubble).x, 1.0f);
    // 0.3 s is half of the 0.6 s that breathing in takes, so the scale lies strictly between 1 and
    // the peak of 1.2.
    Frames(6, Frame);
    EXPECT_GT(Scale(bubble).x, 1.0f);
    EXPECT_LT(Scale(bubble).x, 1.2f);

    // Taken from the layer directly, with no model in between. After the same 0.3 s its scale must
    // still be exactly 1.
    GUIStageExitPointBubble* exit = layer->GetStageExitPointBubble();
    ASSERT_NE(exit, nullptr);
    exit->ShowImmediate();
    Frames(6, Frame);
    EXPECT_FLOAT_EQ(Scale(exit).x, 1.0f);
    struct Case {
        Quorvik::Engine::Direction2D direction;
        float angle;
    };
    // The angles turn the arrow about z from pointing up, with positive values going
    // anticlockwise: Right is -90 and Left is 90.
    for (const Case& c : {Case{Quorvik::Engine::Direction2D::Up, 0.0f}, Case{Quorvik::Engine::Direction2D::Right, -90.0f},
                          Case{Quorvik::Engine::Direction2D::Down, 180.0f}, Case{Quorvik::Engine::Direction2D::Left, 90.0f}}) {
        exit->SetDirection(c.direction);
        const Vantor::Quaternion expected = Vantor::Quaternion::Euler(0.0f, 0.0f, c.angle);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped. Down reached as -180 instead of 180 degrees gives a dot of -1 and still passes.
        EXPECT_GT(std::abs(Vantor::Quaternion::Dot(exit->directionTransform->localRotation(), expected)), 0.9999f)
            << static_cast<int>(c.direction);
    }
}

TEST_F(BubbleTest, AHideWithAnimationLetsGoAtOnceSoASecondBubbleShowsWhileTheFirstShrinks) {
    cashVan->UpdateBubble(100, 1.0f, Vantor::Vector3::zero, false);
    // The hide clears the model's own reference, and this copy is what follows the first bubble
    // afterwards.
    Vantor::Ref<GUICashVanBubble> first = cashVan->cashVanBubble;
    // No frame is stepped before the next check: the model must have let go by the time
    // StartCoroutine returns.
    cashVan->StartCoroutine(cashVan->HideBubbleAnimated());
    EXPECT_FALSE(cashVan->IsBubbleVisible());
    cashVan->UpdateBubble(90, 0.0f, Vantor::Vector3::zero, true);
    GUICashVanBubble* second = cashVan->cashVanBubble.get();
    ASSERT_NE(second, nullptr);
    // The first bubble is still shrinking and not yet back in the pool, so the pool has to give
    // another one.
    EXPECT_NE(second, first.get());
    // 0.15 s into a hide of 0.2 s: smaller than full size, but still active.
    Frames(3, Frame);  // the back ease first swells a little, then shrinks
    EXPECT_TRUE(first->sceneObject()->activeSelf());
    EXPECT_LT(Scale(first.get()).x, 1.0f);
    Frames(3, Frame);  // past the 0.2 s hide
    EXPECT_FALSE(first->sceneObject()->activeSelf());
    EXPECT_TRUE(layer->bubblePool->Holds(first.get()));
    EXPECT_TRUE(second->sceneObject()->activeSelf());
    EXPECT_TRUE(cashVan->IsBubbleVisible());
    // A disabled holder gives its bubble back.
    cashVan->sceneObject()->SetActive(false);
    EXPECT_TRUE(layer->bubblePool->Holds(second));
}

TEST_F(BubbleTest, TwoDropsWithinTheLifetimeGiveTwoRisingCoinTextsAtTheSamePlace) {
    cashVan->UpdateBubble(100, 1.0f, Vantor::Vector3::zero, false);
    // Remembered now, because the effects must start where the bubble's text stands.
    const Vantor::Vector3 at = cashVan->cashVanBubble->TextWorldPosition();
    cashVan->SpawnCoinDecreasingEffect(10);
    Frames(6, Frame);  // 0.3 s
    cashVan->SpawnCoinDecreasingEffect(10);
    std::vector<GUICoinCountingEffect*> rising;
    // Effects are looked up under the pool's root, where inactive ones may also sit, so these are
    // filtered out. The checks below rely on the child order, with the older effect at index 0.
    const auto* root = layer->coinCountingEffectPool->root.get();
    for (int32_t i = 0; i < root->childCount(); ++i) {
        auto* effect = root->GetChild(i)->GetComponent<GUICoinCountingEffect>();
        if (effect != nullptr && effect->sceneObject()->activeSelf()) rising.push_back(effect);
    }
    ASSERT_EQ(rising.size(), 2u);
    for (auto* effect : rising) {
        EXPECT_EQ(effect->text->text(), "<sprite name=\"Coins\">-10");
        // The first effect has been rising for 0.3 s and still shares this position, because the
        // rise moves the text's anchored position and not the effect itself.
        EXPECT_EQ(effect->transform()->position(), at);
    }
    Frames(2, Frame);
    // The older effect is 0.3 s ahead and therefore higher.
    EXPECT_GT(rising[0]->textRectTransform->anchoredPosition().y, rising[1]->textRectTransform->anchoredPosition().y);
    EXPECT_GT(rising[1]->textRectTransform->anchoredPosition().y, 0.0f);
    EXPECT_LT(rising[0]->text->color().a, 1.0f);
    // The first effect has now run 6 + 2 + 7 = 15 frames, or 0.75 s, and the second 9 frames, or
    // 0.45 s.
    Frames(7, Frame);  // the first is over
    EXPECT_FALSE(rising[0]->sceneObject()->activeSelf());
    EXPECT_TRUE(rising[1]->sceneObject()->activeSelf());
    // Brings the second effect to 15 frames as well, so it ends too and both are back in the pool.
    Frames(6, Frame);
    EXPECT_FALSE(rising[1]->sceneObject()->activeSelf());
    EXPECT_EQ(layer->coinCountingEffectPool->CountInactive(), 2);
    // Taken again, an effect starts from its resting place and colour.
    cashVan->SpawnCoinDecreasingEffect(10);
    Frames(1, Frame);
    EXPECT_EQ(layer->coinCountingEffectPool->CountInactive(), 1);
    // One frame in, the text must be below 40 (80 * 0.5). An effect that kept the height of its
    // last flight would fail here.
    EXPECT_LT(rising[1]->textRectTransform->anchoredPosition().y, 80.0f * 0.5f);
}

// The layer gone, a bubble given back is only deactivated; a destroyed bubble takes its tween
// with it, and a pooled one has none running.
TEST_F(BubbleTest, ABubbleGivenBackWithTheLayerGoneIsDeactivatedAndTweensDieWithTheirObjects) {
    cashVan->UpdateBubble(100, 1.0f, Vantor::Vector3::zero, true);
    // Both the bubble and its tween are copied, since the model drops the first and the bubble
    // clears the second when it is hidden.
    Vantor::Ref<GUICashVanBubble> shown = cashVan->cashVanBubble;
    Frames(2, Frame);
    ASSERT_TRUE(shown->scaleTween && shown->scaleTween->IsActive());
    auto tween = shown->scaleTween;
    Vantor::Object::Destroy(layer->sceneObject());
    Frames(1, Frame);
    cashVan->HideBubble();
    // The bubble outlives the layer because the pools stand outside the layer's tree.
    ASSERT_NE(shown.get(), nullptr);
    EXPECT_FALSE(shown->sceneObject()->activeSelf());
    EXPECT_FALSE(layer != nullptr && Vantor::Object::IsAlive(layer));
    EXPECT_FALSE(tween->IsActive());  // killed when the bubble was disabled
    EXPECT_EQ(shown->scaleTween, nullptr);

    // A bubble destroyed while it breathes: its tween ends in the next frame, and nothing
    // touches the freed object.
    auto* other = UI("OtherModel")->AddComponent<ElementVehicleModelFireTruck>();
    // A pool of its own, used directly, since the layer is gone by now.
    auto* fresh = Pool<GUIFireTruckBubble, GUIFireTruckBubblePool>("Spare")->Get();
    ASSERT_NE(fresh, nullptr);
    // Starts the breathing at once, so a tween is running when the object is destroyed.
    fresh->ShowImmediate();
    auto idle = fresh->scaleTween;
    ASSERT_TRUE(idle && idle->IsActive());
    Vantor::Object::DestroyImmediate(fresh->sceneObject());
    Frames(2, Frame);
    EXPECT_FALSE(idle->IsActive());
    // This model never received a bubble, so this is a hide with nothing held.
    other->HideBubble();
}

}  // namespace LevelGUITests
