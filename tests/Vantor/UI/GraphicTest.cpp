/*
 * Checks the values that interface components hold: their defaults, what an instantiated copy of
 * the object takes over, and the range a group's alpha is kept in. The fixture gives each test a
 * fresh player and an active scene for its objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Render/Material.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/CanvasRenderer.h"
#include "Vantor/UI/Graphic.h"

namespace Vantor {
namespace {

class GraphicTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("UI"));
    }
    void TearDown() override { Player::Reset(); }
};

TEST_F(GraphicTest, ColourMaterialAndAlphaKeepTheirValuesAcrossACopy) {
    auto* object = SceneObject::Create("Button");
    auto* graphic = object->AddComponent<Graphic>();
    auto* group = object->AddComponent<CanvasGroup>();
    auto* canvasRenderer = object->AddComponent<CanvasRenderer>();
    // The defaults are checked first and replaced below by other values, so a copy that merely
    // started from the defaults would fail.
    EXPECT_EQ(graphic->color(), Color::white);
    EXPECT_EQ(graphic->material(), nullptr);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(canvasRenderer->GetColor(), Color::white);

    auto material = std::make_shared<Material>();
    graphic->SetColor(Color::red);
    graphic->SetMaterial(material);
    group->SetAlpha(0.25f);
    canvasRenderer->SetColor(Color::blue);
    auto* copy = Object::Instantiate(object);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Graphic>()->color(), Color::red);
    // Compares pointers: the copy refers to the same material, so a change to it shows on both
    // graphics.
    EXPECT_EQ(copy->GetComponent<Graphic>()->material(), material);  // materials are shared
    EXPECT_EQ(copy->GetComponent<CanvasGroup>()->alpha(), 0.25f);
    EXPECT_EQ(copy->GetComponent<CanvasRenderer>()->GetColor(), Color::blue);
    // Counts the single SetColor call above; neither creating the original nor copying it adds to
    // the original's count.
    EXPECT_EQ(graphic->colorSets(), 1);
}

TEST_F(GraphicTest, GroupAlphaStaysWithinZeroAndOne) {
    auto* group = SceneObject::Create("Group")->AddComponent<CanvasGroup>();
    // Out-of-range values are clamped, not refused: 1.5 becomes 1 and -0.5 becomes 0.
    group->SetAlpha(1.5f);
    EXPECT_EQ(group->alpha(), 1.0f);
    group->SetAlpha(-0.5f);
    EXPECT_EQ(group->alpha(), 0.0f);
}

}  // namespace
}  // namespace Vantor
