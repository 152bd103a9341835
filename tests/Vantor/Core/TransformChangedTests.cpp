/*
 * Runs a list of ways to move, rotate, scale or reparent a transform and checks that each one
 * marks the transform and its child as changed, but leaves a third transform unmarked.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "tests/Vantor/Core/PlayerFixture.h"

using namespace Vantor;

using TransformChanged = PlayerFixture;

TEST_F(TransformChanged, EveryPlacementChangeMarksItAndItsChildren) {
    Transform* parent = SceneObject::Create("Parent")->transform();
    Transform* child = SceneObject::Create("Child", parent)->transform();
    Transform* other = SceneObject::Create("Other")->transform();
    EXPECT_TRUE(parent->hasChanged());  // new transforms start marked
    // Each setter gets a value unlike the one in force, so every call is a real change.
    // Reparenting comes last, so the other entries run while the parent is still a root.
    const std::vector<std::function<void()>> changes = {
        [&] { parent->SetLocalPosition({1, 0, 0}); },
        [&] { parent->SetPosition({2, 0, 0}); },
        [&] { parent->SetLocalRotation(Quaternion::Euler(0, 10, 0)); },
        [&] { parent->SetRotation(Quaternion::Euler(0, 20, 0)); },
        [&] { parent->SetLocalEulerAngles({0, 30, 0}); },
        [&] { parent->SetLocalScale({2, 2, 2}); },
        [&] { parent->SetLossyScale({3, 3, 3}); },
        [&] { parent->SetParent(other); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // All three flags are cleared each round; otherwise a mark left from creation or from the
        // previous change would hide a setter that marks nothing.
        parent->SetHasChanged(false);
        child->SetHasChanged(false);
        other->SetHasChanged(false);
        changes[i]();
        EXPECT_TRUE(parent->hasChanged()) << i;
        EXPECT_TRUE(child->hasChanged()) << i;
        EXPECT_FALSE(other->hasChanged()) << i;  // a parent is not marked by its child
    }
}
