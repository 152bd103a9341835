/*
 * Samples the curve kinds at chosen factors and checks their times, their shaped values and their
 * effect on the target. A kind with an effect hands it to a matching receiver component on the
 * target if there is one and otherwise changes the target itself; a FrameProbe gets the frame as
 * well. The kinds that hold other curves are checked through ValueCurve children, which record the
 * values passed down to them. Those holders keep state in the curve object, such as measured times
 * and a cycle count, so the order of Time and sample calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Curves/Render/ColorCurve.h"
#include "Runtime/Engine/Curves/CurveCore.h"
#include "Runtime/Engine/Curves/CycleCurve.h"
#include "Runtime/Engine/Curves/HintCurve.h"
#include "Runtime/Engine/Curves/InfinityCurve.h"
#include "Runtime/Engine/Curves/LinearCurve.h"
#include "Runtime/Engine/Curves/RotateCurve.h"
#include "Runtime/Engine/Curves/ScaleCurve.h"
#include "Runtime/Engine/Curves/SequenceCurve.h"
#include "Runtime/Engine/Curves/SpawnCurve.h"
#include "Runtime/Engine/Curves/TranslateCurve.h"
#include "Runtime/Engine/Curves/WaitCurve.h"
#include "Runtime/Engine/Quality/Render.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/MeshRenderer.h"
#include "Vantor/Render/Shader.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/CanvasRenderer.h"
#include "Vantor/UI/Graphic.h"
#include "tests/Runtime/Engine/Curves/CurveProbe.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

using Direction = AbstractCurve::Direction;
using Type = UniversalCurve::Type;
constexpr Direction F = Direction::Forward;
constexpr Direction B = Direction::Backward;

bool Near(Vantor::Vector3 a, Vantor::Vector3 b) { return (a - b).magnitude() < 1e-3f; }

class CurveKindsTest : public SceneFixture {
protected:
    Vantor::Component* Target(const std::string& name = "Target") { return Make(name)->transform(); }
};

// A type decides how many times the curve has (none, one shared or one per direction) and how many
// shapes. With no time the result is 0 s; with no shape the value equals the factor. At factor
// 0.25 the forward shape gives 2 * 0.25 = 0.5. Backward progress is 1 - 0.25 = 0.75, so the
// backward shape gives 1 - 0.75 = 0.25.
TEST_F(CurveKindsTest, UniversalTimeAndShapeFollowTheType) {
    struct Case {
        Type type;
        float forwardTime, backwardTime;  // expected
        float forwardValue, backwardValue;  // at factor 0.25
    };
    // Forward shape: 2t; backward shape: 1 - t of the backward progress (1 - factor).
    const std::vector<Case> cases = {
        {Type::OneTime, 1, 1, 0.25f, 0.25f},
        {Type::TwoTime, 1, 3, 0.25f, 0.25f},
        {Type::OneTimeAndOneCurve, 1, 1, 0.5f, 0.5f},
        {Type::TwoTimeAndOneCurve, 1, 3, 0.5f, 0.5f},
        {Type::OneTimeAndTwoCurve, 1, 1, 0.5f, 0.25f},
        {Type::TwoTimeAndTwoCurve, 1, 3, 0.5f, 0.25f},
        {Type::OneCurve, 0, 0, 0.5f, 0.5f},
        {Type::TwoCurve, 0, 0, 0.5f, 0.25f},
    };
    for (const Case& c : cases) {
        auto curve = Universal(c.type, 1.0f, 3.0f);
        curve->forwardCurve = Vantor::AnimationCurve::Linear(0, 0, 1, 2);
        curve->backwardCurve = Vantor::AnimationCurve::Linear(0, 1, 1, 0);
        const int t = static_cast<int>(c.type);
        EXPECT_EQ(curve->Time(F), c.forwardTime) << t;
        EXPECT_EQ(curve->Time(B), c.backwardTime) << t;
        EXPECT_NEAR(curve->Playback(F, PercentValue(0.25f)).value.value, c.forwardValue, 1e-6f) << t;
        EXPECT_NEAR(curve->Playback(B, PercentValue(0.25f)).value.value, c.backwardValue, 1e-6f) << t;
    }
    // The factor is clamped, the linear value too; a type outside the list keeps the base frame.
    auto linear = Universal(Type::OneTime);
    EXPECT_EQ(linear->Playback(F, PercentValue(1.5f)).factor.value, 1.0f);
    EXPECT_EQ(linear->Playback(F, PercentValue(1.5f)).value.value, 1.0f);
    // The cast makes a type outside the table above. Its value passes through unclamped as 1.5,
    // where the linear type stops at 1.
    auto odd = Universal(static_cast<Type>(42));
    EXPECT_EQ(odd->Playback(F, PercentValue(1.5f)).value.value, 1.5f);
    EXPECT_EQ(odd->Factor(F, 0.5f).value, 0.5f);
    // Dividing by a time of 0 is avoided by reporting such a curve as finished, factor 1.
    EXPECT_EQ(Universal(Type::OneCurve)->Factor(F, 0.5f).value, 1.0f);  // a curve of time 0
}

// One time serves both directions, so 1 s of 2 s is factor 0.5, and a factor below 0 gives value
// 0.
TEST_F(CurveKindsTest, LinearCurveClampsItsValue) {
    auto curve = std::make_shared<LinearCurve>();
    curve->time = 2.0f;
    EXPECT_EQ(curve->Time(B), 2.0f);
    EXPECT_EQ(curve->Factor(F, 1.0f).value, 0.5f);
    EXPECT_EQ(curve->Playback(F, PercentValue(-0.5f)).value.value, 0.0f);
    EXPECT_EQ(curve->Playback(F, PercentValue(0.5f)).value.value, 0.5f);
}

// Two probes sit on one object to show that the search stops at the first. The curve's own move
// still happens: halfway from 0 to 10 is 5.
TEST_F(CurveKindsTest, FrameReceiverTakesEveryKindsFrameBeforeItsOwnEffect) {
    auto* target = Target();
    auto* probe = target->sceneObject()->AddComponent<FrameProbe>();
    auto* second = target->sceneObject()->AddComponent<FrameProbe>();
    auto curve = std::make_shared<TranslateCurve>();
    curve->endPosition = Vantor::Vector3(10, 0, 0);
    curve->NewCoreSample(target, PercentValue(0.5f), B);
    ASSERT_EQ(probe->frames.size(), 1u);
    EXPECT_EQ(probe->frames[0].direction, B);
    EXPECT_TRUE(second->frames.empty());  // only the first receiver
    EXPECT_EQ(target->transform()->localPosition(), Vantor::Vector3(5, 0, 0));
}

TEST_F(CurveKindsTest, VectorKindsSetTheTransformOrTheirReceiver) {
    // The three interfaces write to one list, so a single entry also shows that no second kind of
    // call was made.
    struct Vectors : Vantor::Behaviour, RotateCurve::IInterface, ScaleCurve::IInterface, TranslateCurve::IInterface {
        std::vector<Vantor::Vector3> got;
        void Rotate(Vantor::Vector3 v) override { got.push_back(v); }
        void Scale(Vantor::Vector3 v) override { got.push_back(v); }
        void Translate(Vantor::Vector3 v) override { got.push_back(v); }
    };
    const Vantor::Vector3 begin(0, 10, 0);
    const Vantor::Vector3 end(0, 30, 0);
    const Vantor::Vector3 overshoot(0, 50, 0);  // value 2: not clamped
    auto rotate = std::make_shared<RotateCurve>();
    rotate->SetBeginEuler(begin);
    rotate->SetEndEuler(end);
    auto scale = std::make_shared<ScaleCurve>();
    EXPECT_EQ(scale->EndScale(), Vantor::Vector3::one);
    scale->SetBeginScale(begin);
    scale->SetEndScale(end);
    auto translate = std::make_shared<TranslateCurve>();
    translate->beginPosition = begin;
    translate->endPosition = end;
    struct Case {
        std::shared_ptr<UniversalCurve> curve;
        // Getter for the transform property that this kind writes, so one loop body serves the
        // three kinds.
        Vantor::Vector3 (Vantor::Transform::*read)() const;
    };
    // The shape doubles the factor. Factor 1 gives value 2 and carries past the end, 10 + 2 * (30
    // - 10) = 50; factor 0.5 gives value 1, exactly the end.
    for (const Case& c : {Case{rotate, &Vantor::Transform::localEulerAngles}, Case{scale, &Vantor::Transform::localScale},
                          Case{translate, &Vantor::Transform::localPosition}}) {
        c.curve->type = Type::OneCurve;
        c.curve->forwardCurve = Vantor::AnimationCurve::Linear(0, 0, 1, 2);
        auto* plain = Target("Plain");
        c.curve->NewCoreSample(plain, PercentValue(1.0f), F);
        EXPECT_TRUE(Near((plain->transform()->*c.read)(), overshoot));
        auto* owner = Target("Owner");
        auto* receiver = owner->sceneObject()->AddComponent<Vectors>();
        // Read first because a receiver replaces the transform write: the property must be
        // unchanged afterwards.
        const Vantor::Vector3 before = (owner->transform()->*c.read)();
        c.curve->NewCoreSample(owner, PercentValue(0.5f), F);
        EXPECT_EQ(receiver->got, std::vector<Vantor::Vector3>{end});
        EXPECT_TRUE(Near((owner->transform()->*c.read)(), before));
    }
}

// The winning holder is left out from one object to the next, which shows who comes second, third
// and fourth. Halfway through the gradient, black to (1, 0.5, 1) gives (0.5, 0.25, 0.5), and alpha
// 0 to 0.8 gives 0.4.
TEST_F(CurveKindsTest, ColorGoesToTheFirstColourHolder) {
    struct Tinted : Vantor::Behaviour, ColorCurve::IInterface {
        std::vector<Vantor::Color> got;
        void Color(Vantor::Color c) override { got.push_back(c); }
    };
    auto curve = std::make_shared<ColorCurve>();
    const Vantor::Color half(0.5f, 0.25f, 0.5f, 0.4f);
    curve->color = Vantor::Gradient({{Vantor::Color::black, 0}, {Vantor::Color(1.0f, 0.5f, 1.0f), 1}}, {{0, 0}, {0.8f, 1}});
    // Receiver before graphic before canvas renderer before canvas group.
    auto* all = Make("All");
    auto* group = all->AddComponent<Vantor::CanvasGroup>();
    auto* canvasRenderer = all->AddComponent<Vantor::CanvasRenderer>();
    auto* graphic = all->AddComponent<Vantor::Graphic>();
    // Added last and still served first: the kind of component decides, not the order of adding.
    auto* tinted = all->AddComponent<Tinted>();
    curve->NewCoreSample(all->transform(), PercentValue(0.5f), F);
    ASSERT_EQ(tinted->got.size(), 1u);
    EXPECT_EQ(tinted->got[0], half);
    EXPECT_EQ(graphic->colorSets(), 0);

    auto* three = Make("Three");
    three->AddComponent<Vantor::CanvasGroup>();
    three->AddComponent<Vantor::CanvasRenderer>();
    graphic = three->AddComponent<Vantor::Graphic>();
    curve->NewCoreSample(three->transform(), PercentValue(0.5f), F);
    EXPECT_EQ(graphic->color(), half);
    EXPECT_EQ(three->GetComponent<Vantor::CanvasRenderer>()->GetColor(), Vantor::Color::white);

    auto* two = Make("Two");
    group = two->AddComponent<Vantor::CanvasGroup>();
    canvasRenderer = two->AddComponent<Vantor::CanvasRenderer>();
    curve->NewCoreSample(two->transform(), PercentValue(0.5f), F);
    EXPECT_EQ(canvasRenderer->GetColor(), half);
    EXPECT_EQ(group->alpha(), 1.0f);

    auto* one = Make("One");
    group = one->AddComponent<Vantor::CanvasGroup>();
    curve->NewCoreSample(one->transform(), PercentValue(0.5f), F);
    // Of the sampled colour, just the alpha reaches a canvas group.
    EXPECT_FLOAT_EQ(group->alpha(), 0.4f);

    curve->NewCoreSample(Target("None"), PercentValue(0.5f), F);  // nothing to tint: no effect
}

TEST_F(CurveKindsTest, ColorTintsARenderersOwnMaterialOrAMeshsVertices) {
    auto curve = std::make_shared<ColorCurve>();
    // Equal keys at both ends make the tint independent of the sampled factor.
    curve->color = Vantor::Gradient({{Vantor::Color::red, 0}, {Vantor::Color::red, 1}}, {{0.5f, 0}, {0.5f, 1}});
    const Vantor::Color tint(1, 0, 0, 0.5f);
    struct Case {
        std::vector<std::string> properties;
        const char* written;  // null: nothing written
    };
    // _Color wins where the shader has both properties, _FaceColor is the fallback, and a shader
    // with neither gets no tint.
    const std::vector<Case> cases = {
        {{"_Color", "_FaceColor"}, "_Color"}, {{"_FaceColor"}, "_FaceColor"}, {{"_Glow"}, nullptr}};
    for (const Case& c : cases) {
        const Vantor::Shader* shader = Vantor::Shader::Register("Test/Tinted", c.properties);
        auto shared = std::make_shared<Vantor::Material>("Tinted", shader);
        auto* object = Make("Renderer");
        auto* renderer = object->AddComponent<Vantor::MeshRenderer>();
        object->AddComponent<Vantor::MeshFilter>();  // a renderer comes first
        renderer->SetSharedMaterial(shared);
        curve->NewCoreSample(object->transform(), PercentValue(0.5f), F);
        // The tint goes to the renderer's own material; writing to the shared one would recolour
        // everything else that uses it.
        Vantor::Material* own = renderer->material();
        ASSERT_NE(own, shared.get());
        for (const char* name : {"_Color", "_FaceColor"}) {
            const bool written = c.written != nullptr && std::string(name) == c.written;
            if (written) {
                EXPECT_EQ(own->GetColor(Vantor::Shader::PropertyToID(name)), tint) << name;
            } else {
                EXPECT_NE(own->GetColor(Vantor::Shader::PropertyToID(name)), tint) << name;
            }
            EXPECT_NE(shared->GetColor(Vantor::Shader::PropertyToID(name)), tint) << name;
        }
    }

    auto mesh = std::make_shared<Vantor::Mesh>("Quad");
    mesh->SetVertices({Vantor::Vector3(0, 0, 0), Vantor::Vector3(1, 0, 0), Vantor::Vector3(0, 1, 0)});
    auto* holder = Make("Mesh")->AddComponent<Vantor::MeshFilter>();
    holder->SetSharedMesh(mesh);
    // The target passed in is the mesh filter, on an object given no renderer, so the tint goes to
    // the vertices: three of them, three equal colours.
    curve->NewCoreSample(holder, PercentValue(0.5f), F);
    EXPECT_EQ(holder->mesh()->colors(), std::vector<Vantor::Color>(3, tint));
    EXPECT_TRUE(mesh->colors().empty());  // the shared mesh is left alone
}

// At factor 0.5 the position is halfway from 0 to 4, the y scale halfway from 1 to 3 and the alpha
// halfway from 1 to 0. A target without a receiver takes the position while its scale stays one.
TEST_F(CurveKindsTest, HintGoesToItsReceiverOrMovesTheTargetOnly) {
    struct Hinted : Vantor::Behaviour, HintCurve::IInterface {
        int calls = 0;
        Vantor::Vector3 position, scale;
        Vantor::Color color;
        void Hint(Vantor::Vector3 p, Vantor::Color c, Vantor::Vector3 s) override {
            ++calls;
            position = p;
            color = c;
            scale = s;
        }
    };
    auto curve = std::make_shared<HintCurve>();
    curve->beginPosition = Vantor::Vector3(0, 0, 0);
    curve->endPosition = Vantor::Vector3(0, 4, 0);
    curve->scaleY = Vantor::AnimationCurve::Linear(0, 1, 1, 3);
    curve->color = Vantor::Gradient({{Vantor::Color::red, 0}, {Vantor::Color::red, 1}}, {{1, 0}, {0, 1}});
    auto* owner = Make("Hint");
    auto* hinted = owner->AddComponent<Hinted>();
    curve->NewCoreSample(owner->transform(), PercentValue(0.5f), F);
    EXPECT_EQ(hinted->calls, 1);
    EXPECT_EQ(hinted->position, Vantor::Vector3(0, 2, 0));
    EXPECT_EQ(hinted->scale, Vantor::Vector3(1, 2, 1));
    EXPECT_EQ(hinted->color, Vantor::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(owner->transform()->localPosition(), Vantor::Vector3::zero);

    auto* plain = Make("Plain");
    curve->NewCoreSample(plain->transform(), PercentValue(0.5f), F);
    EXPECT_EQ(plain->transform()->localPosition(), Vantor::Vector3(0, 2, 0));
    EXPECT_EQ(plain->transform()->localScale(), Vantor::Vector3::one);
}

// The seconds count up from the start: factor times the 2 s time. Half gives 1.00, and 0.75 s into
// a play gives 0.75, where time left would be 1.25. With a receiver the object keeps its name.
TEST_F(CurveKindsTest, WaitNamesItsTargetWithTheSecondsOrTellsItsReceiver) {
    struct Waiter : Vantor::Behaviour, WaitCurve::IInterface {
        std::vector<float> got;
        void Wait(float seconds) override { got.push_back(seconds); }
    };
    auto curve = std::make_shared<WaitCurve>();
    curve->forwardTime = 2.0f;
    auto* plain = Target("Plain");
    curve->NewCoreSample(plain, PercentValue(0.5f), F);
    EXPECT_EQ(plain->sceneObject()->name(), "Wait - 1.00");
    auto core = curve->NewCoreForward(plain, nullptr);
    core->Append(0.75f);
    EXPECT_EQ(plain->sceneObject()->name(), "Wait - 0.75");

    auto* owner = Make("Owner");
    auto* waiter = owner->AddComponent<Waiter>();
    curve->NewCoreSample(owner->transform(), PercentValue(0.25f), F);
    EXPECT_EQ(waiter->got, std::vector<float>{0.5f});
    EXPECT_EQ(owner->name(), "Owner");
}

// The inner curve lasts 1 s. A loop starts over after each period, while ping-pong runs every
// second period backward: at 1.25 s the loop shows 0.25 and ping-pong 0.75.
TEST_F(CurveKindsTest, InfinityLoopsAndPingPongsWithoutEnd) {
    struct Case {
        InfinityCurve::Type type;
        std::vector<float> values;  // at 0.25 s steps from 0.25 s to 2.5 s
    };
    const std::vector<Case> cases = {
        {InfinityCurve::Type::Loop, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f}},
        {InfinityCurve::Type::PingPong, {0.25f, 0.5f, 0.75f, 0.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f}},
    };
    for (const Case& c : cases) {
        auto curve = std::make_shared<InfinityCurve>();
        curve->type = c.type;
        curve->curve = std::make_shared<ValueCurve>(1.0f);
        auto* target = Target();
        auto* probe = target->sceneObject()->AddComponent<FrameProbe>();
        bool done = false;
        auto core = curve->NewCoreForward(target, [&] { done = true; });
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            core->Append(0.25f);
            const float value = probe->frames.back().value.value;
            // Periods end at whole seconds: within rounding either end is the same place.
            const float wrapped = std::fabs(value - c.values[i]) > 0.5f ? 1.0f - value : value;
            // A value of 1 at a period's end has become 1 - 1 = 0 here, which is what the table
            // lists; values near the other entries are compared unchanged.
            EXPECT_NEAR(wrapped, c.values[i], 1e-3f) << static_cast<int>(c.type) << " step " << i;
        }
        // A single huge step must not end the play either, however many periods it crosses.
        core->Append(1000.0f);
        EXPECT_TRUE(core->IsPlaying());
        EXPECT_FALSE(done);
    }
}

// Two cycles of a 0.5 s inner curve take 1 s. The six inner samples are the start, four steps of
// 0.25 s and the rest sample.
TEST_F(CurveKindsTest, CycleRepeatsItsInnerCurveAndCountsInTheAsset) {
    auto inner = std::make_shared<ValueCurve>(0.5f);
    auto curve = std::make_shared<CycleCurve>();
    curve->cycles = 2;
    curve->curve = inner;
    EXPECT_EQ(curve->Time(F), 1.0f);
    EXPECT_EQ(curve->cycleTime, 0.5f);
    auto core = curve->NewCoreForward(Target(), nullptr);
    for (int i = 0; i < 4; ++i) core->Append(0.25f);
    // Each cycle runs its inner value 0 to 1, the crossing sample reaching 1 once; the rest
    // sample after the count has passed both cycles reads 0.
    const std::vector<float> expected = {0.0f, 0.5f, 1.0f, 0.5f, 1.0f, 0.0f};
    ASSERT_EQ(inner->values.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(inner->values[i], expected[i], 1e-5f) << i;
    // The count of passed cycles belongs to the curve object, so players sharing the asset share
    // it, and asking for the time sets it back to 0.
    EXPECT_EQ(curve->cyclesPass, 2);
    curve->Time(B);
    EXPECT_EQ(curve->cyclesPass, 0);
}

// A count below 1 is taken as 1, so time and value match one inner pass. Sampling before Time has
// stored a cycle length must still give a finite value: the factor times the count, so 4 cycles at
// factor 1 give 4.
TEST_F(CurveKindsTest, CycleBelowOneAndBeforeAnyTimeStaysFinite) {
    struct Case {
        int cycles;
        bool timed;      // a Time call before the sample
        float expected;  // inner value at factor 1
    };
    for (const Case& c : {Case{0, true, 1.0f}, Case{-3, true, 1.0f}, Case{0, false, 1.0f}, Case{4, false, 4.0f}}) {
        auto inner = std::make_shared<ValueCurve>(1.0f);
        auto curve = std::make_shared<CycleCurve>();
        curve->cycles = c.cycles;
        curve->curve = inner;
        if (c.timed) {
            EXPECT_EQ(curve->Time(F), 1.0f) << c.cycles;
        }
        curve->NewCoreEnd(Target(), F);
        ASSERT_EQ(inner->values.size(), 1u);
        EXPECT_TRUE(std::isfinite(inner->values[0])) << c.cycles;
        EXPECT_NEAR(inner->values[0], c.expected, 1e-5f) << c.cycles;
    }
}

// The children last 1, 0 and 1 s, and a null child takes a slot of 0 s, which makes 2 s in all.
// Factor 0.75 is 1.5 s: the first slot is over, and the last real child is 0.5 s into its slot
// from 1 to 2.
TEST_F(CurveKindsTest, SequencePlaysChildrenInTheirSlots) {
    auto first = std::make_shared<ValueCurve>(1.0f);
    auto second = std::make_shared<ValueCurve>(1.0f);
    auto empty = std::make_shared<ValueCurve>(0.0f);
    auto curve = std::make_shared<SequenceCurve>();
    curve->curves = {first, empty, second, nullptr};
    curve->NewCoreSample(Target(), PercentValue(0.75f), F);
    EXPECT_EQ(first->values, std::vector<float>{1.0f});
    EXPECT_EQ(empty->values, std::vector<float>{1.0f});  // a slot of 0 s counts as passed
    EXPECT_EQ(second->values, std::vector<float>{0.5f});
    EXPECT_EQ(curve->cachedBeginTimes, (std::vector<float>{0, 1, 1, 2}));
    EXPECT_EQ(curve->cachedEndTimes, (std::vector<float>{1, 1, 2, 2}));
}

// A sequence lasts the sum of its children, 1 + 3 = 4 s, and a spawn as long as the longest, 3 s.
// The result is cached on first use, so adding a child or changing a child's length later does not
// alter it.
TEST_F(CurveKindsTest, SequenceAndSpawnMeasureOnceOnFirstUse) {
    auto first = std::make_shared<ValueCurve>(1.0f);
    auto second = std::make_shared<ValueCurve>(3.0f);
    auto late = std::make_shared<ValueCurve>(5.0f);
    auto sequence = std::make_shared<SequenceCurve>();
    sequence->curves = {first, second};
    auto spawn = std::make_shared<SpawnCurve>();
    spawn->curves = {first, second};
    // First use by a sample, before any Time call.
    sequence->NewCoreSample(Target(), PercentValue(0.5f), F);
    spawn->NewCoreSample(Target(), PercentValue(0.5f), F);
    EXPECT_EQ(sequence->cachedTime, 4.0f);
    EXPECT_EQ(spawn->cachedTime, 3.0f);
    sequence->curves.push_back(late);
    spawn->curves.push_back(late);
    first->seconds = 10.0f;
    EXPECT_EQ(sequence->Time(B), 4.0f);
    EXPECT_EQ(spawn->Time(B), 3.0f);
    // Beyond the measured slots a sequence child is skipped; a spawn child takes the frame.
    sequence->NewCoreSample(Target(), PercentValue(1.0f), F);
    spawn->NewCoreSample(Target(), PercentValue(0.25f), F);
    // The spawn hands on its factor 0.25 unchanged; scaled to this child's own 5 s it would be
    // 0.75 / 5 = 0.15. The sequence has no slot for the child and adds no value.
    EXPECT_EQ(late->values, std::vector<float>{0.25f});
    // In order: the sequence at 2 s, with 2 - 1 = 1 s of the 3 s slot gone; the spawn at factor
    // 0.5; the sequence at its end; the spawn at factor 0.25.
    const std::vector<float> expected = {1.0f / 3.0f, 0.5f, 1.0f, 0.25f};
    ASSERT_EQ(second->values.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(second->values[i], expected[i], 1e-6f) << i;
    EXPECT_EQ(std::make_shared<SpawnCurve>()->Time(F), 0.0f);
}

}  // namespace
}  // namespace Quorvik::Engine
