#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Curves/LinearCurve.h"
#include "Runtime/Engine/GUI/GUIAnimationBar.h"
#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIBarEffects.h"
#include "Runtime/Engine/GUI/GUIBarText.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Device/Device.h"
#include "Vantor/UI/RichText.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

// An effect that writes down what it is asked.
class RecordEffect : public EffectParticleSystem {
public:
    std::vector<std::string>* log = nullptr;
    void Play() override { Write("play"); }
    void Stop(EffectStopBehavior behavior) override {
        Write(behavior == EffectStopBehavior::StopAndClear ? "clear" : "stop");
    }

private:
    void Write(const std::string& what) {
        if (log != nullptr) log->push_back(sceneObject()->name() + " " + what);
    }
};

// A bar 200 wide whose fill starts full, played over one second.
class GUIBarTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        curve = std::make_shared<LinearCurve>();
        curve->time = 1.0f;
        bar = MakeBar(curve);
        fill = bar->fill.get();
    }
    void TearDown() override {
        Vantor::Device::SetProfile(device);
        GUIFixture::TearDown();
    }

    GUIBar* MakeBar(std::shared_ptr<AbstractCurve> played) {
        auto* object = UI("Bar");
        object->SetActive(false);  // awake after the parts are in
        object->GetComponent<Vantor::RectTransform>()->SetSizeDelta({200.0f, 20.0f});
        auto* part = UI("Fill", object)->GetComponent<Vantor::RectTransform>();
        part->SetAnchorMin({0.0f, 0.0f});
        part->SetAnchorMax({0.0f, 1.0f});
        part->SetSizeDelta({200.0f, 0.0f});
        auto* made = object->AddComponent<GUIBar>();
        made->fill = part;
        made->curve = std::move(played);
        object->SetActive(true);
        return made;
    }
    float Width() const { return fill->rect().width; }

    const Vantor::DeviceProfile device = Vantor::Device::Profile();
    std::shared_ptr<LinearCurve> curve;
    GUIBar* bar = nullptr;
    Vantor::RectTransform* fill = nullptr;
};

TEST_F(GUIBarTest, AwakeMeasuresTheFillAndStartsEmpty) {
    EXPECT_EQ(bar->RectBar().width, 200.0f);
    EXPECT_EQ(bar->Max(), 1.0f);
    EXPECT_EQ(bar->Value(), 0.0f);
    ASSERT_NE(bar->CoreCurve(), nullptr);
    Frame();
    EXPECT_EQ(Width(), 0.0f);
    EXPECT_EQ(fill->rect().height, 20.0f);  // the other axis is left alone
    // Max 0 shows full.
    bar->Set(0.0f, 0.0f);
    EXPECT_EQ(bar->Percent().value, 1.0f);
    Frame();
    EXPECT_EQ(Width(), 200.0f);
}

TEST_F(GUIBarTest, AnimatedChangeFillsAgainstTheOldMaximumUntilItEnds) {
    bar->Set(5.0f, 3.0f);
    Frame();
    EXPECT_FLOAT_EQ(Width(), 120.0f);
    int done = 0, values = 0;
    bar->OnUpdateValue.Add([&] { ++values; });
    bar->UpdateValue(7.0f, 10.0f, false, [&] { ++done; });
    const float widths[] = {160.0f, 200.0f, 240.0f};
    for (float width : widths) {
        Frame(0.25f);
        EXPECT_EQ(bar->Max(), 5.0f);
        EXPECT_FLOAT_EQ(Width(), width);
    }
    EXPECT_EQ(done, 0);
    Frame(0.25f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(values, 1);
    EXPECT_EQ(bar->Max(), 10.0f);
    EXPECT_EQ(bar->Value(), 7.0f);
    EXPECT_FLOAT_EQ(bar->Percent().value, 0.7f);
    EXPECT_FLOAT_EQ(Width(), 140.0f);
    Frame(0.25f);
    EXPECT_EQ(done, 1);
}

TEST_F(GUIBarTest, AChangeFallsAlongTheCurveBackward) {
    bar->Set(10.0f, 8.0f);
    bar->UpdateValue(4.0f, 10.0f, false, nullptr);
    EXPECT_EQ(bar->Value(), 8.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(bar->Value(), 6.0f);
    Frame(0.5f);
    EXPECT_EQ(bar->Value(), 4.0f);
    EXPECT_FLOAT_EQ(Width(), 80.0f);
}

TEST_F(GUIBarTest, ImmediateChangeRunsEveryOneOffHookOnce) {
    std::vector<std::string> order;
    bar->OnFillEnd([&] { order.push_back("end"); });
    bar->OnFillUpdate([&] { order.push_back("update"); });
    bar->OnFillTick([&] { order.push_back("tick"); });
    bar->OnFillTick(nullptr);
    // Added while the event runs: taken in the same completion.
    bar->OnUpdateValue.Add([&] {
        order.push_back("value");
        bar->OnFillEnd([&] { order.push_back("late end"); });
    });
    bar->Set(CapacityInteger{4, 2});
    EXPECT_EQ(order, (std::vector<std::string>{"value", "tick", "update", "end", "late end"}));
    EXPECT_EQ(bar->Max(), 4.0f);
    EXPECT_EQ(bar->Value(), 2.0f);
    order.clear();
    bar->Full(4.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"value", "late end"}));
    EXPECT_EQ(bar->Value(), 4.0f);
    bar->Empty(6.0f);
    EXPECT_EQ(bar->Value(), 0.0f);
    EXPECT_EQ(bar->Max(), 6.0f);
}

