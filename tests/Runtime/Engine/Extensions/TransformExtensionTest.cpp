/*
 * Exercises the static transform helpers on live scene objects: neutral answers for absent
 * transforms, world and local conversion, reparenting, paths, layers and child destruction. Each
 * test builds a small hierarchy with Make, whose optional second argument is the parent, changes
 * it through the transform and then compares what a helper returns or leaves behind. Computed
 * vectors are compared within a tolerance, while layers, paths and neutral values must match
 * exactly.
 */
#include "Runtime/Engine/Extensions/TransformExtension.h"

#include <gtest/gtest.h>

#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Bounds;
using Vantor::Object;
using Vantor::Quaternion;
using Vantor::Transform;
using Vantor::Vector3;

// Compares axis by axis, so a failure shows which component is off. The tolerance also absorbs
// rounded literals such as 1.41421 for the square root of two.
void ExpectVector(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

class TransformExtensionTest : public SceneFixture {};

TEST_F(TransformExtensionTest, MissingTransformsGiveNeutralValues) {
    auto* gone = Make("gone")->transform();
    // The transform pointer is kept on purpose after its object is destroyed, so the loop below
    // covers a destroyed transform as well as a null one. Both must give the same neutral values.
    Object::DestroyImmediate(gone->sceneObject());
    // The casts give both list elements one type, which the braced list needs to deduce its
    // element type.
    for (const Transform* t : {static_cast<const Transform*>(nullptr), static_cast<const Transform*>(gone)}) {
        EXPECT_EQ(TransformExtension::ExtWorldPosition(t), Vector3::zero);
        EXPECT_EQ(TransformExtension::ExtWorldRotation(t), Quaternion::identity);
        EXPECT_EQ(TransformExtension::ExtWorldScale(t), Vector3::one);
        EXPECT_EQ(TransformExtension::ExtTransformScaleWorldToLocal(t, Vector3(2, 2, 2)), Vector3::one);
        EXPECT_EQ(TransformExtension::ExtTransformBounds(t, Bounds(Vector3::one, Vector3::one)), Bounds());
        EXPECT_EQ(TransformExtension::ExtGetPath(t), "");
    }
    // These two return nothing to compare, so the check is that a null transform is accepted at
    // all.
    TransformExtension::ExtSetLocal(nullptr, Vector3::one);
    TransformExtension::ExtDestroyChild(nullptr);
}

TEST_F(TransformExtensionTest, ScaleToLocalDividesByTheSignedWorldScale) {
    auto* t = Make("t")->transform();
    t->SetLocalScale(Vector3(2, 0, -4));
    // Worked per axis: 1 / 2 = 0.5, the zero scale gives 0 instead of infinity, and 1 / -4 = -0.25
    // keeps its sign.
    ExpectVector(TransformExtension::ExtTransformScaleWorldToLocal(t, Vector3(1, 1, 1)), Vector3(0.5f, 0, -0.25f));
    t->SetLocalScale(Vector3(std::nanf(""), 1, 1));
    // A NaN scale counts like a zero one: the axis becomes 0, so the NaN does not spread into the
    // result.
    EXPECT_EQ(TransformExtension::ExtTransformScaleWorldToLocal(t, Vector3(3, 3, 3)).x, 0.0f);
}

TEST_F(TransformExtensionTest, RotationAndPositionRelativeToATransform) {
    auto* t = Make("t")->transform();
    auto* other = Make("o")->transform();
    t->SetRotation(Quaternion::Euler(0, 30, 0));
    other->SetRotation(Quaternion::Euler(0, 100, 0));
    Quaternion relative = TransformExtension::ExtRelativeRotation(t, other);
    // The result is the turn that leads from t to other: 100 - 30 = 70 degrees about y.
    EXPECT_EQ(relative, Quaternion::Euler(0, 70, 0));
    t->SetPosition(Vector3(1, 0, 0));
    // With the rotation back at identity, the expected position is the plain difference (4 - 1, 2
    // - 0, 0).
    t->SetRotation(Quaternion::identity);
    other->SetPosition(Vector3(4, 2, 0));
    ExpectVector(TransformExtension::ExtRelativePosition(t, other), Vector3(3, 2, 0));
}

TEST_F(TransformExtensionTest, BoundsUseHalfTheAbsoluteTransformedSize) {
    auto* t = Make("t")->transform();
    t->SetRotation(Quaternion::Euler(0, 45, 0));
    t->SetPosition(Vector3(5, 0, 0));
    Bounds world = TransformExtension::ExtTransformBounds(t, Bounds(Vector3::zero, Vector3(2, 2, 2)));
    ExpectVector(world.center, Vector3(5, 0, 0));
    // The size vector itself is turned: x becomes 2 * 0.7071 + 2 * 0.7071 = 2.828 and z cancels to
    // 0, so half the absolute size is (1.41421, 1, 0).
    ExpectVector(world.extents, Vector3(1.41421f, 1, 0));  // not the box around the turned cube
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->SetLocalScale(Vector3(2, 1, 1));
    Bounds local(Vector3(1, 0, 0), Vector3(2, 4, 6));
    // A quarter turn only swaps x and z up to their sign, so taking absolute sizes loses nothing
    // and the inverse can return the original box.
    Bounds back = TransformExtension::ExtInverseTransformBounds(t, TransformExtension::ExtTransformBounds(t, local));
    ExpectVector(back.center, local.center);
    ExpectVector(back.extents, local.extents);
}

TEST_F(TransformExtensionTest, ParentingKeepsWorldOrLocalPlacement) {
    auto* parent = Make("P")->transform();
    parent->SetPosition(Vector3(10, 0, 0));
    auto* child = Make("C")->transform();
    child->SetPosition(Vector3(1, 0, 0));
    TransformExtension::ExtSetParent(child, parent, true);
    // Passing true keeps the world position: the child stays at x = 1 although its new parent is
    // at x = 10.
    ExpectVector(child->position(), Vector3(1, 0, 0));
    // Detached first, so that the next call has to attach the child again as well as clear its
    // local values.
    TransformExtension::ExtSetParent(child, nullptr, false);
    TransformExtension::ExtResetLocal(child, parent);
    EXPECT_EQ(child->parent(), parent);
    ExpectVector(child->position(), Vector3(10, 0, 0));
    EXPECT_EQ(child->localScale(), Vector3::one);
    TransformExtension::ExtSetWorld(child, Vector3(0, 5, 0), Quaternion::Euler(0, 90, 0));
    // The values are in world space, so the parent's offset of 10 is not added.
    ExpectVector(child->position(), Vector3(0, 5, 0));
    EXPECT_EQ(child->rotation(), Quaternion::Euler(0, 90, 0));
}

TEST_F(TransformExtensionTest, PathsAndLayers) {
    auto* root = Make("Root");
    auto* a = Make("A", root);
    auto* b = Make("B", a);
    auto* c = Make("C", root);
    EXPECT_EQ(TransformExtension::ExtGetPath(root->transform()), "Root");
    EXPECT_EQ(TransformExtension::ExtGetPath(b->transform()), "Root/A/B");

    TransformExtension::ExtSetLayerRecursively(root->transform(), 4);
    for (auto* o : {root, a, b, c}) EXPECT_EQ(o->layer(), 4);

    a->SetLayer(2);  // A and its subtree are skipped although B is on 4
    // The last argument is the layer an object must be on to be changed. Root and C are on 4 and
    // become 7; A is on 2, which ends the descent there.
    TransformExtension::ExtSetLayerRecursively(root->transform(), 7, 4);
    EXPECT_EQ(root->layer(), 7);
    EXPECT_EQ(a->layer(), 2);
    EXPECT_EQ(b->layer(), 4);
    EXPECT_EQ(c->layer(), 7);

    TransformExtension::ExtSetLayerRecursively(a->transform(), 9, 4);  // root not on compare
    EXPECT_EQ(a->layer(), 2);
    EXPECT_EQ(b->layer(), 4);

    // This overload takes the layer from another transform, here A's 2. A null source leaves the
    // layer as it is.
    TransformExtension::ExtSetLayerRecursively(b->transform(), a->transform());
    EXPECT_EQ(b->layer(), 2);
    TransformExtension::ExtSetLayerRecursively(b->transform(), static_cast<const Transform*>(nullptr));
    EXPECT_EQ(b->layer(), 2);
}

TEST_F(TransformExtensionTest, DestroyChildDestroysEveryChildAtTheEndOfTheFrame) {
    auto* root = Make("Root");
    for (int i = 0; i < 3; ++i) Make("c" + std::to_string(i), root);
    TransformExtension::ExtDestroyChild(root->transform());
    // The children are only marked so far, so the count drops from 3 to 0 once the pending
    // destroys are processed.
    EXPECT_EQ(root->transform()->childCount(), 3);
    Object::ProcessPendingDestroys();
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_TRUE(Object::IsAlive(root));
}

}  // namespace
}  // namespace Quorvik::Engine
