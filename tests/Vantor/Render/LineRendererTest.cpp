/*
 * Checks that a line's point count bounds what can be written to it, and that instantiating an
 * object carries over its trail's settings. The count is set first, and the points then fill the
 * slots it opened.
 */
#include "Vantor/Render/LineRenderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Render/TrailRenderer.h"

namespace Vantor {
namespace {

TEST(LineRendererTest, PointsStayWithinTheCountAndCopiesKeepTheLook) {
    Player::Reset();
    SceneManager::SetActiveScene(SceneManager::CreateScene("Lines"));
    auto* object = SceneObject::Create("line");
    auto* line = object->AddComponent<LineRenderer>();
    EXPECT_TRUE(line->useWorldSpace());
    line->SetPositionCount(2);
    const std::vector<Vector3> three = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    // The third point is dropped; writing does not grow the line beyond its two slots.
    line->SetPositions(three);
    EXPECT_EQ(line->positions(), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}}));
    line->SetPosition(5, Vector3(9, 9, 9));  // out of range: ignored
    EXPECT_EQ(line->GetPosition(5), Vector3());
    // A negative count is clamped to 0.
    line->SetPositionCount(-3);
    EXPECT_EQ(line->positionCount(), 0);
    auto* trail = object->AddComponent<TrailRenderer>();
    EXPECT_FLOAT_EQ(trail->time, 5.0f);
    trail->look.startWidth = 0.2f;
    trail->SetSortingOrder(3);
    // Width and order were changed after the component was added, so the copy must take them from
    // the source object.
    auto* copy = Object::Instantiate(object);
    auto* copiedTrail = copy->GetComponent<TrailRenderer>();
    ASSERT_NE(copiedTrail, nullptr);
    EXPECT_FLOAT_EQ(copiedTrail->look.startWidth, 0.2f);
    EXPECT_EQ(copiedTrail->sortingOrder(), 3);
    Player::Reset();
}

}  // namespace
}  // namespace Vantor