TEST_F(GUIBarTest, StepsRunTheUpdateHooksAndATickPerWholeUnit) {
    bar->UpdateValue(0.0f, 2.0f, 2.0f, false, nullptr);
    std::vector<float> updates, ticks;
    bar->OnFillUpdate([&] { updates.push_back(bar->Value()); });
    bar->OnFillTick([&] { ticks.push_back(bar->Value()); });
    for (int i = 0; i < 7; ++i) Frame(0.125f);
    EXPECT_EQ(updates, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f}));
    EXPECT_EQ(ticks, std::vector<float>{1.0f});  // reset to 0 on a tick, not reduced by 1
    Frame(0.125f);
    EXPECT_EQ(bar->Value(), 2.0f);
    // The player's closing sample holds the target: the bar never goes back to its start, and
    // no tick is counted for it. The completion runs the hooks once more.
    EXPECT_EQ(updates, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(ticks, (std::vector<float>{1.0f, 2.0f, 2.0f}));
    // One-off: gone with the completion.
    updates.clear();
    bar->UpdateValue(0.0f, 2.0f, true, nullptr);
    EXPECT_TRUE(updates.empty());
}

TEST_F(GUIBarTest, AChangeStartedWhileAnotherPlaysCutsTheFirst) {
    int first = 0, second = 0;
    bar->UpdateValue(0.0f, 10.0f, 10.0f, false, [&] { ++first; });
    Frame(0.5f);
    EXPECT_FLOAT_EQ(bar->Value(), 5.0f);
    bar->UpdateValue(2.0f, 10.0f, false, [&] { ++second; });
    EXPECT_FLOAT_EQ(bar->Value(), 5.0f);  // the new change starts from the shown value
    Frame(0.5f);
    EXPECT_FLOAT_EQ(bar->Value(), 3.5f);
    Frame(0.5f);
    EXPECT_EQ(bar->Value(), 2.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// Cut either way, the first change's last step is its target, never its start.
TEST_F(GUIBarTest, ACutChangeStepsToItsTargetEitherWay) {
    const struct {
        float from, to, next, cutAt;
    } cases[] = {{0.0f, 8.0f, 1.0f, 8.0f}, {10.0f, 2.0f, 9.0f, 2.0f}};
    for (const auto& c : cases) {
        bar->Set(10.0f, c.from);
        bar->UpdateValue(c.to, 10.0f, false, nullptr);
        Frame(0.5f);
        std::vector<float> steps;
        bar->OnFillUpdate([&] { steps.push_back(bar->Value()); });
        bar->UpdateValue(c.next, 10.0f, false, nullptr);
        ASSERT_EQ(steps.size(), 2u) << c.from;
        EXPECT_EQ(steps[0], c.cutAt) << c.from;
        EXPECT_FLOAT_EQ(steps[1], (c.from + c.to) / 2.0f) << c.from;  // the new start: the value shown before
        Frame(1.0f);
        EXPECT_EQ(bar->Value(), c.next);
    }
}

TEST_F(GUIBarTest, WithoutACurveEveryChangeIsImmediate) {
    GUIBar* plain = MakeBar(nullptr);
    int done = 0;
    plain->UpdateValue(3.0f, 4.0f, false, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(plain->Value(), 3.0f);
    EXPECT_EQ(plain->CoreCurve(), nullptr);
}

TEST_F(GUIBarTest, HiddenBarStandsStillAndForgetsItsHooks) {
    int hooks = 0;
    bar->UpdateValue(4.0f, 4.0f, false, nullptr);
    bar->OnFillEnd([&] { ++hooks; });
    Frame(0.25f);
    bar->sceneObject()->SetActive(false);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    bar->sceneObject()->SetActive(true);
    Frame(0.75f);
    EXPECT_EQ(bar->Value(), 4.0f);
    EXPECT_EQ(hooks, 0);
}

TEST_F(GUIBarTest, ARectangleOfANewSizeIsMeasuredAgain) {
    bar->Set(2.0f, 1.0f);
    Frame();
    EXPECT_EQ(Width(), 100.0f);
    auto* full = UI("Full")->GetComponent<Vantor::RectTransform>();
    full->SetSizeDelta({300.0f, 10.0f});
    bar->fillMax = full;
    // The rectangle's size notification.
    static_cast<Vantor::UIBehaviour*>(bar)->OnRectTransformDimensionsChange();
    EXPECT_EQ(bar->RectBar().width, 300.0f);
    EXPECT_TRUE(bar->IsDirty());
    Frame();
    EXPECT_EQ(Width(), 150.0f);
    bar->fillAxis = Vantor::RectTransform::Axis::Vertical;
    bar->Value(2.0f);
    Frame();
    EXPECT_EQ(fill->rect().height, 10.0f);
}

TEST_F(GUIBarTest, TextFormatsTheValueInTheDevicesLanguage) {
    auto* object = bar->sceneObject();
    object->AddComponent<Vantor::RichText>();
    auto* label = object->AddComponent<GUIText>();
    auto* text = object->AddComponent<GUIBarText>();
    EXPECT_EQ(text->Text(), label);
    EXPECT_EQ(text->bar.get(), bar);
    const struct {
        GUIBarText::ValueFormat format;
        float max, value;
        const char* shown;
    } cases[] = {
        {GUIBarText::ValueFormat::ValueFloat, 8.0f, 4.125f, "4.13"},
        {GUIBarText::ValueFormat::ValueInteger, 8.0f, 2.5f, "3"},
        {GUIBarText::ValueFormat::SlashFloat, 8.0f, 4.0f, "4.00 / 8.00"},
        {GUIBarText::ValueFormat::SlashInteger, 8.5f, 4.0f, "4 / 9"},
        {GUIBarText::ValueFormat::PercentFloat, 8.0f, 4.0f, "50.00%"},
        {GUIBarText::ValueFormat::PercentInteger, 8.0f, 4.0f, "50%"},
        {GUIBarText::ValueFormat::PercentInteger, 8.0f, 1.0f, "12%"},  // 12.5 to even
        {GUIBarText::ValueFormat::PercentFloat, 8.0f, 1.0f, "12.50%"},
        {GUIBarText::ValueFormat::PercentFloat, 0.0f, 0.0f, "100.00%"},
    };
    for (const auto& c : cases) {
        text->valueFormat = c.format;
        bar->Set(c.max, c.value);
        Frame();
        EXPECT_EQ(label->Text(), c.shown) << static_cast<int>(c.format);
    }
    text->valueFormat = GUIBarText::ValueFormat::Custom;
    label->Text("mine");
    bar->Set(8.0f, 1.0f);
    Frame();
    EXPECT_EQ(label->Text(), "mine");

    Vantor::DeviceProfile german = device;
    german.systemLanguage = "German";
    Vantor::Device::SetProfile(german);
    text->valueFormat = GUIBarText::ValueFormat::SlashFloat;
    bar->Set(8.0f, 4.5f);
    Frame();
    EXPECT_EQ(label->Text(), "4,50 / 8,00");

    // Disabled: it stops following.
    text->SetEnabled(false);
    bar->Set(8.0f, 2.0f);
    Frame();
    EXPECT_EQ(label->Text(), "4,50 / 8,00");
}

TEST_F(GUIBarTest, EffectsPlayAtTheEndOfEveryChange) {
    std::vector<std::string> log;
    auto* object = bar->sceneObject();
    auto effect = [&](const std::string& name) {
        auto* made = UI(name, object)->AddComponent<RecordEffect>();
        made->log = &log;
        return made;
    };
    auto* host = UI("Effects", object);
    host->SetActive(false);
    auto* effects = host->AddComponent<GUIBarEffects>();
    effects->bar = bar;
    effects->onTick = effect("tick");
    effects->onFilling = effect("filling");
    effects->onComplete = effect("complete");
    host->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"tick clear", "filling clear", "complete clear"}));
    log.clear();
    bar->UpdateValue(3.0f, 3.0f, false, nullptr);
    for (int i = 0; i < 3; ++i) Frame(0.25f);
    EXPECT_TRUE(log.empty());
    Frame(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"filling play", "tick play", "filling stop", "complete stop"}));
    log.clear();
    host->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"tick clear", "filling clear", "complete clear"}));
    log.clear();
    bar->Set(3.0f, 1.0f);
    EXPECT_TRUE(log.empty());
}

