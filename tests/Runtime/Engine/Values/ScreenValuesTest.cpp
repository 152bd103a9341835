/*
 * Covers the geometry of screen layout: insets inside an area, relative padding, the four corner
 * points of a rectangle, and the glide of a drag after release. Views, paddings and corners are
 * mostly checked by a conversion followed by its inverse, so an error in one direction shows up
 * against the other. Argument and output orders differ between these types, which makes the
 * distinct numbers in each case matter: a swapped side changes the result. The inertia test
 * instead depends on the order of its calls, since each one changes the state the next reads.
 */
#include "Runtime/Engine/Values/CornersValue.h"
#include "Runtime/Engine/Values/InertiaVector3.h"
#include "Runtime/Engine/Values/PaddingValue.h"
#include "Runtime/Engine/Values/ViewValue.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Quorvik::Engine;
using Space = ViewValue::SpaceType;
using Vantor::Rect;
using Vantor::Vector2;
using Vantor::Vector3;

namespace {
// Insets are given in the order left, right, top, bottom, the same as in the ViewValue
// constructor; the text identifies the failing case.
void ExpectInsets(const ViewValue& view, float left, float right, float top, float bottom, const std::string& what) {
    EXPECT_FLOAT_EQ(view.left, left) << what;
    EXPECT_FLOAT_EQ(view.right, right) << what;
    EXPECT_FLOAT_EQ(view.top, top) << what;
    EXPECT_FLOAT_EQ(view.bottom, bottom) << what;
}
}  // namespace

