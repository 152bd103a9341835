/*
 * Builds splines from bare positions and checks their length and the point, tangent and up vector
 * they return for t from 0 to 1. Straight knots give exact answers, a corner gives bounds, and
 * splines with no usable length must still return a defined point.
 */
#include <gtest/gtest.h>

#include "Vantor/Math/Spline.h"

using Vantor::Spline;
using Vantor::Vector3;

namespace {
// Knots are added with empty tangents in AutoSmooth mode, and Prepare runs once after the last
// one, before the spline is measured or evaluated.
Spline Through(std::initializer_list<Vector3> positions) {
    Spline spline;
    for (Vector3 p : positions) spline.Add({p, {}, {}, Vantor::Quaternion::identity}, Spline::TangentMode::AutoSmooth, 0.2f);
    spline.Prepare();
    return spline;
}
}  // namespace

TEST(SplineTest, StraightKnotsGiveTheirDistanceAndEvenPositions) {
    // The uneven last gap tells arc length from knot index: at t = 0.5 the distance gives z = 2,
    // while halfway through the knots would give 1.5.
    const Spline line = Through({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 4}});
    EXPECT_NEAR(line.Length(), 4.0f, 1e-3f);
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        SCOPED_TRACE(t);
        Vector3 p, tangent, up;
        line.Evaluate(t, p, tangent, up);
        EXPECT_NEAR(p.z, 4.0f * t, 0.02f);  // by arc length, not by knot index
        EXPECT_NEAR(tangent.z, 1.0f, 1e-3f);
        EXPECT_NEAR(up.y, 1.0f, 1e-5f);
    }
    Vector3 p, tangent, up;
    line.Evaluate(2.0f, p, tangent, up);  // clamped
    EXPECT_NEAR(p.z, 4.0f, 1e-3f);
}

TEST(SplineTest, CornersAreSmoothAndShortCasesAreSafe) {
    const Spline corner = Through({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}});
    // It passes through the corner knot with a smooth turn, so about the two legs' length.
    EXPECT_GT(corner.Length(), 1.9f);
    EXPECT_LT(corner.Length(), 2.2f);
    Vector3 mid, midTangent, midUp;
    // Both legs are equally long, so half the length falls on the corner knot.
    corner.Evaluate(0.5f, mid, midTangent, midUp);
    EXPECT_NEAR(Vector3::Distance(mid, {0, 0, 1}), 0.0f, 0.05f);
    Vector3 p, tangent, up;
    corner.Evaluate(1.0f, p, tangent, up);
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(tangent.x, 1.0f, 0.05f);

    const Spline one = Through({{2, 0, 3}});
    EXPECT_EQ(one.Length(), 0.0f);
    one.Evaluate(0.5f, p, tangent, up);
    EXPECT_EQ(p.x, 2.0f);
    // p still holds the previous result here, so the zero shows that an empty spline writes its
    // outputs and does not leave them untouched.
    const Spline none = Through({});
    EXPECT_EQ(none.Length(), 0.0f);
    none.Evaluate(0.5f, p, tangent, up);
    EXPECT_EQ(p.z, 0.0f);
    // Two knots in one place give a total length of 0, which must not be divided by when t is
    // turned into a distance.
    const Spline same = Through({{1, 0, 1}, {1, 0, 1}});
    EXPECT_EQ(same.Length(), 0.0f);
    same.Evaluate(0.5f, p, tangent, up);
    EXPECT_EQ(p.x, 1.0f);
}
