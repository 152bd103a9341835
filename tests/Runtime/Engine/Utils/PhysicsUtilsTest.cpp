/*
 * Checks the box geometry and the closest-hit casts of PhysicsUtils. The first part compares
 * sizes, centres and rotations without a scene. The second builds colliders in a scene fixture,
 * casts at them, and derives the expected distances from the box positions. Both the hit and the
 * component found come back through an output argument, which a miss has to empty.
 */
#include "Runtime/Engine/Utils/Scene/PhysicsUtils.h"

#include <gtest/gtest.h>

namespace Quorvik::Engine {
namespace {

using Vantor::Quaternion;
using Vantor::Vector3;

void ExpectVector(Vector3 got, Vector3 want) {
    // The tolerance absorbs the rounding left by rotating with floats.
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(PhysicsUtilsTest, BoundsBoxTurnsTheSpanIntoTheRotatedFrame) {
    auto [size, rotation] = PhysicsUtils::BoundsBox(Vector3(2, 1, -4), Quaternion::identity);
    // A span may point in a negative direction; the size is its absolute value.
    ExpectVector(size, Vector3(2, 1, 4));
    EXPECT_EQ(rotation, Quaternion::identity);

    Quaternion quarter = Quaternion::Euler(0, 90, 0);
    auto [centre, turned, kept] = PhysicsUtils::BoundsBox(Vector3(0, 0, 0), Vector3(4, 2, 6), quarter);
    // The centre is the midpoint of the two corners. A quarter turn about y swaps the x and z
    // extents, so (4, 2, 6) becomes (6, 2, 4).
    ExpectVector(centre, Vector3(2, 1, 3));
    ExpectVector(turned, Vector3(6, 2, 4));
    EXPECT_EQ(kept, quarter);

    // This form takes a forward direction in place of a rotation; facing along x equals the
    // quarter turn above.
    auto [c2, s2, r2] = PhysicsUtils::BoundsBox(Vector3(0, 0, 0), Vector3(4, 2, 6), Vector3(1, 0, 0));
    ExpectVector(c2, Vector3(2, 1, 3));
    ExpectVector(s2, Vector3(6, 2, 4));
    EXPECT_EQ(r2, quarter);
    auto [c3, s3, r3] = PhysicsUtils::BoundsBox(Vector3(1, 1, 1), Vector3(3, 3, 3), Vector3::zero);
    EXPECT_EQ(r3, Quaternion::identity);  // no forward: no turn
    ExpectVector(s3, Vector3(2, 2, 2));
}

}  // namespace
}  // namespace Quorvik::Engine

#include "Runtime/Engine/Types/LayerType.h"
#include "Vantor/Physics/Physics.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

class Element : public Vantor::Cloneable<Element, Vantor::Behaviour> {};

// Supplies unit boxes along the x axis and a ray that runs through them. Boxes are numbered as
// they are made, and the tests on ties and on a full buffer depend on that order of creation.
class PhysicsCastTest : public SceneFixture {
protected:
    // A box of unit size at x along the ray, on a layer, optionally standing in for a target.
    Vantor::BoxCollider* Box(float x, int32_t layer, Vantor::SceneObject* target = nullptr) {
        auto* object = Make("box" + std::to_string(boxes++));
        object->transform()->SetPosition(Vector3(x, 0, 0));
        object->SetLayer(layer);
        auto* box = object->AddComponent<Vantor::BoxCollider>();
        // Without a proxy, a search for a component on the target passes this box over.
        if (target) object->AddComponent<ColliderProxy>()->SetProxy(target);
        return box;
    }
    // Starting at -10, the ray meets the near face of a unit box at x after x + 9.5: a box at 5 is
    // hit at 14.5.
    Vantor::Ray Right() const { return Vantor::Ray(Vector3(-10, 0, 0), Vector3(1, 0, 0)); }
    int boxes = 0;
};

TEST_F(PhysicsCastTest, RayKeepsTheClosestHitWhoseProxyCarriesTheComponent) {
    auto* target = Make("target");
    Element* element = target->AddComponent<Element>();
    Box(2, 0);             // no proxy: skipped
    Box(5, 0, target);     // qualifies
    Box(-3, 3, target);    // closer, but on a layer outside the mask
    PhysicsUtils::Close<Element> close;
    ASSERT_TRUE(PhysicsUtils::RaycastClose<Element>(Right(), 1 << 0, close));
    EXPECT_EQ(close.second, element);
    EXPECT_NEAR(close.first.distance, 14.5f, 1e-4f);

    ASSERT_TRUE(PhysicsUtils::RaycastClose<Element>(Right(), (1 << 0) | (1 << 3), close));
    // With layer 3 in the mask the box at -3 counts too, and -3 + 9.5 = 6.5 beats 14.5.
    EXPECT_NEAR(close.first.distance, 6.5f, 1e-4f);

    // The ray passes above the boxes with every layer allowed. The result still holds the previous
    // hit, so the two checks below prove that a miss clears both halves.
    EXPECT_FALSE(PhysicsUtils::RaycastClose<Element>(Vantor::Ray(Vector3(-10, 5, 0), Vector3(1, 0, 0)), -1, close));
    EXPECT_EQ(close.second, nullptr);
    EXPECT_EQ(close.first.collider, nullptr);
}

TEST_F(PhysicsCastTest, EqualDistancesKeepTheEarlierHit) {
    auto* first = Box(1, 0);
    auto* second = Box(1, 0);
    PhysicsUtils::Close<Vantor::Collider> close;
    // PredicateCollider accepts the collider itself, so these boxes need no proxy. Both are hit at
    // the same distance, and a later hit replaces an earlier one only when it is strictly closer.
    ASSERT_TRUE(PhysicsUtils::RaycastClose<Vantor::Collider>(Right(), -1, PhysicsUtils::PredicateCollider(), close));
    EXPECT_EQ(close.second, first);
    EXPECT_NE(close.second, second);
}

TEST_F(PhysicsCastTest, AFullBufferWarnsAndLosesTheRest) {
    DevCapture capture;
    // Positions run from 20 down to 9. The buffer takes ten hits in order of creation, 20 to 11,
    // so the boxes at 10 and 9 are lost although they are closer.
    for (int i = 0; i < 12; ++i) Box(static_cast<float>(20 - i), 0);  // the closest ones come last
    PhysicsUtils::Close<Vantor::Collider> close;
    ASSERT_TRUE(PhysicsUtils::RaycastClose<Vantor::Collider>(Right(), -1, PhysicsUtils::PredicateCollider(), close));
    EXPECT_NEAR(close.first.distance, 10 + 11 - 0.5f, 1e-4f);  // box at 11: the 10th in the buffer
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{
                                   "[PhysicsUtils]:Please check physics interactions, objects can more than 10"});
}

