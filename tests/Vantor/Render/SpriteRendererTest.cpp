/*
 * Checks that a sprite's world bounds follow its object's position and rotation, and that copying
 * the object carries over sprite size and text. It is a single test without a fixture, so it
 * resets the player itself at both ends.
 */
#include "Vantor/Render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Render/TextMesh.h"

namespace Vantor {
namespace {

TEST(SpriteRendererTest, BoundsFollowTheObjectsPlacementAndTurn) {
    Player::Reset();
    SceneManager::SetActiveScene(SceneManager::CreateScene("Sprites"));
    auto* object = SceneObject::Create("map");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->SetSize({40.0f, 80.0f});
    object->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    Bounds flat = sprite->bounds();
    EXPECT_NEAR(flat.center.x, 1.0f, 1e-4f);
    EXPECT_NEAR(flat.size().x, 40.0f, 1e-4f);
    EXPECT_NEAR(flat.size().y, 80.0f, 1e-4f);
    // A sprite is flat, so its box has no depth while it faces along z.
    EXPECT_NEAR(flat.size().z, 0.0f, 1e-4f);
    // Laid on the ground: the picture's height runs along z.
    object->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    Bounds ground = sprite->bounds();
    // A quarter turn about x swaps the axes: the height of 80 moves from y to z, and y takes the
    // zero depth.
    EXPECT_NEAR(ground.size().y, 0.0f, 1e-3f);
    EXPECT_NEAR(ground.size().z, 80.0f, 1e-3f);
    auto* text = object->AddComponent<TextMesh>();
    text->SetText("12");
    // Copies the object with both components, so the values are read from the clone's own
    // instances.
    auto* copy = Object::Instantiate(object);
    EXPECT_EQ(copy->GetComponent<TextMesh>()->text(), "12");
    EXPECT_NEAR(copy->GetComponent<SpriteRenderer>()->size().x, 40.0f, 1e-4f);
    // The checks above are EXPECTs, which do not end the test when they fail, so this reset still
    // runs.
    Player::Reset();
}

}  // namespace
}  // namespace Vantor
