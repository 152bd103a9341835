/*
 * Checks curve and gradient evaluation against values worked out by hand. Tables of time and
 * expected result cover points inside the key range, on keys and beyond both ends, where the
 * nearest end key's value holds. The remaining checks cover inputs with few, equal or unsorted
 * keys.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Vantor/Math/AnimationCurve.h"
#include "Vantor/Math/Gradient.h"

namespace Vantor {
namespace {

TEST(AnimationCurveTest, EvaluatesHermiteBetweenKeysAndClampsOutside) {
    // Flat tangents: the smooth step 3s^2 - 2s^3; sloped keys: a straight line.
    const AnimationCurve smooth({Keyframe(0, 0), Keyframe(2, 1)});
    // Arguments are start time, start value, end time, end value: the slope is 2, so time 0.25
    // gives 1 + 0.5 = 1.5.
    const AnimationCurve line = AnimationCurve::Linear(0, 1, 1, 3);
    // Out of order on input: sorted; an outgoing tangent of 4 bends the first segment up.
    const AnimationCurve bent({Keyframe(1, 1, 0, 0), Keyframe(0, 0, 0, 4)});
    // An infinite outgoing tangent makes the segment a step: it holds 2 until the next key's time,
    // where 5 takes over.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({Keyframe(0, 2, 0, inf), Keyframe(1, 5, 0, 0)});
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    // For smooth, time 0.5 is s = 0.25 of a segment two long: 3/16 - 2/64 = 0.15625. For bent at s
    // = 0.5 the end value adds 0.5 and the tangent adds 4 * 0.125, giving 1.
    const std::vector<Case> cases = {
        {&smooth, -1.0f, 0.0f},  {&smooth, 0.5f, 0.15625f}, {&smooth, 1.0f, 0.5f}, {&smooth, 3.0f, 1.0f},
        {&line, 0.25f, 1.5f},    {&line, 2.0f, 3.0f},       {&line, -2.0f, 1.0f},
        {&bent, 0.5f, 1.0f},    {&step, 0.5f, 2.0f},       {&step, 1.0f, 5.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << c.time;
    EXPECT_EQ(bent.keys().front().time, 0.0f);
}

TEST(AnimationCurveTest, FewKeysAndDegenerateLines) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(3, 7)}).Evaluate(-10.0f), 7.0f);
    // Both ends share time 1, so a single key is left and there is no zero-length segment to
    // divide by.
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).length(), 1);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 1).Evaluate(0.3f), 1.0f);
    AnimationCurve curve;
    // AddKey returns the index after sorting: the key at 0 goes in front of the one at 1 and gets
    // 0 too. A time already taken gives -1 and leaves the curve as it was.
    EXPECT_EQ(curve.AddKey(Keyframe(1, 1)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(0, 0)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(1, 9)), -1);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_NEAR(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.5f), 0.5f, 1e-6f);
}

TEST(GradientTest, BlendsOrStepsColourAndAlphaKeysApart) {
    // Colour and alpha have separate key lists. In Blend at 0.25, colour is halfway from red to
    // blue while alpha is a quarter of the way from 1 to 0, so 0.75. In Fixed, each list gives its
    // next key at or after the time: blue from 0.5 and alpha 0 from 1.
    Gradient gradient({{Color::red, 0.0f}, {Color::blue, 0.5f}, {Color::green, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    struct Case {
        GradientMode mode;
        float time;
        Color expected;
    };
    const std::vector<Case> cases = {
        {GradientMode::Blend, -1.0f, Color(1, 0, 0, 1)},     {GradientMode::Blend, 0.25f, Color(0.5f, 0, 0.5f, 0.75f)},
        {GradientMode::Blend, 0.5f, Color(0, 0, 1, 0.5f)},   {GradientMode::Blend, 2.0f, Color(0, 1, 0, 0)},
        {GradientMode::Fixed, 0.25f, Color(0, 0, 1, 0)},     {GradientMode::Fixed, 0.0f, Color(1, 0, 0, 1)},
        {GradientMode::Fixed, 0.75f, Color(0, 1, 0, 0)},
    };
    for (const Case& c : cases) {
        gradient.SetMode(c.mode);
        EXPECT_EQ(gradient.Evaluate(c.time), c.expected) << static_cast<int>(c.mode) << " at " << c.time;
    }
    // With no keys given, or with empty lists, the result is opaque white.
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white);
    EXPECT_EQ(Gradient({}, {}).Evaluate(0.3f), Color::white);
}

}  // namespace
}  // namespace Vantor