class GUIAnimationBarTest : public GUIBarTest {
protected:
    void SetUp() override {
        GUIBarTest::SetUp();
        auto* object = UI("Animation");
        object->SetActive(false);
        animation = object->AddComponent<GUIAnimationBar>();
        animation->bar = bar;
        fillCurve = std::make_shared<LinearCurve>();
        fillCurve->time = 1.0f;
        animation->fillCurve = fillCurve;
        effect = UI("fx", object)->AddComponent<RecordEffect>();
        effect->log = &log;
        animation->effect = effect;
        object->SetActive(true);
        log.clear();
    }
    GUIAnimationBar* animation = nullptr;
    std::shared_ptr<LinearCurve> fillCurve;
    RecordEffect* effect = nullptr;
    std::vector<std::string> log;
};

TEST_F(GUIAnimationBarTest, PlaysLinearlyAndFinishesOnce) {
    bar->Set(10.0f, 0.0f);
    std::vector<std::pair<float, float>> fills;
    animation->OnFill([&](float previous, float value) { fills.emplace_back(previous, value); });
    int finished = 0;
    animation->Play(2.0f, 6.0f, 0.0f, [&] { ++finished; });
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_EQ(log, std::vector<std::string>{"fx play"});
    Frame(0.25f);
    Frame(0.5f);
    EXPECT_EQ(fills, (std::vector<std::pair<float, float>>{{0.0f, 3.0f}, {3.0f, 5.0f}}));
    EXPECT_EQ(bar->Max(), 10.0f);  // 0 kept the bar's maximum
    Frame(0.5f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->Value(), 6.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"fx play", "fx stop"}));
    Frame(0.5f);
    EXPECT_EQ(finished, 1);
}

