/*
 * Tests a reward counter that counts currencies up to their amounts and can fly images off while a
 * counter runs down to zero. The fixture builds a small tree of counters and effects, and the
 * reward finds them under its two roots. `UpdateMoney` sets what the reward holds, and
 * `PlayRewardEffect` then acts on one currency of it. The tests step frames of fixed length and
 * count callbacks, so their frame numbers depend on the curve times set in `SetUp`.
 */
#include "Assets/Scripts/GUI/GUIRewardValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Runtime/Engine/Curves/LinearCurve.h"
#include "Runtime/Engine/Effects/EffectTransformsParticle.h"
#include "Runtime/Engine/Effects/EffectTransformsParticleCurve.h"
#include "Runtime/Engine/Values/MoneyValueExtension.h"
#include "Vantor/UI/RichText.h"
#include "tests/Assets/Scripts/GUI/LevelGUIFixture.h"

namespace LevelGUITests {
namespace {

// A fly-in effect that counts the images it sends off.
class CountingFly : public MoneyEffectTransformsSystem {
public:
    int popped = 0;
    // A copy keeps this class, so its images are counted as well; the count reached so far is
    // copied with it.
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<CountingFly>(*this); }

protected:
    void OnParticlePop(EffectTransformsParticle*) override { ++popped; }
};

// A reward counter with counters for coins, tickets, cups and season points (counting over
// 0.5 s) and fly-in effects for coins and tickets (images flying 0.25 s).
class RewardValueTest : public LevelGUIFixture {
protected:
    void SetUp() override {
        LevelGUIFixture::SetUp();
        curve = std::make_shared<LinearCurve>();
        curve->time = 0.5f;
        flight = std::make_shared<EffectTransformsParticleCurve>();
        flight->lifeTime = 0.25f;
        auto* object = UI("Reward");
        // The tree is built while inactive and activated only after both roots are assigned, so
        // components that wake with it find their references in place.
        object->SetActive(false);
        auto* values = UI("Values", object);
        for (MoneyType type : {MoneyType::Coins, MoneyType::Tickets, MoneyType::Cups, MoneyType::Season}) {
            auto* counterObject = UI(EnumUtils::Name(type), values);
            counterObject->AddComponent<Vantor::RichText>();
            counterObject->AddComponent<GUIText>()->localeOnAwake = false;
            auto* counter = counterObject->AddComponent<GUIMoney>();
            // A counter is matched by the currency's name, while an effect below takes the enum
            // value itself.
            counter->type = EnumUtils::Name(type);
            // All counters share one curve, so they count for the same 0.5 s.
            counter->curve = curve;
        }
        auto* effectsRoot = UI("Effects", object);
        for (MoneyType type : {MoneyType::Coins, MoneyType::Tickets}) {
            auto* particleObject = UI("Image", effectsRoot);
            particleObject->AddComponent<EffectTransformsParticle>()->curve = flight;
            // The image is only a template for the effect and stays inactive itself.
            particleObject->SetActive(false);
            auto* effectObject = UI("Fly" + EnumUtils::Name(type), effectsRoot);
            auto* effect = effectObject->AddComponent<CountingFly>();
            effect->type = type;
            effect->template_ = particleObject->GetComponent<EffectTransformsParticle>();
            effect->root = effectObject->transform();
        }
        reward = object->AddComponent<GUIRewardValue>();
        reward->rootValues = static_cast<Vantor::RectTransform*>(values->transform());
        reward->rootEffects = static_cast<Vantor::RectTransform*>(effectsRoot->transform());
        object->SetActive(true);
        Frames(1, 0.05);
    }
    static CostValue Cost(std::initializer_list<std::pair<MoneyType, int32_t>> moneys) {
        std::vector<MoneyValue> list;
        for (auto [type, amount] : moneys) list.push_back(MoneyValue::New(type, amount));
        return CostValue::New(list);
    }
    // `MoneyText` answers through its second argument, which starts as null so that a currency
    // without a counter does not leave a stray pointer.
    GUIMoney* Counter(MoneyType type) {
        GUIMoney* counter = nullptr;
        reward->MoneyText(type, counter);
        return counter;
    }
    // Null for a currency without an effect; in this fixture only coins and tickets have one.
    CountingFly* Fly(MoneyType type) {
        MoneyEffectTransformsSystem* effect = nullptr;
        reward->MoneySystem(type, effect);
        return dynamic_cast<CountingFly*>(effect);
    }

