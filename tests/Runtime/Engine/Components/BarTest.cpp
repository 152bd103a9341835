/*
 * Checks two bars and a layout animation by setting an input, letting an update run and reading
 * the transforms or sizes that result. Setting a bar's percent only stores it; the parts move
 * during the next Player::Step, so a step must come before the reading. The layout animation
 * listens to the launcher's update event instead, which its test raises by hand after one step has
 * let the component start.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Runtime/Engine/Components/Layout/LayoutAnimation.h"
#include "Runtime/Engine/Components/LinearBar.h"
#include "Runtime/Engine/Components/RadialBar.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/LayoutRebuilder.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

using BarTest = SceneFixture;

TEST_F(BarTest, ALinearBarClampsRedrawsLateAndDrawsNonFiniteAsZero) {
    auto* bar = Make("bar")->AddComponent<LinearBar>();
    auto* zero = Make("zero");
    auto* full = Make("full");
    // Zero stays at the origin and full stands at x = 10, so the expected x is ten times the
    // clamped percent: 0.25 gives 2.5.
    full->transform()->SetPosition(Vantor::Vector3(10, 0, 0));
    auto* part = Make("part");
    bar->movePart = part->transform();
    bar->zeroPosition = zero->transform();
    bar->fullPosition = full->transform();
    struct Case {
        float set;
        float read;
        float x;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 1.4 is cut to 1 and -2 to 0. Infinity reads back as 0 and not as a full bar, so the finite
    // check has to come before the clamp.
    for (const Case& c : {Case{1.4f, 1.0f, 10.0f}, Case{0.25f, 0.25f, 2.5f}, Case{-2.0f, 0.0f, 0.0f},
                          Case{nan, 0.0f, 0.0f}, Case{inf, 0.0f, 0.0f}}) {
        // Moves the part to a spot no percent produces, so every case must redraw it, even when
        // two cases in a row expect x = 0.
        part->transform()->SetPosition(Vantor::Vector3(-1, -1, -1));
        bar->Percent(c.set);
        EXPECT_EQ(part->transform()->position(), Vantor::Vector3(-1, -1, -1));  // not before the late update
        Vantor::Player::Step();
        EXPECT_FLOAT_EQ(bar->Percent(), c.read);
        EXPECT_NEAR(part->transform()->position().x, c.x, 1e-5f);
        EXPECT_FALSE(bar->isDirty);
    }
}

TEST_F(BarTest, ARadialBarTurnsTheRightHalfFirstThenTheLeft) {
    auto* bar = Make("bar")->AddComponent<RadialBar>();
    auto* right = Make("right");
    auto* left = Make("left");
    bar->rightPart = right->transform();
    bar->leftPart = left->transform();
    struct Case {
        float percent;
        float right;
        float left;
    };
    // A full bar is 360 degrees, split into two halves of 180. At 0.75 the total is 270: the right
    // half is used up at -180 and the left turns the remaining -90.
    for (const Case& c : {Case{0.25f, -90, 0}, Case{0.75f, -180, -90}, Case{1.0f, -180, -180}, Case{0.0f, 0, 0},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0, 0}}) {
        bar->Percent(c.percent);
        Vantor::Player::Step();
        // Compares the angle between two rotations and not Euler numbers, since -180 and 180
        // describe the same turn.
        const auto expectAngle = [](Vantor::Transform* t, float angle) {
            EXPECT_NEAR(Vantor::Quaternion::Angle(t->localRotation(), Vantor::Quaternion::Euler({0, 0, angle})), 0.0f, 0.1f)
                << angle;
        };
        expectAngle(right->transform(), c.right);
        expectAngle(left->transform(), c.left);
    }
}

TEST_F(BarTest, ALayoutAnimationScalesItsSlotAndAsksForARebuildOnlyWhenGrowing) {
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("item");
    auto* element = object->AddComponent<Vantor::LayoutElement>();
    element->SetPreferredWidth(100);
    element->SetPreferredHeight(40);
    element->SetMinHeight(10);
    auto* animation = object->AddComponent<LayoutAnimation>();
    Vantor::Player::Step();  // lifecycle start remembers the sizes
    EXPECT_FLOAT_EQ(animation->preferredWidth, 100.0f);
    auto update = [] { GUILauncher::OnUpdate().Raise(0.016f, 0.016f); };
    update();
    EXPECT_EQ(Vantor::LayoutRebuilder::MarkedCount(), 0);  // nothing changed since start
    struct Case {
        float scale;
        float width;
        int rebuilds;
    };
    // Sizes follow the remembered 100 by 40. Shrinking to 50 marks nothing, growing to 200 marks
    // one rebuild, and repeating the same scale marks none. TakeMarked empties the list, so each
    // row counts only its own marks.
    for (const Case& c : {Case{0.5f, 50, 0}, Case{2.0f, 200, 1}, Case{2.0f, 200, 0}}) {
        object->transform()->SetLocalScale(Vantor::Vector3(c.scale, c.scale, 1));
        update();
        EXPECT_FLOAT_EQ(element->preferredWidth(), c.width);
        EXPECT_FLOAT_EQ(element->preferredHeight(), 40 * c.scale);
        EXPECT_EQ(static_cast<int>(Vantor::LayoutRebuilder::TakeMarked().size()), c.rebuilds) << c.scale;
    }
    animation->SetEnabled(false);
    // If the disabled component still listened, the width would become 400.
    object->transform()->SetLocalScale(Vantor::Vector3(4, 4, 1));
    update();
    EXPECT_FLOAT_EQ(element->preferredWidth(), 200.0f);  // a disabled element hears nothing
}

}  // namespace
}  // namespace Quorvik::Engine
