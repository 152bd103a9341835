/*
 * The tests draw small models of mesh renderers through a canvas renderer and check the merged
 * mesh, its sub-meshes and its materials. Model builds the parts while the object is inactive,
 * then adds the element and wakes it, so it finds the renderers already in place. Rebuilding is
 * left to the frame update, so a test changes something, runs Frame and reads the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Runtime/Engine/GUI/GUIMesh.h"
#include "Vantor/Render/MeshFilter.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

// A model of `parts` triangles below the element, each with a material of its own.
class GUIMeshTest : public GUIFixture {
protected:
    GUIMesh* Model(int parts, Vantor::SceneObject*& object) {
        object = UI("Model");
        object->SetActive(false);
        renderer = object->AddComponent<Vantor::CanvasRenderer>();
        for (int i = 0; i < parts; ++i) {
            auto* part = Make("Part" + std::to_string(i), object);
            // The parts are set one unit apart along x, so their triangles do not lie on top of
            // each other.
            part->transform()->SetLocalPosition({static_cast<float>(i), 0, 0});
            auto mesh = std::make_shared<Vantor::Mesh>("Triangle");
            mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
            mesh->SetTriangles({0, 1, 2});
            part->AddComponent<Vantor::MeshFilter>()->SetSharedMesh(mesh);
            // The material objects are all distinct, but their names alternate between "Even" and
            // "Odd". Comparing by object keeps the parts apart, and comparing by name joins them
            // into two groups.
            part->AddComponent<Vantor::MeshRenderer>()->SetSharedMaterial(
                std::make_shared<Vantor::Material>(i % 2 == 0 ? "Even" : "Odd", nullptr));
        }
        auto* element = object->AddComponent<GUIMesh>();
        object->SetActive(true);
        return element;
    }
    // Counts over the whole log of the test, so results add up when several models are built.
    int Warnings(const std::string& part) {
        int count = 0;
        for (const auto& line : capture->Texts()) count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    Vantor::CanvasRenderer* renderer = nullptr;
};

TEST_F(GUIMeshTest, AModelOfThreeMaterialsDrawsThreeSubMeshes) {
    Vantor::SceneObject* object = nullptr;
    GUIMesh* element = Model(3, object);
    EXPECT_EQ(element->allMeshRenderers.size(), 3u);
    Frame();
    EXPECT_EQ(renderer->materialCount(), 3);
    ASSERT_EQ(renderer->GetMesh(), element->CanvasMesh());
    EXPECT_EQ(element->CanvasMesh()->subMeshCount(), 3);
    // Three triangles of three vertices each: the vertices are merged into one mesh but not
    // shared.
    EXPECT_EQ(element->CanvasMesh()->vertexCount(), 9);
    EXPECT_EQ(element->CanvasSubMeshes().size(), 3u);
    // The render state is applied to every material drawn.
    EXPECT_EQ(renderer->GetMaterial(0)->renderQueue(), Render::RenderState::QueueTransparent);
    const int builds = element->MeshBuilds();
    Frame();  // nothing moved: one observer check, no rebuild
    EXPECT_EQ(element->MeshBuilds(), builds);
    // Moving the root is enough for the observer to see a change, and costs exactly one rebuild.
    object->transform()->SetLocalPosition({5, 0, 0});
    Frame();
    EXPECT_EQ(element->MeshBuilds(), builds + 1);
}

// The warning already comes at 8 materials, although all 8 are drawn; with 9 the last one is left
// out. Each model warns once, so the running count equals the round.
TEST_F(GUIMeshTest, EightOrMoreMaterialsWarnAndDrawEight) {
    int round = 0;
    for (int parts : {8, 9}) {
        ++round;
        Vantor::SceneObject* object = nullptr;
        Model(parts, object);
        Frame();
        EXPECT_EQ(Warnings("Overflow submeshes Model"), round) << parts;
        EXPECT_EQ(Warnings("Canvas render can draw only 8"), round) << parts;
        EXPECT_EQ(renderer->materialCount(), 8) << parts;
        // Without this the first model would still be there in the second round.
        Vantor::Object::DestroyImmediate(object);
    }
}

// A null root is a valid setting: the renderer list empties at once, while the drawn mesh and
// materials go with the next frame.
TEST_F(GUIMeshTest, RootNoneDrawsNothing) {
    Vantor::SceneObject* object = nullptr;
    GUIMesh* element = Model(2, object);
    Frame();
    ASSERT_EQ(renderer->materialCount(), 2);
    element->Root(nullptr);
    EXPECT_TRUE(element->allMeshRenderers.empty());
    Frame();
    EXPECT_EQ(renderer->materialCount(), 0);
    EXPECT_EQ(element->CanvasMesh()->vertexCount(), 0);
}

// Four parts have four materials but two names, so comparing by name gives two sub-meshes. The
// materials must be grouped the same way, as the renderer pairs them with sub-meshes by index.
TEST_F(GUIMeshTest, AnotherComparisonGroupsMaterialsLikeItsSubMeshes) {
    Vantor::SceneObject* object = nullptr;
    GUIMesh* element = Model(4, object);
    element->compareType = BatchPackage::CompareType::CompareMaterialName;
    // The move is a change the observer picks up, so the frame rebuilds with the new comparison.
    object->transform()->SetLocalPosition({1, 0, 0});
    Frame();
    EXPECT_EQ(element->CanvasMesh()->subMeshCount(), 2);  // "Even" and "Odd"
    ASSERT_EQ(renderer->materialCount(), 2);
    EXPECT_EQ(renderer->GetMaterial(0)->name(), "Even");
    EXPECT_EQ(renderer->GetMaterial(1)->name(), "Odd");
}

// Disabling clears the renderer within the call, without waiting for a frame, so nothing stale
// stays on screen. Enabling needs the next frame to draw again.
TEST_F(GUIMeshTest, DisablingEmptiesTheRendererAndEnablingRebuilds) {
    Vantor::SceneObject* object = nullptr;
    GUIMesh* element = Model(2, object);
    Frame();
    Vantor::Player::Step(1);  // a new frame: the change refreshes
    element->SetEnabled(false);
    EXPECT_EQ(renderer->materialCount(), 0);
    EXPECT_EQ(renderer->GetMesh(), nullptr);
    Vantor::Player::Step(1);
    element->SetEnabled(true);
    Frame();
    EXPECT_EQ(renderer->materialCount(), 2);
    EXPECT_EQ(element->CanvasMesh()->subMeshCount(), 2);
}

}  // namespace
}  // namespace Quorvik::Engine
