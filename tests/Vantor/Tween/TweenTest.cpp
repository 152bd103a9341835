/*
 * Runs tweens frame by frame on a virtual clock and checks their values, callbacks and ends. A
 * tween reads its start through a getter, writes through a setter and is moved by Player::Step, so
 * a test creates it, steps some time and compares. Single tweens come first, with delay, rounding,
 * kill, link and time scale; then sequences, loops and tweens created inside callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Tween/Tweens.h"
#include "tests/Vantor/Core/PlayerFixture.h"

using namespace Vantor;

namespace {

// Frames of an eighth of a second, so the times below add up exactly.
class TweenTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Set after the base class's SetUp, so this frame length holds whatever the base has
        // prepared.
        Player::virtualClock()->SetFrameSeconds(0.125);
    }
    // Adding a half before the cast rounds to the nearest whole frame: 0.375 / 0.125 + 0.5 = 3.5
    // gives 3 steps. A time shorter than half a frame steps none.
    static void Seconds(float seconds) { Player::Step(static_cast<int32_t>(seconds / 0.125f + 0.5f)); }
    static float Now() { return Time::unscaledTime(); }
};

TEST(TweenEaseTest, EasesFollowTheirEquations) {
    // The points are chosen to reach different branches. InOutQuad has one on each side of the
    // middle: 2 * 0.25² = 0.125 and 1 - 2 * 0.25² = 0.875. InBounce mirrors the out curve, so 0.9
    // is 1 - 7.5625 * 0.1² = 0.924375 from its first arc, while 0.5 falls in the second.
    const struct {
        Ease ease;
        float t;
        float value;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InBounce, 0.9f, 0.924375f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Tween::Evaluate(c.ease, c.t), c.value, 1e-6f) << static_cast<int>(c.ease);
    // Whatever happens in between, and the back eases do leave the range, a curve has to start at
    // 0 and end at 1, or a tween would jump at its ends.
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutQuad, Ease::InBounce, Ease::InBack, Ease::OutBack,
                      Ease::InQuad, Ease::OutCubic, Ease::InOutSine}) {
        EXPECT_NEAR(Tween::Evaluate(ease, 0.0f), 0.0f, 1e-6f) << static_cast<int>(ease);
        EXPECT_NEAR(Tween::Evaluate(ease, 1.0f), 1.0f, 1e-6f) << static_cast<int>(ease);
    }
    // The overshoot shapes the back eases.
    EXPECT_NEAR(Tween::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
}

TEST_F(TweenTest, AFloatWaitsItsDelayTakesItsStartThenAndCompletesOnce) {
    float value = 0.0f;
    std::vector<float> updates;
    int completed = 0;
    // The getter is not read for the start here but when the delay is over, which is why the
    // change of value below counts.
    auto tween = Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.5f);
    tween->SetDelay(0.25f).OnUpdate([&] { updates.push_back(value); }).OnComplete([&] { ++completed; });
    Seconds(0.125f);
    EXPECT_TRUE(updates.empty());
    EXPECT_FALSE(tween->IsBegun());
    value = 2.0f;  // moved during the delay: the tween starts from here
    Seconds(0.375f);
    EXPECT_EQ(tween->StartValue(), 2.0f);
    // Half a second has passed, a quarter of it delay, so the tween is halfway through its 0.5 s:
    // 2 + (10 - 2) * 0.5 = 6.
    EXPECT_FLOAT_EQ(value, 6.0f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tween->IsComplete());
    // The first entry is the start value itself: the frame in which the delay runs out already
    // updates, with no progress yet. Four more frames add 2 each.
    EXPECT_EQ(updates, (std::vector<float>{2.0f, 4.0f, 6.0f, 8.0f, 10.0f}));
    Seconds(0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, AnIntRoundsHalvesToEvenAndEndsOnItsEnd) {
    int32_t value = 0;
    std::vector<int32_t> seen;
    // The returned pointer is dropped, and the tween runs on without it. The setter is called in
    // each frame even when the rounded value stays the same, hence the repeated numbers below.
    Tweens::Int([&] { return value; }, [&](int32_t v) { seen.push_back(value = v); }, 5, 1.0f);
    Seconds(1.0f);
    // 0.625, 1.25, 1.875, 2.5, 3.125, 3.75, 4.375, 5
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 1, 2, 2, 3, 4, 4, 5}));
}

TEST_F(TweenTest, AKilledTweenCallsNothingMoreAndAKillWithCompletionEndsAtOnce) {
    float a = 0.0f, b = 0.0f;
    int updatesA = 0, completedA = 0, completedB = 0;
    auto first = Tweens::Float([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f);
    first->OnUpdate([&] { ++updatesA; }).OnComplete([&] { ++completedA; });
    auto second = Tweens::Float([&] { return b; }, [&](float v) { b = v; }, 4.0f, 1.0f);
    second->SetEase(Ease::OutQuad).OnComplete([&] { ++completedB; });
    Seconds(0.25f);
    first->Kill();
    // Jumps to the end value and completes inside this call, with no further frame. The plain Kill
    // above leaves the value where it was and does not count as complete.
    second->Kill(true);
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(first->IsComplete());
    EXPECT_EQ(completedB, 1);
    EXPECT_FLOAT_EQ(b, 4.0f);
    const float held = a;
    Seconds(1.0f);
    // Exact comparison is right here: a killed tween no longer calls its setter, so the float is
    // untouched.
    EXPECT_EQ(a, held);
    EXPECT_EQ(updatesA, 2);
    EXPECT_EQ(completedA, 0);
    EXPECT_EQ(completedB, 1);
}

TEST_F(TweenTest, ABoundTweenEndsWithItsObjectWithoutCompleting) {
    auto* owner = SceneObject::Create("Owner");
    float value = 0.0f;
    int completed = 0, updates = 0;
    auto tween = Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    tween->SetLink(owner).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completed; });
    Seconds(0.25f);
    Object::Destroy(owner);
    Seconds(0.125f);  // the destroy completes at the end of this frame, after the tween moved
    // Taken after the frame in which the object goes, because the tween still moves in that one.
    // The value has reached 3/8 by then and stays there.
    const int before = updates;
    Seconds(1.0f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(updates, before);
    EXPECT_EQ(completed, 0);
    EXPECT_LT(value, 1.0f);
}

TEST_F(TweenTest, GameTimeStopsWithTheTimeScaleAndUnscaledTimeGoesOn) {
    float game = 0.0f, real = 0.0f;
    Tweens::Float([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f);
    Tweens::Float([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)->SetUnscaledTime();
    Time::SetTimeScale(0.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    // At double speed a quarter of a second moves the game tween by 0.5, while the unscaled one
    // goes from 0.5 to 0.75.
    Time::SetTimeScale(2.0f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(game, 0.5f);
    EXPECT_FLOAT_EQ(real, 0.75f);
}

// Each part notes when it first moved and when it completed.
struct Timeline {
    std::vector<std::string> notes;
    std::shared_ptr<Tween> Part(const std::string& name, float duration) {
        // Shared, because the callbacks use the value and the flag long after Part has returned.
        auto value = std::make_shared<float>(0.0f);
        auto begun = std::make_shared<bool>(false);
        auto tween = Tweens::Float([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, duration);
        tween->OnUpdate([this, name, begun] {
            // Five characters keep three decimals, "0.125000" becoming "0.125". This holds for
            // times below ten seconds.
            if (!*begun) notes.push_back(name + "+" + std::to_string(Time::unscaledTime()).substr(0, 5));
            *begun = true;
        });
        tween->OnComplete([this, name] { notes.push_back(name + "!" + std::to_string(Time::unscaledTime()).substr(0, 5)); });
        return tween;
    }
};

TEST_F(TweenTest, ASequencePlacesAppendedJoinedInsertedPartsAndIntervals) {
    Timeline line;
    auto sequence = Tweens::NewSequence();
    int completed = 0;
    // Places: a from 0 to 0.25, b with it from 0 to 0.5, then the interval up to 0.75 and c from
    // there to 1. Insert puts d at 0.125 without moving the end.
    sequence->Append(line.Part("a", 0.25f))
        .Join(line.Part("b", 0.5f))
        .AppendInterval(0.25f)
        .Append(line.Part("c", 0.25f))
        .Insert(0.125f, line.Part("d", 0.125f));
    auto delayed = line.Part("e", 0.25f);
    delayed->SetDelay(0.25f);
    sequence->Join(delayed);  // with the last added: from 0.125 s, moving after its own delay
    sequence->OnComplete([&] { ++completed; });
    // The delayed part e ends at 0.125 + 0.25 + 0.25 = 0.625, inside the second already filled, so
    // the sequence grows no longer.
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.0f);
    // Parts placed in a sequence are no longer counted on their own.
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    Seconds(1.5f);
    EXPECT_EQ(line.notes, (std::vector<std::string>{"a+0.125", "b+0.125", "d+0.125", "a!0.250", "d!0.250", "e+0.375",
                                                    "b!0.500", "e!0.625", "c+0.750", "c!1.000"}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillingASequenceKillsItsPartsAndABegunSequenceTakesNoMore) {
    Debug::SetConsoleWriter([](const std::string&) {});
    Timeline line;
    auto part = line.Part("a", 1.0f);
    auto sequence = Tweens::NewSequence();
    sequence->Append(part);
    sequence->Append(part);  // placed already: refused
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.0f);
    Seconds(0.25f);
    // A sequence that has begun refuses new parts. This one was created at 0.25 s, so alone it
    // first moves at 0.375 and ends at 1.25.
    sequence->Append(line.Part("late", 1.0f));
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.0f);
    sequence->Kill();
    EXPECT_FALSE(part->IsActive());
    Seconds(2.0f);
    // The refused part runs on its own.
    EXPECT_EQ(line.notes, (std::vector<std::string>{"a+0.125", "late+0.375", "late!1.250"}));
    Debug::SetConsoleWriter(nullptr);
}

TEST_F(TweenTest, LoopsRestartOrComeBackAndEndlessOnesNeverComplete) {
    struct Case {
        int32_t loops;
        LoopType type;
        std::vector<float> values;  // every eighth of a second
        bool completes;
    };
    // A cycle lasts two frames. With Restart, the frame on the border already shows the next
    // cycle's start, 0, and only the last cycle shows 1. With Yoyo the border shows 1, and two
    // cycles end back at 0.
    const Case cases[] = {
        {2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, true},  // a new cycle starts at its start
        {2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, true},
        {-1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops * 10 + static_cast<int32_t>(c.type));
        float value = 0.0f;
        int completed = 0;
        // A constant getter, so the start is 0 in any case and does not depend on what the setter
        // wrote.
        auto tween = Tweens::Float([] { return 0.0f; }, [&](float v) { value = v; }, 1.0f, 0.25f);
        tween->SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
        std::vector<float> seen;
        for (size_t i = 0; i < c.values.size(); ++i) {
            Seconds(0.125f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.values);
        EXPECT_EQ(completed, c.completes ? 1 : 0);
        EXPECT_EQ(tween->IsActive(), !c.completes);
        tween->Kill(true);  // an endless tween has no end to jump to: only killed
        // For the finite cases this also shows that killing a finished tween with completion does
        // not complete it again.
        EXPECT_EQ(completed, c.completes ? 1 : 0);
    }
}

TEST_F(TweenTest, ATweenMadeByACallbackFirstMovesInTheNextFrame) {
    float inner = 0.0f;
    std::shared_ptr<TweenValue<float>> made;
    float outer = 0.0f;
    Tweens::Float([&] { return outer; }, [&](float v) { outer = v; }, 1.0f, 0.125f)->OnComplete([&] {
        made = Tweens::Float([&] { return inner; }, [&](float v) { inner = v; }, 1.0f, 0.5f);
    });
    Seconds(0.125f);
    // The outer tween lasts one frame, so its callback has run by now. The new tween must not move
    // in that same frame; one frame later it stands at 0.125 / 0.5 = 0.25.
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(inner, 0.0f);
    Seconds(0.125f);
    EXPECT_FLOAT_EQ(inner, 0.25f);
}

}  // namespace
