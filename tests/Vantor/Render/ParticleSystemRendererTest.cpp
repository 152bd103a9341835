/*
 * Checks the meshes a ParticleSystemRenderer bakes from a particle system, and how Mesh combines
 * such bakes into sub-meshes. The tests place particles directly with SetParticles and never step
 * the player, so every vertex can be worked out by hand. The fixture gives the object a scale of 2
 * and a position of 100 along x, which lets a bake show which parts of the transform it applied.
 */
#include "Vantor/Render/ParticleSystemRenderer.h"

#include <gtest/gtest.h>

#include <span>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Player.h"
#include "Vantor/Render/ParticleSystem.h"

namespace Vantor {
namespace {

class ParticleSystemRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Particles"));
        auto* object = SceneObject::Create("Sparks");
        object->transform()->SetLocalScale({2, 2, 2});
        object->transform()->SetPosition({100, 0, 0});
        system = object->AddComponent<ParticleSystem>();
        // Keeps the system from starting by itself, so the particles are just those a test sets.
        system->main().playOnAwake = false;
        renderer = object->AddComponent<ParticleSystemRenderer>();
    }
    void TearDown() override { Player::Reset(); }

    ParticleSystem* system = nullptr;
    ParticleSystemRenderer* renderer = nullptr;
};

TEST_F(ParticleSystemRendererTest, ABakeHasAQuadPerLiveParticleWithRotationAndScaleButNotPosition) {
    const Particle particles[] = {{{1, 0, 0}, {}, 1, 1}, {{0, 3, 0}, {}, 1, 1}};
    system->SetParticles(particles, 2);
    Mesh mesh;
    renderer->BakeMesh(mesh, nullptr, true);
    ASSERT_EQ(mesh.vertexCount(), 8);
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_EQ(mesh.triangles().size(), 12u);
    // The particle's place is scaled but its quad is not: 1 * 2 - 0.5 = 1.5, with the half size
    // still 0.5. The object's x of 100 does not appear.
    EXPECT_EQ(mesh.vertices()[0], Vector3(1.5f, -0.5f, 0));  // (1, 0) scaled by 2, less half a quad
    EXPECT_EQ(mesh.vertices()[6], Vector3(0.5f, 6.5f, 0));  // (0, 6), the upper right corner
    // Baking into the same mesh replaces its contents. Without the transform the first corner is 1
    // - 0.5 = 0.5.
    renderer->BakeMesh(mesh, nullptr, false);
    EXPECT_EQ(mesh.vertices()[0], Vector3(0.5f, -0.5f, 0));
}

TEST_F(ParticleSystemRendererTest, NothingIsBakedWithoutAModeAMeshOrTrails) {
    const Particle particles[] = {{{1, 0, 0}, {}, 1, 1}};
    system->SetParticles(particles, 1);
    Mesh mesh;
    renderer->BakeTrailsMesh(mesh, nullptr, true);  // trail module off
    EXPECT_EQ(mesh.vertexCount(), 0);
    system->trails().enabled = true;
    renderer->BakeTrailsMesh(mesh, nullptr, true);
    EXPECT_EQ(mesh.vertexCount(), 4);
    // The mesh still holds the trail's 4 vertices here, so the count of 0 below shows that a bake
    // with nothing to draw empties its target.
    renderer->renderMode = ParticleSystemRenderMode::None;
    renderer->BakeMesh(mesh, nullptr, true);
    EXPECT_EQ(mesh.vertexCount(), 0);
    // Mesh mode with no mesh assigned gives an empty bake too.
    renderer->renderMode = ParticleSystemRenderMode::Mesh;
    renderer->BakeMesh(mesh, nullptr, true);
    EXPECT_EQ(mesh.vertexCount(), 0);
    // Counts calls, not results: two trail bakes and two particle bakes, three of which produced
    // nothing.
    EXPECT_EQ(renderer->bakes(), 4);
}

TEST_F(ParticleSystemRendererTest, CombiningPartsGivesASubMeshEachAndSkipsEmptyOnes) {
    const Particle particles[] = {{{0, 0, 0}, {}, 1, 1}};
    system->SetParticles(particles, 1);
    Mesh a, b, empty, combined;
    renderer->BakeMesh(a, nullptr, false);
    renderer->BakeMesh(b, nullptr, false);
    const std::vector<CombineInstance> parts = {
        {&a, 0, Matrix4x4::Translate({10, 0, 0})}, {&empty, 0, Matrix4x4::identity}, {&b, 0, Matrix4x4::identity}};
    // The first flag keeps the parts as separate sub-meshes, the second applies their matrices.
    // Three parts give two sub-meshes because the empty one takes no slot, so b ends up at index
    // 1, not 2.
    combined.CombineMeshes(parts, false, true);
    EXPECT_EQ(combined.subMeshCount(), 2);
    EXPECT_EQ(combined.vertexCount(), 8);
    // The corner at -0.5 moved by the part's 10 gives 9.5.
    EXPECT_EQ(combined.vertices()[0], Vector3(9.5f, -0.5f, 0));
    // Indices are shifted by the vertices placed before them: b's 0, 1, 2, 2, 3, 0 becomes 4, 5,
    // 6, 6, 7, 4 after a's four.
    EXPECT_EQ(combined.GetTriangles(1), (std::vector<int32_t>{4, 5, 6, 6, 7, 4}));
    // The target is also the source, so its data must be read before it is overwritten. All 8
    // vertices come along although sub-mesh 1 uses just the last four, which is why the indices
    // stay as they were.
    combined.CombineMeshes({{&combined, 1, Matrix4x4::identity}}, false, false);  // itself as a part
    EXPECT_EQ(combined.vertexCount(), 8);
    EXPECT_EQ(combined.GetTriangles(0), (std::vector<int32_t>{4, 5, 6, 6, 7, 4}));
}

// A bake's sub-mesh bounds are those of its own quads, however many, whether or not the bake
// before was ever read.
TEST_F(ParticleSystemRendererTest, ABakesBoundsAreItsOwnQuadsWhetherOrNotTheBakeBeforeWasRead) {
    const Particle one[] = {{{2, 3, 0}, {}, 1, 1}};
    const Particle two[] = {{{2, 3, 0}, {}, 1, 1}, {{-4, 1, 1}, {}, 1, 1}};
    struct Case {
        std::span<const Particle> particles;
        Bounds expected;
    };
    const Case cases[] = {
        {{}, Bounds()},
        {one, Bounds({2, 3, 0}, {1, 1, 0})},
        {two, Bounds({-1, 2, 0.5f}, {7, 3, 1})},
        {{}, Bounds()},
    };
    for (const bool readEach : {true, false}) {
        Mesh mesh;
        for (const Case& test : cases) {
            system->SetParticles(test.particles, static_cast<int32_t>(test.particles.size()));
            renderer->BakeMesh(mesh, nullptr, false);
            // In the second pass just the two-particle bake is read inside the loop, so it follows
            // bakes whose bounds nobody asked for. The test finds it by address, which works
            // because the loop variable is a reference into the array.
            if (!readEach && &test != &cases[std::size(cases) - 2]) continue;
            ASSERT_EQ(mesh.subMeshCount(), 1);
            EXPECT_EQ(mesh.GetSubMesh(0).bounds, test.expected) << test.particles.size() << " particles";
        }
        // The last case is empty and must not keep the bounds of the two quads baked before it.
        // The sub-mesh itself remains, with no indices.
        EXPECT_EQ(mesh.GetSubMesh(0).bounds, Bounds());
        EXPECT_EQ(mesh.GetSubMesh(0).indexCount, 0);
    }
}

}  // namespace
}  // namespace Vantor
