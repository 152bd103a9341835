/*
 * Checks that setting a size along one axis works backwards to the size delta and leaves the
 * anchors alone. The size is the share of the parent between the anchors plus the delta, so the
 * delta is the wanted size minus that share.
 */
#include <gtest/gtest.h>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/RectTransform.h"

namespace Vantor {
namespace {

TEST(RectTransformSizeTest, SizingAlongAnAxisKeepsTheAnchors) {
    Player::Reset();
    SceneManager::SetActiveScene(SceneManager::CreateScene("UI"));
    auto* parent = SceneObject::Create<RectTransform>("Parent")->GetComponent<RectTransform>();
    parent->SetSizeDelta({400.0f, 100.0f});
    auto* child = SceneObject::Create<RectTransform>("Child", parent)->GetComponent<RectTransform>();
    child->SetAnchorMin({0.25f, 0.0f});
    child->SetAnchorMax({0.75f, 1.0f});
    child->SetSizeDelta({10.0f, -20.0f});
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150.0f);
    EXPECT_EQ(child->rect().width, 150.0f);
    // The anchors span half of 400, which is 200, so a width of 150 needs a delta of -50.
    EXPECT_EQ(child->sizeDelta().x, -50.0f);
    // The other axis is untouched: 100 - 20 = 80.
    EXPECT_EQ(child->rect().height, 80.0f);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30.0f);
    // The anchors span the full height of 100: 30 - 100 = -70.
    EXPECT_EQ(child->sizeDelta().y, -70.0f);
    EXPECT_EQ(child->anchorMin().x, 0.25f);
    // Without a parent rectangle the size is the size delta.
    parent->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 60.0f);
    EXPECT_EQ(parent->rect().height, 60.0f);
    Player::Reset();
}

}  // namespace
}  // namespace Vantor
