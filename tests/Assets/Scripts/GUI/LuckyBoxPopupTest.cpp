/*
 * Runs the lucky box popup on a hand-made layout and checks the coins it pays out, from the
 * cursor's position to the reward listener. The cursor's x picks an area, the widget keeps that
 * area's factor, and the Multiply or Next button settles on one amount, recorded in `ready`. Tests
 * open the popup first, move the cursor with `Swing` and answer the rewarded ad through the layer.
 * Others drive the coins effect, which hands out its count as deltas over frames. Popups and
 * layers sit in static slots and lists, which teardown has to empty.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <string>
#include <vector>

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIPopupLuckyBox.h"
#include "Assets/Scripts/GUI/LuckyBoxCoinsEffect.h"
#include "Runtime/Engine/Effects/EffectTransformsParticle.h"
#include "Runtime/Engine/Effects/EffectTransformsParticleCurve.h"
#include "Runtime/Engine/Effects/EffectTransformsSystem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"
#include "tests/Runtime/Engine/GUI/HeldAnimation.h"

namespace {

using namespace Quorvik::Engine;

// The popup with two areas, x2 on [0, 100) and x5 on [200, 300), a gap between them, and a
// cursor whose clip runs from x = 50 to x = 250 in one second.
class LuckyBoxPopupTest : public FlowTests::FlowFixture {
protected:
    // The popup must exist before the first Child call, since children hang under it, and the
    // widget before the first Area call, which adds to its list. The object is inactive while its
    // components are wired and is switched on at the end.
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
        for (const MoneyType type : {MoneyType::Coins, MoneyType::Tickets}) Take(type);
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("GUIPopupLuckyBox");
        object->AddComponent<Vantor::CanvasGroup>();
        object->SetActive(false);
        popup = object->AddComponent<GUIPopupLuckyBox>();
        animation = object->AddComponent<HeldAnimation>();
        popup->popupAnimation = animation;
        popup->nextButton = Vantor::Ref<GUIButton>(Child("NextButton")->AddComponent<GUIButton>());
        popup->multiplyButton = Vantor::Ref<GUIButtonAd>(Child("MultiplyButton")->AddComponent<GUIButtonAd>());
        popup->multiplyButton->button = Vantor::Ref<GUIButton>(popup->multiplyButton->sceneObject()->AddComponent<GUIButton>());
        auto* reward = Child("RewardText");
        reward->AddComponent<Vantor::RichText>();
        popup->multiplyButtonRewardText.emplace_back(reward->AddComponent<GUIText>());
        widget = Child("Widget")->AddComponent<GUIMultiplierWidget>();
        popup->multiplierWidget = Vantor::Ref<GUIMultiplierWidget>(widget);
        Area(GUIMultiplier::X2, 50.0f);
        Area(GUIMultiplier::X5, 250.0f);
        auto* pointer = Child("Cursor");
        cursor = pointer->AddComponent<GUIMultiplierCursor>();
        auto* clip = pointer->AddComponent<Vantor::Animation>();
        clip->clip = std::make_shared<Vantor::AnimationClip>();
        clip->clip->length = 1.0f;
        // The clip is as long as the loop, so on the way out x is 50 + 200t: 50 at 0 s, 150 at 0.5
        // s and 250 at 1 s.
        clip->clip->positionKeys = {{0.0f, {50.0f, 0.0f, 0.0f}}, {1.0f, {250.0f, 0.0f, 0.0f}}};
        cursor->animation = Vantor::Ref<Vantor::Animation>(clip);
        cursor->loopDuration = 1.0f;
        widget->cursor = Vantor::Ref<GUIMultiplierCursor>(cursor);
        effect = Child("Effect")->AddComponent<LuckyBoxCoinsEffect>();
        object->SetActive(true);
        Vantor::Player::Step(3);
    }
    // The popup is destroyed at once, while the base fixture still stands. The active slot and the
    // two lists are static and would outlive this test, so they are emptied for the next one.
    void TearDown() override {
        if (popup) Vantor::Object::DestroyImmediate(popup->sceneObject());
        popup = nullptr;
        GUIPopup::ActiveSlot() = nullptr;
        FlowFixture::TearDown();
        GUILayer::GameLayers().Clear();
        GUIPopup::GamePopups().Clear();
    }
    Vantor::SceneObject* Child(const std::string& name) {
        return Vantor::SceneObject::Create<Vantor::RectTransform>(name, popup->sceneObject()->transform());
    }
    // Areas and cursor are siblings under the popup, so their local x values compare directly. A
    // width of 100 centred on x = 50 covers 0 to 100, and centred on x = 250 it covers 200 to 300.
    void Area(GUIMultiplier multiplier, float x) {
        auto* object = Child("Area");
        auto* rect = object->GetComponent<Vantor::RectTransform>();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({100.0f, 100.0f});
        rect->SetLocalPosition({x, 0.0f, 0.0f});
        auto* area = object->AddComponent<GUIMultiplyFactorArea>();
        area->multiplier = multiplier;
        widget->multiplyAreas.emplace_back(area);
    }
    // The listener is added before the popup is shown, so no amount can be missed. Finish then
    // ends the opening animation by hand instead of waiting for frames.
    void Open() {
        popup->OnRewardCoinsReady([this](int32_t coins) { ready.push_back(coins); });
        GUIPopup::Show<GUIPopupLuckyBox>();
        animation->Finish();
    }
    // Frames of a tenth of a second, the interface's updates raised with the frame's times.
    static void Frames(int count) {
        // A fatal assertion leaves just this function; the calling test goes on.
        ASSERT_NE(Vantor::Player::virtualClock(), nullptr);
        const double before = Vantor::Player::virtualClock()->frameSeconds();
        Vantor::Player::virtualClock()->SetFrameSeconds(0.1);
        for (int i = 0; i < count; ++i) {
            Vantor::Player::Step(1);
            // Scaled and unscaled time are passed separately: at time scale 0 the first stands
            // still while the second goes on.
            GUILauncher::OnUpdate().Raise(Vantor::Time::deltaTime(), Vantor::Time::unscaledDeltaTime());
        }
        Vantor::Player::virtualClock()->SetFrameSeconds(before);
    }
    // The cursor swings for `seconds`, then the widget looks where it points.
    void Swing(float seconds) {
        // The refresh must follow the move, otherwise the widget would still judge the old
        // position.
        cursor->Advance(seconds);
        widget->RefreshActiveMultiplyArea();
    }
    GUIPopupLuckyBox* popup = nullptr;
    HeldAnimation* animation = nullptr;
    GUIMultiplierWidget* widget = nullptr;
    GUIMultiplierCursor* cursor = nullptr;
    LuckyBoxCoinsEffect* effect = nullptr;
    std::vector<int32_t> ready;
};

TEST_F(LuckyBoxPopupTest, TheCursorOnXFiveShowsFiveHundredOnABaseOfOneHundred) {
    Open();
    EXPECT_EQ(popup->baseRewardAmount, 100);
    // One second brings the cursor to x = 250, inside the x5 area, so the label shows the whole
    // reward of 100 * 5 = 500 and not the 400 gained on top.
    Swing(1.0f);
    ASSERT_NE(widget->Hovered(), nullptr);
    EXPECT_EQ(widget->CurrentMultiplier(), GUIMultiplier::X5);
    const std::string coins = FormatUtils::TextSpriteFormat(GUISettings::TextSpriteAsset(), GUISettings::TextSpriteCoins());
    EXPECT_EQ(popup->multiplyButtonRewardText.front()->Text(), coins + " +500");
}

TEST_F(LuckyBoxPopupTest, AGapBetweenAreasKeepsTheLastFactor) {
    Open();
    Swing(0.0f);
    EXPECT_EQ(widget->CurrentMultiplier(), GUIMultiplier::X2);
    // x = 50 + 200 * 0.5 = 150 lies in neither area, so the x2 area stays hovered and its factor
    // stays in force.
    Swing(0.5f);
    EXPECT_EQ(widget->CurrentMultiplier(), GUIMultiplier::X2);
    EXPECT_TRUE(widget->Hovered()->IsHovered);
}

TEST_F(LuckyBoxPopupTest, AMultiplyPressBeforeAnyAreaDoesNothing) {
    // An ad is both allowed and loaded, so what holds the press back is the missing area: no Swing
    // has run yet.
    layer->rewardAllowed = layer->rewardLoaded = true;
    Open();
    ASSERT_EQ(widget->Hovered(), nullptr);
    popup->MultiplyButton_OnClick(nullptr);
    EXPECT_TRUE(layer->watched.empty());
    EXPECT_TRUE(ready.empty());
    EXPECT_TRUE(cursor->Swinging());
}

TEST_F(LuckyBoxPopupTest, AGrantedMultiplySettlesOnceAndARefusedOneSwingsOn) {
    layer->rewardAllowed = layer->rewardLoaded = true;
    Open();
    Swing(1.0f);
    popup->MultiplyButton_OnClick(nullptr);
    // The press stops the cursor while the ad's answer is awaited. A refusal pays nothing and lets
    // it swing again, so a second try is possible.
    EXPECT_FALSE(cursor->Swinging());
    layer->AnswerReward(false);
    EXPECT_TRUE(cursor->Swinging());
    EXPECT_TRUE(ready.empty());
    popup->MultiplyButton_OnClick(nullptr);
    layer->AnswerReward(true);
    EXPECT_EQ(ready, std::vector<int32_t>{500});
    // The grant has settled the popup: neither button pays again, and the last Multiply press asks
    // for no ad. That leaves two watched, the refused one and the granted one.
    popup->NextButton_OnClick(nullptr);
    popup->MultiplyButton_OnClick(nullptr);
    EXPECT_EQ(ready, std::vector<int32_t>{500});
    EXPECT_EQ(layer->watched.size(), 2u);
}

TEST_F(LuckyBoxPopupTest, NextTwiceFiresTheListenerOnce) {
    Open();
    popup->NextButton_OnClick(nullptr);
    popup->NextButton_OnClick(nullptr);
    // Next pays the base amount of 100 without a factor, and the first press settles the popup.
    EXPECT_EQ(ready, std::vector<int32_t>{100});
}

TEST_F(LuckyBoxPopupTest, ACountToSevenDeliversExactlySeven) {
    Open();
    effect->coinsDuration = 0.05f;
    int32_t total = 0;
    int calls = 0;
    // The listener gets increments, not a running total, so they must add up to exactly 7 however
    // the count is split over frames; rounding may neither lose nor add a coin.
    effect->Sequence(popup, 7, [&](const CostValue& delta) {
        MoneyValue coins;
        if (delta.TryGet(CurrencyValue::Type(MoneyType::Coins), coins)) total += coins.Precision();
        ++calls;
    });
    Frames(5);
    EXPECT_EQ(total, 7);
    EXPECT_GE(calls, 1);
    EXPECT_FALSE(effect->Counting());
}

// The coins fly from the popup's start point.
TEST_F(LuckyBoxPopupTest, TheCoinsFlyFromThePopupsStartPoint) {
    auto* from = Child("From");
    from->transform()->SetLocalPosition({40.0f, 30.0f, 0.0f});
    popup->coinsEffectFrom = Vantor::Ref<Vantor::Transform>(from->transform());
    auto* object = Vantor::SceneObject::Create("Flight", effect->sceneObject()->transform());
    auto* coin = Vantor::SceneObject::Create("Coin", object->transform());
    auto* particle = coin->AddComponent<EffectTransformsParticle>();
    particle->curve = std::make_shared<EffectTransformsParticleCurve>();
    // The coin is the template for the system's particles, so it stays inactive itself.
    coin->SetActive(false);
    auto* flight = object->AddComponent<EffectTransformsSystem>();
    flight->template_ = Vantor::Ref<EffectTransformsParticle>(particle);
    flight->root = Vantor::Ref<Vantor::Transform>(object->transform());
    effect->coinsEffectSystem = Vantor::Ref<EffectTransformsSystem>(flight);
    Open();
    Frames(1);
    // The flight starts inside this call, with no frame in between, and the listener may be null.
    effect->Sequence(popup, 10, nullptr);
    EXPECT_TRUE(flight->IsPlaying());
    const Vantor::Vector3 begin = flight->PointPathBegin();
    const Vantor::Vector3 expected = popup->CoinsEffectFrom();
    EXPECT_FLOAT_EQ(begin.x, expected.x);
    EXPECT_FLOAT_EQ(begin.y, expected.y);
}

// The count is a tween on game time bound to the effect: a paused game holds it, while the
// popup's close timer runs on real time; a destroyed effect stops counting.
TEST_F(LuckyBoxPopupTest, TheCountRunsOnGameTimeAndThePopupClosesOnRealTime) {
    Open();
    int32_t total = 0;
    effect->Sequence(popup, 100, [&](const CostValue& delta) {
        MoneyValue coins;
        if (delta.TryGet(CurrencyValue::Type(MoneyType::Coins), coins)) total += coins.Precision();
    });
    Vantor::Time::SetTimeScale(0.0f);
    // Ten frames give 1 s of unscaled time but no scaled time. That is enough for the close timer,
    // and Finish then ends the closing animation, while the count has not moved.
    Frames(10);
    animation->Finish();
    EXPECT_EQ(total, 0);
    EXPECT_TRUE(effect->Counting());
    EXPECT_FALSE(popup->IsOpen());
    Vantor::Time::SetTimeScale(1.0f);
    // Half a second at normal speed gets the count under way but not to its end, so the
    // destruction below falls in the middle of it.
    Frames(5);
    EXPECT_GT(total, 0);
    EXPECT_LT(total, 100);
    Vantor::Object::DestroyImmediate(effect->sceneObject());
    // The object is already gone, so the pointer would dangle.
    effect = nullptr;
    Frames(10);
    EXPECT_LT(total, 100);
}

}  // namespace