TEST(ViewValueTest, NewFromARectInEachCorner) {
    // A 100 x 50 area with the rect at x 10, y 5, size 60 x 30: near-x 10, far-x 30, near-y 5, far-y 15.
    struct Case {
        Space space;
        float left, right, top, bottom;
    };
    // The space names the corner the rect is measured from, so the near distances become the
    // insets of the sides at that corner: RightTop puts 10 on the right and 5 at the top. The
    // value 4 is outside the enum and gives zero insets, which is why the round trip below skips
    // it.
    const Case cases[] = {
        {Space::LeftBottom, 10, 30, 15, 5}, {Space::LeftTop, 10, 30, 5, 15},
        {Space::RightBottom, 30, 10, 15, 5}, {Space::RightTop, 30, 10, 5, 15},
        {static_cast<Space>(4), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ViewValue view = ViewValue::New({100, 50}, c.space, Rect(10, 5, 60, 30));
        ExpectInsets(view, c.left, c.right, c.top, c.bottom, std::to_string(static_cast<int>(c.space)));
        if (static_cast<int>(c.space) < 4) {
            const Rect back = view.Layout(c.space);
            EXPECT_FLOAT_EQ(back.x, 10);
            EXPECT_FLOAT_EQ(back.y, 5);
            EXPECT_FLOAT_EQ(back.width, 60);
            EXPECT_FLOAT_EQ(back.height, 30);
        }
    }
}

TEST(ViewValueTest, SafeAreaOfAPhone) {
    // The top inset and the safe height fill the screen exactly, 132 + 2268 = 2400, so nothing is
    // left for the bottom.
    const ViewValue view = ViewValue::New({1080, 2400}, Space::LeftTop, Vector2(0, 132), Vector2(1080, 2268));
    ExpectInsets(view, 0, 0, 132, 0, "safe area");
    EXPECT_EQ(view.Size(), Vector2(1080, 2268));
    // The origin is the distance from the chosen corner to the view, so it holds the top inset
    // here and the bottom inset, 0, for LeftBottom.
    EXPECT_EQ(view.Origin(Space::LeftTop), Vector2(0, 132));
    EXPECT_EQ(view.Origin(Space::LeftBottom), Vector2(0, 0));
    EXPECT_EQ(view.Origin(static_cast<Space>(9)), Vector2(0, 0));
    EXPECT_EQ(view.Center(Space::LeftBottom), Vector2(540, 1134));
}

TEST(ViewValueTest, FittingSplitsTheExcess) {
    // Insets of 80 + 60 exceed the width of 100 by 40, and each side gives up half: 60 and 40. For
    // the height, 8 + 6 exceeds 10 by 4, leaving 6 and 4.
    ExpectInsets(ViewValue({100, 10}, 80, 60, 0, 0), 60, 40, 0, 0, "width");
    ExpectInsets(ViewValue({100, 10}, 0, 0, 8, 6), 0, 0, 6, 4, "height");
    // The negative width is raised to 0 first. The insets 4 + 2 then exceed it by 6, and taking 3
    // from each side leaves 1 and -1, so an inset can become negative.
    const ViewValue negative({-5, 10}, 4, 2, 0, 0);
    EXPECT_EQ(negative.Dimension(), Vector2(0, 10));
    ExpectInsets(negative, 1, -1, 0, 0, "negative width");
    ExpectInsets(ViewValue({100, 100}, -10, 5, 0, 0).Subtract(), 0, 5, 0, 0, "subtract");
}

TEST(ViewValueTest, ParentAndChildTransformsInvertEachOther) {
    const ViewValue outer({1080, 2400}, 10, 20, 132, 40);
    // The child's dimension equals the inner size of outer: 1080 - 10 - 20 = 1050 and 2400 - 132 -
    // 40 = 2228. Going to the parent adds the insets side by side, for example 10 + 5 = 15 on the
    // left.
    const ViewValue child({1050, 2228}, 5, 6, 7, 8);
    const ViewValue parent = outer.TransformToParent(child);
    EXPECT_EQ(parent.Dimension(), Vector2(1080, 2400));
    ExpectInsets(parent, 15, 26, 139, 48, "to parent");
    const ViewValue back = outer.TransformToChild(parent);
    EXPECT_EQ(back.Dimension(), outer.Size());
    ExpectInsets(back, 5, 6, 7, 8, "back to child");
    // A banner along the display's bottom edge, in the view's own coordinates: it starts 10 left
    // of and 40 below the view and keeps its size.
    const Rect banner = outer.TransformToChild(Space::LeftBottom, Rect(0, 0, 1080, 150), Space::LeftBottom);
    EXPECT_FLOAT_EQ(banner.x, -10);
    EXPECT_FLOAT_EQ(banner.y, -40);
    EXPECT_FLOAT_EQ(banner.width, 1080);
    EXPECT_FLOAT_EQ(banner.height, 150);
}

TEST(PaddingValueTest, ValuesCentreAndCorners) {
    // The arguments run left, bottom, right, top, but Values returns left, right, bottom, top.
    // Horizontal fractions scale by the width and vertical ones by the height: 0.3 x 200 = 60 on
    // the right, 0.4 x 100 = 40 at the top.
    const PaddingValue padding = PaddingValue::New(PercentValue(0.1f), PercentValue(0.2f), PercentValue(0.3f), PercentValue(0.4f));
    const auto [left, right, bottom, top] = padding.Values({200, 100});
    EXPECT_FLOAT_EQ(left, 20);
    EXPECT_FLOAT_EQ(right, 60);
    EXPECT_FLOAT_EQ(bottom, 20);
    EXPECT_FLOAT_EQ(top, 40);
    // This is the middle of the padded area, not of the full one: x runs from 20 to 140 and y from
    // 20 to 60.
    const Vector2 centre = padding.Center({200, 100});
    EXPECT_FLOAT_EQ(centre.x, 80);
    EXPECT_FLOAT_EQ(centre.y, 40);
    // With the flag off, the values are plain units and come back unscaled, whatever the size.
    const PaddingValue units(5, 6, 7, 8, false);
    const auto [ul, ur, ub, ut] = units.Values({200, 100});
    EXPECT_EQ(ul, 5);
    EXPECT_EQ(ur, 7);
    EXPECT_EQ(ub, 6);
    EXPECT_EQ(ut, 8);

    // The far edges are the size minus the padding, 200 - 60 = 140 and 100 - 40 = 60; the last
    // argument becomes the z of each corner.
    const CornersValue corners = CornersValue::New(Vector2(200, 100), padding, 10);
    EXPECT_EQ(corners.leftBottom, Vector3(20, 20, 10));
    EXPECT_EQ(corners.rightBottom, Vector3(140, 20, 10));
    EXPECT_EQ(corners.rightTop, Vector3(140, 60, 10));
    EXPECT_EQ(corners.leftTop, Vector3(20, 60, 10));
    const PaddingValue back = PaddingValue::New(Vector2(200, 100), corners);
    EXPECT_TRUE(back.percent);
    EXPECT_FLOAT_EQ(back.left, 0.1f);
    EXPECT_FLOAT_EQ(back.bottom, 0.2f);
    EXPECT_FLOAT_EQ(back.right, 0.3f);
    EXPECT_FLOAT_EQ(back.top, 0.4f);
    const PaddingValue zero = PaddingValue::New(Vector2(0, 0), corners);
    EXPECT_EQ(zero.left, 1.0f);  // a zero size gives the whole fraction, not a division by zero
}

TEST(PaddingValueTest, EqualityHashAndText) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(PaddingValue(nan, 1, 2, 3, true).Equals(PaddingValue(nan, 1, 2, 3, true)));
    // The flag is part of equality, since the same numbers mean different paddings as fractions
    // and as units.
    EXPECT_FALSE(PaddingValue(0, 1, 2, 3, true).Equals(PaddingValue(0, 1, 2, 3, false)));
    EXPECT_EQ(PaddingValue(0, 1, 2, 3, true).GetHashCode(), PaddingValue(-0.0f, 1, 2, 3, true).GetHashCode());
    EXPECT_NE(PaddingValue(0, 1, 2, 3, true).GetHashCode(), PaddingValue(0, 1, 2, 3, false).GetHashCode());
    // The text order is left, right, top, bottom, so the second constructor argument, 1, appears
    // after b.
    EXPECT_EQ(PaddingValue(0.5f, 1, 2, 3, true).ToString(), "l<0.5>r<2>t<3>b<1>p<True>");
}

