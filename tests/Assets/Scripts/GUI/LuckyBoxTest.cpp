/*
 * Checks the calculations behind the lucky box without a scene: the cursor's back-and-forth wave,
 * the multipliers' factors and the sampling of a position clip.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Assets/Scripts/GUI/GUIMultiplierWidget.h"
#include "Vantor/Animation/Animation.h"

namespace {

// The clip's time runs 0 -> 1 over L seconds and back over the next L.
TEST(LuckyBoxCursorTest, TheTriangleWaveIsAtItsEndAtLAndBackAtTwoL) {
    struct Case { double t; float expected; };
    const float loop = 1.5f;
    // With L = 1.5, t = 2.25 is 0.75 past the turn, so the wave is back at 0.5.
    for (const Case& c : {Case{0.0, 0.0f}, Case{0.75, 0.5f}, Case{1.5, 1.0f}, Case{2.25, 0.5f}, Case{3.0, 0.0f},
                          Case{4.5, 1.0f}})
        EXPECT_NEAR(GUIMultiplierCursor::Wave(c.t, loop), c.expected, 1e-5f) << c.t;
    // A loop of zero length gives 0 instead of dividing by it.
    EXPECT_EQ(GUIMultiplierCursor::Wave(1.0, 0.0f), 0.0f);
}

TEST(LuckyBoxCursorTest, FactorsMapAndAnUnknownMemberThrows) {
    EXPECT_EQ(GUIMultiplierExtensions::AsMathFactor(GUIMultiplier::X2), 2.0);
    EXPECT_EQ(GUIMultiplierExtensions::AsMathFactor(GUIMultiplier::X3), 3.0);
    EXPECT_EQ(GUIMultiplierExtensions::AsMathFactor(GUIMultiplier::X5), 5.0);
    EXPECT_EQ(GUIMultiplierExtensions::AsMathFactor(GUIMultiplier::X10), 10.0);
    EXPECT_THROW(GUIMultiplierExtensions::AsMathFactor(static_cast<GUIMultiplier>(7)), std::invalid_argument);
}

TEST(LegacyAnimationTest, TheClipIsSampledAtTheStateTime) {
    Vantor::AnimationClip clip;
    clip.length = 2.0f;
    clip.positionKeys = {{0.0f, {0.0f, 0.0f, 0.0f}}, {2.0f, {100.0f, 0.0f, 0.0f}}};
    // 0.5 s of 2 s is a quarter of the way, so 25; times outside the clip hold the nearest end
    // key.
    EXPECT_FLOAT_EQ(clip.Evaluate(0.5f).x, 25.0f);
    EXPECT_FLOAT_EQ(clip.Evaluate(3.0f).x, 100.0f);
    EXPECT_FLOAT_EQ(clip.Evaluate(-1.0f).x, 0.0f);
}

}  // namespace