TEST_F(GUIAnimationBarTest, WithoutAFinishTheEffectGoesOnUntilStopped) {
    animation->Play(0.0f, 4.0f, 4.0f, nullptr);
    Frame(2.0f);
    EXPECT_EQ(bar->Value(), 4.0f);
    EXPECT_EQ(log, std::vector<std::string>{"fx play"});
    animation->Empty(5.0f);
    EXPECT_EQ(bar->Value(), 0.0f);
    EXPECT_EQ(bar->Max(), 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"fx play", "fx clear"}));
    int finished = 0;
    animation->Play(0.0f, 4.0f, 4.0f, [&] { ++finished; });
    animation->Stop();
    Frame(2.0f);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(bar->Value(), 0.0f);
}

TEST_F(GUIAnimationBarTest, AZeroLengthCurveNeverDividesByZero) {
    fillCurve->time = 0.0f;
    std::vector<std::pair<float, float>> fills;
    animation->OnFill([&](float previous, float value) { fills.emplace_back(previous, value); });
    animation->Play(1.0f, 3.0f, 4.0f, nullptr);
    Frame(0.0f);  // no time yet: the start value, not 0/0
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].second, 1.0f);
    Frame(0.01f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(bar->Value(), 3.0f);
    // Disabling forgets the filling callback.
    animation->sceneObject()->SetActive(false);
    animation->sceneObject()->SetActive(true);
    animation->Play(0.0f, 1.0f, 4.0f, nullptr);
    fillCurve->time = 1.0f;
    Frame(0.5f);
    EXPECT_EQ(fills.size(), 1u);
    EXPECT_EQ(bar->Value(), 0.5f);
}

}  // namespace
}  // namespace Quorvik::Engine