    std::shared_ptr<LinearCurve> curve;
    std::shared_ptr<EffectTransformsParticleCurve> flight;
    GUIRewardValue* reward = nullptr;
};

// Two currencies count at once but share a single callback. After 5 frames of 0.05 s only 0.25 s
// of the 0.5 s count has passed, so nothing is called; 10 more bring it to 0.75 s, past the end.
// The 5 after that show that the call is not repeated.
TEST_F(RewardValueTest, ARewardShowsItsCurrenciesAndCallsBackOnceBothCounted) {
    ASSERT_EQ(reward->values.size(), 4u);
    ASSERT_EQ(reward->effects.size(), 2u);
    int called = 0;
    reward->UpdateMoney(Cost({{MoneyType::Coins, 250}, {MoneyType::Season, 40}}), false, [&] { ++called; });
    EXPECT_TRUE(Counter(MoneyType::Coins)->sceneObject()->activeSelf());
    EXPECT_TRUE(Counter(MoneyType::Season)->sceneObject()->activeSelf());
    EXPECT_FALSE(Counter(MoneyType::Tickets)->sceneObject()->activeSelf());
    EXPECT_FALSE(Counter(MoneyType::Cups)->sceneObject()->activeSelf());
    Frames(5, 0.05);
    EXPECT_EQ(called, 0);
    Frames(10, 0.05);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Counter(MoneyType::Coins)->Value(), MoneyValue::New(MoneyType::Coins, 250));
    EXPECT_EQ(Counter(MoneyType::Season)->Value(), MoneyValue::New(MoneyType::Season, 40));
    Frames(5, 0.05);
    EXPECT_EQ(called, 1);
    // Nothing to count: the callback runs at once.
    reward->UpdateMoney(CostValue(), true, [&] { ++called; });
    EXPECT_EQ(called, 2);
}

// The number of images is the amount, capped at ten, and the interval is the effect's duration
// divided by it: 250 coins give a tenth, 3 tickets a third.
TEST_F(RewardValueTest, AFlyInEmitsTheAmountUpToTenAndCountsTheCounterDownToZero) {
    reward->UpdateMoney(Cost({{MoneyType::Coins, 250}, {MoneyType::Tickets, 3}}), true, nullptr);
    CountingFly* coins = Fly(MoneyType::Coins);
    int done = 0;
    bool sounded = false;
    reward->PlayRewardEffect(MoneyType::Coins, nullptr, [&] { ++done; }, true);
    EXPECT_TRUE(coins->IsPlaying());
    EXPECT_FLOAT_EQ(coins->emitInterval, coins->durationTime / 10.0f);
    // Frames of a 60th of a second: an image leaves per frame at most.
    for (int i = 0; i < 120 && done == 0; ++i) {
        Frames(1, 1.0 / 60.0);
        // The sound may have ended by the time the callback runs, so it is sampled in each frame
        // and remembered.
        sounded = sounded || audio->IsPlaying(AudioSettings::GuiGoalCounting);
    }
    EXPECT_EQ(done, 1);
    // Play(10); the emitter lets one image leave per frame at most and waits a whole interval
    // after each, so at 60 frames a second seven of them fly.
    EXPECT_EQ(coins->popped, 7);
    EXPECT_TRUE(sounded);
    // The 250 shown at first has been counted down to nothing by the time the effect reports its
    // end.
    EXPECT_EQ(Counter(MoneyType::Coins)->Value(), MoneyValue::New(MoneyType::Coins, 0));

    CountingFly* tickets = Fly(MoneyType::Tickets);
    auto* target = UI("Bank");
    // With a target given, the images end at its position, which the path's finish point must
    // repeat.
    target->transform()->SetPosition({4.0f, 5.0f, 0.0f});
    reward->PlayRewardEffect(MoneyType::Tickets, target->transform(), [&] { ++done; }, false);
    EXPECT_FLOAT_EQ(tickets->emitInterval, tickets->durationTime / 3.0f);
    EXPECT_EQ(tickets->PointPathFinish(), Vantor::Vector3(4.0f, 5.0f, 0.0f));
    Frames(60, 1.0 / 60.0);
    // `done` is not reset between the two effects, so 2 means one call from each.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(tickets->popped, 3);
}

// Tickets have an effect but no amount in this reward, and cups have neither. Both must still call
// back at once, or a caller waiting for the effect would never go on.
TEST_F(RewardValueTest, ACurrencyTheRewardDoesNotHoldCallsBackAtOnceWithoutSound) {
    reward->UpdateMoney(Cost({{MoneyType::Coins, 5}}), true, nullptr);
    int done = 0;
    reward->PlayRewardEffect(MoneyType::Tickets, nullptr, [&] { ++done; }, true);  // held by no entry
    reward->PlayRewardEffect(MoneyType::Cups, nullptr, [&] { ++done; }, true);     // no effect either
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(Fly(MoneyType::Tickets)->IsPlaying());
    // A few frames pass before the last check, so a sound that starts late would be caught too.
    Frames(3, 0.05);
    EXPECT_FALSE(audio->IsPlaying(AudioSettings::GuiGoalCounting));
}

TEST_F(RewardValueTest, TheRewardIsShownAgainWhenEnabled) {
    reward->UpdateMoney(Cost({{MoneyType::Tickets, 7}}), true, nullptr);
    reward->sceneObject()->SetActive(false);
    // The counter is overwritten while the reward is inactive; otherwise the 7 at the end could
    // simply be left from the first `UpdateMoney`.
    Counter(MoneyType::Tickets)->SetValue(MoneyValue::New(MoneyType::Tickets, 0));
    reward->sceneObject()->SetActive(true);
    // 15 frames of 0.05 s are 0.75 s, enough for the 0.5 s count to finish.
    Frames(15, 0.05);
    EXPECT_EQ(Counter(MoneyType::Tickets)->Value(), MoneyValue::New(MoneyType::Tickets, 7));
    EXPECT_EQ(reward->Value().Count(), 1);
}

}  // namespace
}  // namespace LevelGUITests