TEST_F(PhysicsCastTest, BoxCastsDefaultToTheGroundLayer) {
    DevCapture capture;
    auto* ground = Box(0, LayerType::Ground().Index());
    // With height 1 the top of the ground lies at -4.5. The cast box reaches down to -0.5, which
    // leaves the distance 4.0 expected below. The box at -2 lies in between and would be hit first
    // if its layer counted.
    ground->transform()->SetPosition(Vector3(0, -5, 0));
    ground->SetSize(Vector3(10, 1, 10));
    Box(0, 0)->transform()->SetPosition(Vector3(0, -2, 0));  // Default layer: not ground

    Vantor::RaycastHit hit;
    ASSERT_TRUE(PhysicsUtils::BoxcastClose(Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0.5f), Vector3(0, -1, 0),
                                           Quaternion::identity, hit));
    EXPECT_EQ(hit.collider, ground);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);

    // Takes two opposite corners and a forward direction instead of a centre, half extents and a
    // rotation.
    ASSERT_TRUE(PhysicsUtils::CubecastClose(Vector3(-1, 0, -1), Vector3(1, 1, 1), Vector3(0, -1, 0),
                                            Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider, ground);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);  // the cube's bottom is at 0
    EXPECT_FALSE(PhysicsUtils::BoxcastClose(Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0.5f), Vector3(0, 1, 0),
                                            Quaternion::identity, hit));
    // The hit still held the ground from the cast before, so a miss must reset it.
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(capture.Count(), 0u);
}

TEST_F(PhysicsCastTest, InactiveDisabledAndDestroyedCollidersAreNotHit) {
    auto* off = Box(1, 0);
    off->SetEnabled(false);
    auto* hidden = Box(2, 0);
    hidden->sceneObject()->SetActive(false);
    auto* gone = Box(3, 0);
    // Destroyed at once, so that the object is gone before the cast below.
    Vantor::Object::DestroyImmediate(gone->sceneObject());
    auto* live = Box(4, 0);
    PhysicsUtils::Close<Vantor::Collider> close;
    ASSERT_TRUE(PhysicsUtils::RaycastClose<Vantor::Collider>(Right(), -1, PhysicsUtils::PredicateCollider(), close));
    // The other three boxes are closer, so finding the one at 4 shows that they were all passed
    // over.
    EXPECT_EQ(close.second, live);
}

}  // namespace
}  // namespace Quorvik::Engine
