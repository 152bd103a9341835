/*
 * The tests cover a counter that shows an amount of money as text and can count towards a new
 * amount along a curve. The first fixture has no bank: amounts are set by hand and Frame moves the
 * curve. The second launches the game with a profile that is its own bank, and checks the counters
 * that take bank changes or poll the bank. Fields are read when a counter wakes, so MakeCounter
 * fills them in on an inactive object. The curves last 1 second, so the seconds passed to Frame
 * equal the played fraction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Curves/LinearCurve.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIMoneyExtenstion.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Profile/IProfileBank.h"
#include "Vantor/UI/RichText.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"
#include "tests/Runtime/Engine/Profile/ProfileKit.h"
#include "tests/Runtime/Engine/Values/MoneyFixture.h"

namespace Quorvik::Engine {
namespace {

// A curve that eases: its shaped value is the square of the played fraction.
class EaseCurve : public LinearCurve {
public:
    // Leaves factor as the linear curve gives it and squares only value, so a test can tell which
    // of the two the counter uses. At 0.25 the factor is 0.25 and the value 0.0625.
    Frame Playback(Direction direction, PercentValue factor) override {
        Frame frame = LinearCurve::Playback(direction, factor);
        frame.value = PercentValue(frame.factor.value * frame.factor.value);
        return frame;
    }
};

MoneyValue Coins(int32_t amount) { return MoneyValue::New("Coins", amount); }
MoneyValue Tickets(int32_t amount) { return MoneyValue::New("Tickets", amount); }

// Builds a counter on an inactive object so its fields are in before it wakes.
GUIMoney* MakeCounter(const std::string& currency, std::shared_ptr<AbstractCurve> curve,
                      GUIMoney::UpdateType update = GUIMoney::UpdateType::Manual) {
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("Money " + currency);
    object->SetActive(false);
    object->AddComponent<Vantor::RichText>();
    // Keeps the text element from putting its own localised text in when it wakes, which would mix
    // with the amount under test.
    object->AddComponent<GUIText>()->localeOnAwake = false;
    auto* counter = object->AddComponent<GUIMoney>();
    counter->type = currency;
    counter->curve = std::move(curve);
    counter->updateType = update;
    object->SetActive(true);
    return counter;
}

// Reads the rendered text and not the counter's amount, so it also covers formatting and the step
// from counter to text.
std::string Shown(GUIMoney* counter) { return counter->sceneObject()->GetComponent<Vantor::RichText>()->text(); }

class GUIMoneyTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        // Registers the currencies before the counter is made, as its type is given by name only.
        Testing::RegisterMoneyType();
        curve = std::make_shared<LinearCurve>();
        curve->time = 1.0f;
        counter = MakeCounter("Coins", curve);
    }
    std::shared_ptr<LinearCurve> curve;
    GUIMoney* counter = nullptr;
};

// Runs each format on the same amount, 1500. Without a sprite asset the sprite formats fall back
// to the bare number, and the custom sprite formats then drop their custom text too: "+{0}" shows
// "1,500" and not "+1,500".
TEST_F(GUIMoneyTest, FormatsWithAndWithoutTheSpriteAsset) {
    EXPECT_EQ(counter->text.get(), counter->sceneObject()->GetComponent<GUIText>());
    EXPECT_EQ(counter->Type()->Type(), "Coins");
    const std::string tag = "<sprite=\"icons\" name=\"Coins\">";
    const struct {
        GUIMoney::FormatType format;
        bool sprite;
        const char* custom;
        std::string shown;
    } cases[] = {
        {GUIMoney::FormatType::Value, true, "{0}", "1,500"},
        {GUIMoney::FormatType::SpriteValue, true, "{0}", tag + "1,500"},
        {GUIMoney::FormatType::SpriteValue, false, "{0}", "1,500"},
        {GUIMoney::FormatType::ValueSprite, true, "{0}", "1,500 " + tag},
        {GUIMoney::FormatType::ValueSprite, false, "{0}", "1,500"},
        {GUIMoney::FormatType::Custom, false, "x{0}!", "x1,500!"},
        {GUIMoney::FormatType::CustomSpriteValue, true, "+{0}", "+" + tag + "1,500"},
        {GUIMoney::FormatType::CustomSpriteValue, false, "+{0}", "1,500"},
        {GUIMoney::FormatType::CustomValueSprite, true, "+{0}", "+1,500 " + tag},
        {GUIMoney::FormatType::Custom, false, "{1}", ""},  // malformed: empty, with a warning
    };
    for (const auto& c : cases) {
        counter->formatType = c.format;
        counter->customFormat = c.custom;
        counter->asset = c.sprite ? std::make_shared<Vantor::TextSpriteAsset>("icons") : nullptr;
        // Set last in the loop: the text is composed from the format and asset that are in place
        // at this moment.
        counter->SetValue(Coins(1500));
        EXPECT_EQ(Shown(counter), c.shown) << static_cast<int>(c.format) << c.sprite;
    }
    EXPECT_EQ(counter->TypeFormat(), GUIMoney::FormatType::Custom);
    // An invalid amount shows as empty text, not as zero.
    counter->SetValue(MoneyValue::None());
    EXPECT_EQ(Shown(counter), "");
}

// The amount follows the played time and not the eased value: after 0.25 seconds it is 25, where
// the squared value would give about 6.
TEST_F(GUIMoneyTest, CountsLinearlyInTimeAlongAnEasedCurve) {
    auto eased = std::make_shared<EaseCurve>();
    eased->time = 1.0f;
    GUIMoney* money = MakeCounter("Coins", eased);
    money->SetValue(Coins(0));
    int steps = 0, done = 0;
    money->UpdateValue(Coins(100), false, [&] { ++done; });
    // Added after the count has started and still called for its steps, so the order of the two
    // calls is free here.
    money->CallbackAnimationValue([&] { ++steps; });
    Frame(0.25f);
    EXPECT_EQ(money->Value(), Coins(25));
    Frame(0.0f);
    EXPECT_EQ(steps, 1);  // only steps that changed the amount
    Frame(0.5f);
    EXPECT_EQ(Shown(money), "75");
    EXPECT_EQ(done, 0);
    Frame(0.25f);
    EXPECT_EQ(money->Value(), Coins(100));
    EXPECT_EQ(done, 1);
    // The amount changed at 25, 75 and 100; the frame of zero length changed nothing and is not
    // counted.
    EXPECT_EQ(steps, 3);
}

// Starting a new count cuts the running one short. The counter first shows the old target, 50, and
// then the new start, 0, so no amount is skipped on the display.
TEST_F(GUIMoneyTest, ANewCountJumpsToThePreviousTargetThenStartsOver) {
    counter->SetValue(Coins(10));
    std::vector<std::string> seen;
    GUIText::OnChange().Add([&](GUIText*) { seen.push_back(Shown(counter)); });
    int first = 0;
    counter->UpdateValue(Coins(50), false, [&] { ++first; });
    Frame(0.5f);
    EXPECT_EQ(counter->Value(), Coins(30));
    // Drops the texts of the first count, so the list holds just what the next call shows by
    // itself.
    seen.clear();
    counter->UpdateValue(Coins(0), Coins(8), false, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"50", "0"}));
    EXPECT_EQ(first, 0);  // the cut count never calls back
    Frame(0.5f);
    // Half of the way from 0 to 8, which proves that the new count starts with a fresh second and
    // does not inherit the half already played.
    EXPECT_EQ(counter->Value(), Coins(4));
    // The handler captures local variables of this test and the event is static, so it has to go
    // before the test returns.
    GUIText::OnChange().Clear();
}

// An invalid start takes its currency from the target and counts from zero: halfway to 40 it shows
// 20.
TEST_F(GUIMoneyTest, CountingFromAnInvalidAmountStartsAtZeroOfItsCurrency) {
    counter->UpdateValue(MoneyValue::None(), Coins(40), false, nullptr);
    EXPECT_EQ(counter->Value(), Coins(0));
    Frame(0.5f);
    EXPECT_EQ(counter->Value(), Coins(20));
}

// Two separate ways to skip the count: no curve at all, or the immediate flag on a counter that
// has one. In both the callback runs before UpdateValue returns.
TEST_F(GUIMoneyTest, WithoutACurveAndImmediatelyEveryChangeIsAtOnce) {
    GUIMoney* plain = MakeCounter("Tickets", nullptr);
    int done = 0;
    plain->UpdateValue(Tickets(3), false, [&] { ++done; });
    EXPECT_EQ(Shown(plain), "3");
    EXPECT_EQ(done, 1);
    counter->UpdateValue(Coins(9), true, [&] { ++done; });
    EXPECT_EQ(Shown(counter), "9");
    EXPECT_EQ(done, 2);
}

TEST_F(GUIMoneyTest, ManualCounterShowsItsAmountAgainOnceEnabled) {
    counter->SetValue(Coins(7));
    // Writes past the counter, so its amount stays 7 while the text is wrong. Enabling it marks it
    // dirty, and the next update writes the amount again.
    counter->sceneObject()->GetComponent<GUIText>()->Text("stale");
    counter->sceneObject()->SetActive(false);
    counter->sceneObject()->SetActive(true);
    EXPECT_TRUE(counter->IsDirty());
    Frame();
    EXPECT_EQ(Shown(counter), "7");
    EXPECT_FALSE(counter->IsDirty());
}

// This fixture launches no game, so there is no bank to ask. The counters must keep the amount
// they have instead of falling to zero or empty.
TEST_F(GUIMoneyTest, BankCountersWithoutABankKeepTheirAmount) {
    GUIMoney* bank = MakeCounter("Coins", curve, GUIMoney::UpdateType::BankUpdate);
    GUIMoney* poll = MakeCounter("Coins", curve, GUIMoney::UpdateType::MonoUpdate);
    bank->SetValue(Coins(5));
    poll->SetValue(Coins(6));
    Frame();
    Frame();
    EXPECT_EQ(bank->Value(), Coins(5));
    EXPECT_EQ(poll->Value(), Coins(6));
    EXPECT_TRUE(bank->IsDirty());  // tried again next update
}

// A counter is hidden if the cost holds none of its currency or an amount of zero. The null entry
// in the list must be skipped.
TEST_F(GUIMoneyTest, SetupValuesHidesCountersWithoutAnAmount) {
    GUIMoney* tickets = MakeCounter("Tickets", nullptr);
    GUIMoney* cups = MakeCounter("Cups", nullptr);
    GUIMoney* hints = MakeCounter("Hints", nullptr);
    GUIMoneyExtenstion::SetupValues({counter, tickets, cups, hints, nullptr},
                                    CostValue::New({Coins(12), Tickets(0), MoneyValue::New("Hints", 2)}), true);
    EXPECT_TRUE(counter->sceneObject()->activeSelf());
    EXPECT_EQ(counter->Value(), Coins(12));
    EXPECT_FALSE(tickets->sceneObject()->activeSelf());  // zero
    EXPECT_FALSE(cups->sceneObject()->activeSelf());     // missing
    EXPECT_TRUE(hints->sceneObject()->activeSelf());
    EXPECT_EQ(Shown(hints), "2");
    // Tickets were hidden by the first call; a positive amount has to switch the object on again
    // and not just set the text.
    GUIMoneyExtenstion::SetupValues({tickets}, CostValue::New({Tickets(4)}), false);
    EXPECT_TRUE(tickets->sceneObject()->activeSelf());
    EXPECT_EQ(Shown(tickets), "4");
}

// A profile that is its own bank of coins and tickets.
class BankProfile : public ProfileTests::TestProfile, public IProfileBank {
public:
    // Public so that a test can change an amount without the change event, which a polling counter
    // must notice by itself.
    std::vector<MoneyValue> held{Coins(100), Tickets(5)};
    std::vector<MoneyValue> Value() const override { return held; }
    // A currency that is not held gives an invalid amount, which is not the same as an amount of
    // zero.
    MoneyValue Get(const CurrencyValue::Ref& currency) const override {
        for (const auto& money : held)
            if (CurrencyValue::Same(money.Currency(), currency)) return money;
        return MoneyValue::None();
    }
    // Replaces the amount of a currency already in the list; it adds no new entry.
    void Set(const CurrencyValue::Ref& currency, const MoneyValue& value) override {
        for (auto& money : held)
            if (CurrencyValue::Same(money.Currency(), currency)) money = value;
    }
};

class BankProfileManager : public ProfileTests::TestProfileManager {
protected:
    Profile NewUser() override { return std::make_shared<BankProfile>(); }
};

// The game launched and playing with a bank profile; interface frames are raised by hand.
class GUIMoneyBankTest : public ProfileTests::ProfileFixture {
protected:
    void SetUp() override {
        // Chosen before the base set-up and Start, so that the launch creates its user through the
        // manager above.
        managers = StandardWith<BankProfileManager>;
        Testing::RegisterMoneyType();
        ProfileFixture::SetUp();
        ASSERT_LT(Start(), 120);
        // The cast works only if the launch used that manager. The check after it stops the
        // set-up, so no test runs on with a null bank.
        bank = dynamic_cast<BankProfile*>(Profile());
        ASSERT_NE(bank, nullptr);
        curve = std::make_shared<LinearCurve>();
        curve->time = 1.0f;
    }
    void TearDown() override {
        ProfileFixture::TearDown();
        // Puts the standard managers back once the base has torn the game down with the ones it
        // was started with.
        managers = Standard;
    }
    // Raises the three phases in the order of a real frame, with the same time for both arguments,
    // so a test decides exactly how far a curve moves.
    static void Frame(float unscaled) {
        GUILauncher::OnUpdate().Raise(unscaled, unscaled);
        GUILauncher::OnPostUpdate().Raise(unscaled, unscaled);
        GUILauncher::OnLateUpdate().Raise(unscaled, unscaled);
    }
    int Warnings(const std::string& text) {
        int count = 0;
        for (const auto& line : Logged())
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    BankProfile* bank = nullptr;
    std::shared_ptr<LinearCurve> curve;
};

// The first update takes over the bank's 100 without counting. The purchase then counts from 100
// to 200 and passes 150 after half a second.
TEST_F(GUIMoneyBankTest, BankCounterAnimatesAPurchaseAndIgnoresOtherCurrencies) {
    GUIMoney* coins = MakeCounter("Coins", curve, GUIMoney::UpdateType::BankUpdate);
    Frame(0.0f);
    EXPECT_EQ(coins->Value(), Coins(100));
    EXPECT_FALSE(coins->IsDirty());
    bank->Add(CostValue::New({Coins(100)}));
    // The change event only starts the count; the amount moves with the next frame.
    EXPECT_EQ(coins->Value(), Coins(100));
    Frame(0.5f);
    EXPECT_EQ(coins->Value(), Coins(150));
    // Arrives in the middle of the coin count. A counter that reacted to it would restart or stop,
    // and would not reach 200 in the frame below.
    bank->Add(CostValue::New({Tickets(3)}));
    Frame(0.5f);
    EXPECT_EQ(coins->Value(), Coins(200));
    EXPECT_EQ(Shown(coins), "200");
    // A change to the same amount is shown at once.
    IProfileBank::OnValueChange().Raise(bank, Coins(20), Coins(20));
    // Old and new amount are equal, so there is nothing to count, and the counter takes the amount
    // from the event and not from the bank.
    EXPECT_EQ(coins->Value(), Coins(20));
    // A manual counter takes no bank changes.
    GUIMoney* manual = MakeCounter("Coins", curve);
    manual->SetValue(Coins(1));
    bank->Add(CostValue::New({Coins(1)}));
    // A full second, so a count started by mistake would have ended and changed the amount.
    Frame(1.0f);
    EXPECT_EQ(manual->Value(), Coins(1));
}

// The polling counter compares its amount with the bank at each update, but waits while a count is
// running. It counts 0 to 100 first and then 100 to 300, although the bank changed during the
// first count.
TEST_F(GUIMoneyBankTest, PollingCounterFollowsTheBankAndNeverRestartsARunningCount) {
    GUIMoney* poll = MakeCounter("Coins", curve, GUIMoney::UpdateType::MonoUpdate);
    Frame(0.0f);  // the shown amount is invalid: counts from zero
    Frame(0.5f);
    EXPECT_EQ(poll->Value(), Coins(50));
    // Written straight into the list, so no change event is raised.
    bank->held[0] = Coins(300);
    Frame(0.25f);
    EXPECT_EQ(poll->Value(), Coins(75));  // still the first count
    Frame(0.25f);  // the count ends, and the same update starts the next one towards 300
    EXPECT_EQ(poll->Value(), Coins(100));
    EXPECT_TRUE(poll->CoreCurve()->IsPlaying());
    Frame(0.5f);
    // Halfway from 100 to 300; the second count started at the amount where the first one ended.
    EXPECT_EQ(poll->Value(), Coins(200));
    Frame(0.5f);
    Frame(1.0f);
    EXPECT_EQ(poll->Value(), Coins(300));
    // Stays dirty even when it agrees with the bank, since that is what makes it look again at the
    // next update.
    EXPECT_TRUE(poll->IsDirty());
}

// A failed lookup leaves the counter dirty, so it tries and warns again: two frames, two warnings.
// The amount set by hand stays.
TEST_F(GUIMoneyBankTest, AnUnknownCurrencyWarnsOnEveryAttempt) {
    GUIMoney* unknown = MakeCounter("Gems", curve, GUIMoney::UpdateType::BankUpdate);
    unknown->SetValue(Coins(3));
    Frame(0.0f);
    Frame(0.0f);
    EXPECT_EQ(Warnings("Bank value type = Gems cannot be found"), 2);
    EXPECT_EQ(unknown->Value(), Coins(3));
}

TEST_F(GUIMoneyBankTest, GameLaunchShowsTheBankInEveryCounterButManualOnes) {
    // Takes the fixture's own handler off, so that raising the launch event by hand below reaches
    // the counters without running that handler again.
    GameLauncher::OnGameDidLaunch().Remove(didLaunch);
    GUIMoney* coins = MakeCounter("Coins", curve, GUIMoney::UpdateType::MonoUpdate);
    GUIMoney* manual = MakeCounter("Tickets", curve);
    manual->SetValue(Tickets(1));
    GameLauncher::OnGameDidLaunch().Raise();
    // The polling counter shows the bank's amount right from the event, with no frame and no count
    // from zero.
    EXPECT_EQ(coins->Value(), Coins(100));
    EXPECT_EQ(manual->Value(), Tickets(1));
    // Destroyed counters are no longer called.
    Vantor::Object::DestroyImmediate(coins->sceneObject());
    // No check follows these two calls: a handler left behind by the destroyed counter would run
    // on an object that is gone.
    GameLauncher::OnGameDidLaunch().Raise();
    IProfileBank::OnValueChange().Raise(bank, Coins(1), Coins(2));
}

}  // namespace
}  // namespace Quorvik::Engine