TEST(CornersValueTest, TextListsLeftTopBeforeRightTop) {
    const CornersValue corners = CornersValue::New(Vector3(0, 0, 1), Vector3(2, 0, 1), Vector3(2, 1.5f, 1), Vector3(0, 1.5f, 1));
    EXPECT_EQ(corners.ToString(),
              "lb<(0.00, 0.00, 1.00)>rb<(2.00, 0.00, 1.00)>lt<(0.00, 1.50, 1.00)>rt<(2.00, 1.50, 1.00)>");
    CornersValue other = corners;
    EXPECT_TRUE(corners.Equals(other));
    EXPECT_EQ(corners.GetHashCode(), other.GetHashCode());
    // Equality is exact: 1.0001 would print as 1.00, yet the corners differ.
    other.leftTop.z = 1.0001f;
    EXPECT_FALSE(corners.Equals(other));
    const CornersValue flat = CornersValue::New(Vector2(0, 0), Vector2(2, 0), Vector2(2, 1.5f), Vector2(0, 1.5f), 1);
    EXPECT_TRUE(flat.Equals(corners));
}

TEST(InertiaVector3Test, GlidesAlongTheDragDirection) {
    InertiaVector3 inertia(0.2f, 0.1f);
    inertia.IsDrag(true);
    inertia.Move(0.1f, Vector3(0, 0, 2));  // frame speed 20, fully taken at 10 x 0.1
    // The non-zero start shows that Inertia writes a zero step when it returns false, so a caller
    // may apply the step either way.
    Vector3 step(9, 9, 9);
    EXPECT_FALSE(inertia.Inertia(0.1f, step));
    EXPECT_EQ(step, Vector3(0, 0, 0));
    // The speed gathered during the drag takes effect after release, and the step follows the drag
    // along z.
    inertia.IsDrag(false);
    EXPECT_TRUE(inertia.Inertia(0.1f, step));
    EXPECT_EQ(step.x, 0.0f);
    EXPECT_GT(step.z, 0.0f);
    inertia.Velocity(Vector3(0, 0, 0));
    EXPECT_FALSE(inertia.Inertia(0.1f, step));
    EXPECT_EQ(step, Vector3(0, 0, 0));
    // Setting a velocity splits it into a length, sqrt(9 + 16) = 5, and a unit direction, 3 / 5 =
    // 0.6.
    inertia.Velocity(Vector3(3, 4, 0));
    EXPECT_FLOAT_EQ(inertia.inertia.Velocity(), 5);
    EXPECT_FLOAT_EQ(inertia.direction.x, 0.6f);
}
