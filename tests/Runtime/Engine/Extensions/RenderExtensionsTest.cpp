/*
 * Exercises the mesh, material and renderer helpers on small geometry built in the tests. The
 * sub-mesh combination is checked twice: by hand-computed indices, and against a slower
 * group-by-group merge that must give identical results. The other tests cover copying and
 * recolouring meshes, setters that must change a renderer's own material and not the shared one,
 * and the copying of property block overrides into a material. Null arguments are passed along the
 * way and must be tolerated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Extensions/MaterialExtension.h"
#include "Runtime/Engine/Extensions/MeshExtension.h"
#include "Runtime/Engine/Extensions/RenderExtension.h"
#include "Vantor/Render/MeshRenderer.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

using Vantor::CombineInstance;
using Vantor::Matrix4x4;
using Vantor::Mesh;

// One triangle at x0, as a one-sub-mesh part.
std::unique_ptr<Mesh> Triangle(float x0, const std::string& name = "tri") {
    // Triangle(2) has its corners at (2,0,0), (3,0,0) and (2,1,0). It carries no normals, texture
    // coordinates or colours, so a test that needs such a stream sets it itself.
    auto mesh = std::make_unique<Mesh>(name);
    mesh->SetVertices({{x0, 0, 0}, {x0 + 1, 0, 0}, {x0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

class RenderExtensionsTest : public SceneFixture {
protected:
    // A message counts when it contains the text anywhere, so callers may pass only a part of it.
    // The main-thread queue is drained first so that waiting messages are seen as well.
    bool Logged(const std::string& text) {
        Vantor::MainThread::Drain();
        auto texts = capture.Texts();
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }
    DevCapture capture;
};

TEST_F(RenderExtensionsTest, CombineSubMeshesMakesOneSubMeshPerUsedIndex) {
    auto a = Triangle(0);
    auto b = Triangle(2);
    auto c = Triangle(4);
    Mesh target("target");
    // The parts ask for indices 2, 0 and 2, and nobody asks for 1. The used indices are packed, so
    // what was requested as 2 ends up as sub-mesh 1 of the target.
    MeshExtension::ExtCombineSubMeshes(&target, {CombineInstance{a.get(), 2, Matrix4x4::identity},
                                                 CombineInstance{b.get(), 0, Matrix4x4::Translate({0, 5, 0})},
                                                 CombineInstance{c.get(), 2, Matrix4x4::identity}});
    ASSERT_EQ(target.subMeshCount(), 2);
    // Index 0 first (part b, moved by its matrix), then index 2 (parts a and c).
    EXPECT_EQ(target.GetTriangles(0), (std::vector<int32_t>{0, 1, 2}));
    // Part b comes first in the vertex list, so vertex 0 is its corner (2,0,0) raised by 5.
    EXPECT_FLOAT_EQ(target.vertices()[0].y, 5.0f);
    // Each part's indices are shifted by the vertices placed before it: b keeps 0 to 2, a becomes
    // 3 to 5 and c becomes 6 to 8. Vertex 6 is thus the first corner of c, at x = 4.
    EXPECT_EQ(target.GetTriangles(1), (std::vector<int32_t>{3, 4, 5, 6, 7, 8}));
    EXPECT_FLOAT_EQ(target.vertices()[6].x, 4.0f);
    EXPECT_FALSE(MeshExtension::ExtEmpty(&target));

    // No parts leave the mesh as it is; no mesh does nothing.
    const auto before = target.triangles();
    MeshExtension::ExtCombineSubMeshes(&target, {});
    EXPECT_EQ(target.triangles(), before);
    MeshExtension::ExtCombineSubMeshes(nullptr, {CombineInstance{a.get(), 0, Matrix4x4::identity}});

    // An unreadable part is skipped with an error, once per pass.
    auto locked = Triangle(0, "locked");
    // Passing true makes the mesh unreadable, which is the state the combination has to detect.
    locked->UploadMeshData(true);
    Mesh other;
    MeshExtension::ExtCombineSubMeshes(&other, {CombineInstance{locked.get(), 1, Matrix4x4::identity},
                                                CombineInstance{b.get(), 1, Matrix4x4::identity}});
    // Both parts ask for index 1, so the readable one alone still forms a single sub-mesh with
    // three vertices.
    EXPECT_EQ(other.subMeshCount(), 1);
    EXPECT_EQ(other.vertexCount(), 3);
    EXPECT_TRUE(Logged("[MeshExtension]:Not readable mesh <locked>"));
}

// The combination by the letter: each index's parts merged into a temporary mesh with their
// matrices, then the temporaries, one sub-mesh each, merged unmoved into the mesh.
void CombineByGroups(Mesh* mesh, const std::vector<CombineInstance>& parts) {
    // Starting at 0 means negative indices never raise the limit, and the loop below, which also
    // starts at 0, never visits them.
    int32_t top = 0;
    for (const auto& part : parts) top = std::max(top, part.subMeshIndex);
    std::vector<CombineInstance> result;
    // The result entries hold raw pointers into these meshes, so they must live until the final
    // merge. Holding them by unique_ptr keeps each address valid when the vector grows.
    std::vector<std::unique_ptr<Mesh>> temporaries;
    for (int32_t n = 0; n <= top; ++n) {
        std::vector<CombineInstance> group;
        for (const auto& part : parts) {
            // A part without a mesh passes this filter on purpose: it still makes its group count
            // as used. Only unreadable meshes and other indices are left out.
            if ((part.mesh != nullptr && !part.mesh->isReadable()) || part.subMeshIndex != n) continue;
            // The index in the incoming part names the destination. The source is sub-mesh 0 in
            // each case, which is why 0 is written here and not the part's own index.
            group.push_back(CombineInstance{part.mesh, 0, part.transform});
        }
        if (group.empty()) continue;
        temporaries.push_back(std::make_unique<Mesh>());
        temporaries.back()->CombineMeshes(group, true, true);
        result.push_back(CombineInstance{temporaries.back().get(), 0, Matrix4x4::identity});
    }
    MeshExtension::ExtCombineMeshes(mesh, false, false, result);
}

// Runs the direct combination and CombineByGroups on the same awkward parts and demands equal
// streams, ranges and bounds. CombineByGroups is the reference here, so a change to the meaning of
// the combination has to be made in both places.
TEST_F(RenderExtensionsTest, CombineSubMeshesGivesWhatMergingGroupByGroupGives) {
    // Streams that only some parts carry, a part without a sub-mesh, one without a mesh, a
    // negative index, an index used by no part, and turning, scaling matrices.
    auto plain = Triangle(0);
    auto lit = Triangle(1);
    lit->SetNormals({{0, 0, 2}, {0, 1, 1}});  // fewer normals than vertices
    auto mapped = Triangle(2);
    mapped->SetUv({{0, 0}, {1, 0}, {0, 1}});
    auto painted = Triangle(3);
    painted->SetColors({Vantor::Color::red, Vantor::Color::blue, Vantor::Color::green});
    auto quad = std::make_unique<Mesh>("quad");
    quad->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    quad->SetSubMeshCount(2);
    // The descriptor covers the three indices from position 3 on, that is 0, 2, 3, which is the
    // second triangle of the quad.
    quad->SetSubMesh(1, Vantor::SubMeshDescriptor{3, 3, {}});  // only its first sub-mesh is taken
    Mesh bare("bare");
    // One vertex and no triangles: this is the part without a sub-mesh.
    bare.SetVertices({{5, 5, 5}});
    const Matrix4x4 turn =
        Matrix4x4::TRS({1, 2, 3}, Vantor::Quaternion::Euler(30, 45, 60), Vantor::Vector3(2, 0.5f, 1));
    // By destination, index 0 gets plain, bare and painted, 1 only the missing mesh, 3 lit and
    // mapped, and 4 quad and the scaled plain. Index 2 is used by nobody and -1 must be dropped.
    // The list isn't sorted by index, so the grouping has to keep the order of the parts within
    // each index.
    const std::vector<CombineInstance> parts = {
        {lit.get(), 3, turn},          {plain.get(), 0, Matrix4x4::Translate({0, 1, 0})},
        {mapped.get(), 3, Matrix4x4::identity}, {&bare, 0, turn},
        {nullptr, 1, Matrix4x4::identity},      {painted.get(), 0, turn},
        {quad.get(), 4, turn},                  {plain.get(), -1, Matrix4x4::identity},
        {plain.get(), 4, Matrix4x4::Scale({3, 3, 3})},
    };
    Mesh fast("fast"), slow("slow");
    // Marked before the combination, so the check further down shows that rebuilding the mesh
    // keeps this flag.
    fast.MarkDynamic();
    MeshExtension::ExtCombineSubMeshes(&fast, parts);
    CombineByGroups(&slow, parts);
    // The two meshes were created with different names, so equality here means that combining sets
    // the name as well.
    EXPECT_EQ(fast.name(), slow.name());
    EXPECT_TRUE(fast.IsDynamic());
    EXPECT_EQ(fast.vertices(), slow.vertices());
    EXPECT_EQ(fast.normals(), slow.normals());
    EXPECT_EQ(fast.uv(), slow.uv());
    EXPECT_EQ(fast.colors(), slow.colors());
    EXPECT_EQ(fast.triangles(), slow.triangles());
    EXPECT_EQ(fast.indexFormat(), slow.indexFormat());
    ASSERT_EQ(fast.subMeshCount(), slow.subMeshCount());
    // Four indices from 0 upwards are requested: 0, 1, 3 and 4. The only part at 1 has no mesh and
    // contributes no sub-mesh, which leaves three.
    EXPECT_EQ(fast.subMeshCount(), 3);
    for (int32_t i = 0; i < fast.subMeshCount(); ++i) {
        EXPECT_EQ(fast.GetSubMesh(i).indexStart, slow.GetSubMesh(i).indexStart);
        EXPECT_EQ(fast.GetSubMesh(i).indexCount, slow.GetSubMesh(i).indexCount);
        EXPECT_EQ(fast.GetSubMesh(i).bounds.min(), slow.GetSubMesh(i).bounds.min());
        EXPECT_EQ(fast.GetSubMesh(i).bounds.max(), slow.GetSubMesh(i).bounds.max());
    }
    EXPECT_EQ(fast.bounds().min(), slow.bounds().min());
    EXPECT_EQ(fast.bounds().max(), slow.bounds().max());
    // Bit for bit, not only within the vectors' tolerance.
    ASSERT_EQ(fast.vertexCount(), slow.vertexCount());
    // Comparing bytes also tells 0.0 from -0.0, which an ordinary float comparison treats as
    // equal. The direct path must therefore do its arithmetic in a way that rounds exactly like
    // the two-step merge.
    for (int32_t v = 0; v < fast.vertexCount(); ++v) {
        EXPECT_EQ(std::memcmp(&fast.vertices()[v], &slow.vertices()[v], sizeof(Vantor::Vector3)), 0) << v;
        EXPECT_EQ(std::memcmp(&fast.normals()[v], &slow.normals()[v], sizeof(Vantor::Vector3)), 0) << v;
    }

    // Parts that are all missing meshes still rebuild (to nothing); no usable part at all leaves it.
    MeshExtension::ExtCombineSubMeshes(&fast, {CombineInstance{nullptr, 0, Matrix4x4::identity}});
    CombineByGroups(&slow, {CombineInstance{nullptr, 0, Matrix4x4::identity}});
    EXPECT_EQ(fast.vertexCount(), 0);
    EXPECT_EQ(fast.subMeshCount(), slow.subMeshCount());
    // The mesh was just emptied, so it's filled again to give the following call something to
    // leave alone. That call has only a negative index, and the three sub-meshes must survive it.
    MeshExtension::ExtCombineSubMeshes(&fast, parts);
    MeshExtension::ExtCombineSubMeshes(&fast, {CombineInstance{plain.get(), -2, Matrix4x4::identity}});
    EXPECT_EQ(fast.subMeshCount(), 3);
}

TEST_F(RenderExtensionsTest, CopyToReplacesGeometryNameAndBounds) {
    auto source = Triangle(1, "source");
    source->RecalculateBounds();
    source->SetColors({Vantor::Color::red, Vantor::Color::red, Vantor::Color::red});
    Mesh target("target");
    // The target begins with a vertex the source doesn't have, so geometry left over from before
    // the copy would break the comparison.
    target.SetVertices({{9, 9, 9}});
    MeshExtension::ExtCopyTo(source.get(), &target);
    EXPECT_EQ(target.name(), "source");
    EXPECT_EQ(target.vertices(), source->vertices());
    EXPECT_EQ(target.triangles(), source->triangles());
    EXPECT_EQ(target.subMeshCount(), 1);
    EXPECT_EQ(target.colors(), source->colors());
    // The source triangle starts at x = 1, and the target's bounds must follow it rather than its
    // former vertex at 9.
    EXPECT_FLOAT_EQ(target.bounds().min().x, 1.0f);
    MeshExtension::ExtCopyTo(nullptr, &target);
    EXPECT_EQ(target.name(), "source");
    EXPECT_TRUE(MeshExtension::ExtEmpty(nullptr));
    // The temporary mesh lives until the end of the full expression, so its address stays valid
    // during the call.
    EXPECT_TRUE(MeshExtension::ExtEmpty(&*std::make_unique<Mesh>()));
}

TEST_F(RenderExtensionsTest, RecolouringStartsFromWhiteWithoutVertexColours) {
    auto mesh = Triangle(0);
    // A mesh without colours is treated as white, so setting only the alpha gives (1, 1, 1, 0.25)
    // at each of its three vertices.
    MeshExtension::ExtAlpha(mesh.get(), 0.25f);
    ASSERT_EQ(mesh->colors().size(), 3u);
    EXPECT_EQ(mesh->colors()[2], Vantor::Color(1, 1, 1, 0.25f));
    MeshExtension::ExtColor(mesh.get(), Vantor::Color::red);
    EXPECT_EQ(mesh->colors()[0], Vantor::Color::red);
    // Now colours exist, and only their alpha may change: red becomes (1, 0, 0, 0.5).
    MeshExtension::ExtAlpha(mesh.get(), 0.5f);
    EXPECT_EQ(mesh->colors()[1], Vantor::Color(1, 0, 0, 0.5f));
    // With no vertices there is nothing to colour, and the mesh must not receive a colour stream
    // at all.
    Mesh empty;
    MeshExtension::ExtColor(&empty, Vantor::Color::red);
    EXPECT_EQ(empty.ColorsSet(), 0);
    MeshExtension::ExtColor(nullptr, Vantor::Color::red);

    // Through a filter the shared mesh stays untouched.
    auto* filter = Make("f")->AddComponent<Vantor::MeshFilter>();
    std::shared_ptr<Mesh> shared = Triangle(0);
    filter->SetSharedMesh(shared);
    RenderExtension::ExtColor(filter, Vantor::Color::blue);
    EXPECT_TRUE(shared->colors().empty());
    EXPECT_EQ(filter->mesh()->colors()[0], Vantor::Color::blue);
    // The cast selects the form for filters, as the helper of the same name also takes renderers.
    RenderExtension::ExtAlpha(static_cast<Vantor::MeshFilter*>(nullptr), 1.0f);
}

TEST_F(RenderExtensionsTest, RendererSettersActOnTheOwnMaterial) {
    const Vantor::Shader* shader = Vantor::Shader::Register("Render/Setters", {"_Color"});
    auto shared = std::make_shared<Vantor::Material>("Setters", shader);
    auto* renderer = Make("r")->AddComponent<Vantor::MeshRenderer>();
    // A renderer counts as empty until it has a material.
    EXPECT_TRUE(RenderExtension::ExtEmpty(renderer));
    renderer->SetSharedMaterial(shared);
    EXPECT_FALSE(RenderExtension::ExtEmpty(renderer));
    // The order matters: the colour is set with alpha 1, then the alpha alone is lowered, which
    // gives (0, 1, 0, 0.5) on the renderer's own material.
    RenderExtension::ExtColor(renderer, Vantor::Color(0, 1, 0, 1));
    RenderExtension::ExtAlpha(renderer, 0.5f);
    RenderExtension::ExtMainTextureScale(renderer, {2, 3});
    Vantor::Texture texture("grid", 4, 4);
    RenderExtension::ExtMainTexture(renderer, &texture);
    Vantor::Material* own = renderer->material();
    EXPECT_EQ(own->color(), Vantor::Color(0, 1, 0, 0.5f));
    EXPECT_EQ(own->mainTextureScale(), Vantor::Vector2(2, 3));
    EXPECT_EQ(own->mainTexture(), &texture);
    // The shared material must still be white, otherwise other renderers using it would change
    // colour too.
    EXPECT_EQ(shared->color(), Vantor::Color::white);
    RenderExtension::ExtColor(static_cast<Vantor::Renderer*>(nullptr), Vantor::Color::red);
    MaterialType color("_Color");
    MaterialType missing("_Missing");
    EXPECT_TRUE(MaterialExtension::ExtHasProperty(own, color));
    EXPECT_FALSE(MaterialExtension::ExtHasProperty(own, missing));
    EXPECT_FALSE(MaterialExtension::ExtHasProperty(nullptr, color));
    MaterialExtension::ExtRenderQueue(own, Vantor::RenderQueue::Overlay);
    EXPECT_EQ(own->renderQueue(), 4000);
    // A canvas renderer without any setup counts as empty as well.
    Vantor::CanvasRenderer canvas;
    EXPECT_TRUE(RenderExtension::ExtEmpty(&canvas));
}

TEST_F(RenderExtensionsTest, BlockOverridesCopyOnlyIntoPropertiesOfTheirKind) {
    // The properties are registered with their kinds because the copy picks the override type to
    // look for by the kind of each property.
    const Vantor::Shader* shader = Vantor::Shader::RegisterTyped(
        "Render/Batched", {{"_Glow", Vantor::ShaderPropertyType::Float},
                           {"_Steps", Vantor::ShaderPropertyType::Int},
                           {"_Tint", Vantor::ShaderPropertyType::Color}});
    auto shared = std::make_shared<Vantor::Material>("Batched", shader);
    auto* renderer = Make("r")->AddComponent<Vantor::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    Vantor::Material target(shader);
    // No overrides: nothing copied.
    EXPECT_FALSE(MaterialExtension::ExtCopyPropertiesFromBlock(&target, renderer));
    EXPECT_EQ(target.SetCount(), 0);
    const int32_t glow = Vantor::Shader::PropertyToID("_Glow");
    const int32_t steps = Vantor::Shader::PropertyToID("_Steps");
    const int32_t tint = Vantor::Shader::PropertyToID("_Tint");
    Vantor::MaterialPropertyBlock block;
    block.SetFloat(glow, 0.75f);
    block.SetFloat(steps, 3.0f);  // a float where the shader has an integer: not copied
    block.SetVector(tint, {1, 0, 0, 1});
    // The shader has no such property, so this override must be passed over.
    block.SetFloat(Vantor::Shader::PropertyToID("_Other"), 1.0f);
    renderer->SetPropertyBlock(block);
    EXPECT_TRUE(MaterialExtension::ExtCopyPropertiesFromBlock(&target, renderer));
    EXPECT_FLOAT_EQ(target.GetFloat(glow), 0.75f);
    EXPECT_EQ(target.GetInt(steps), 0);
    EXPECT_FLOAT_EQ(target.GetVector(tint).x, 1.0f);
    // Of the four overrides in the block two arrive: the float for _Glow and the vector for the
    // colour _Tint. The float for _Steps and the one for _Other don't count.
    EXPECT_EQ(target.SetCount(), 2);
    // The names are asked of a shader's first material only.
    Vantor::Material second(shader);
    EXPECT_TRUE(MaterialExtension::ExtCopyPropertiesFromBlock(&second, block));
    EXPECT_EQ(second.PropertyNameLookups(), 0);
    EXPECT_FALSE(MaterialExtension::ExtCopyPropertiesFromBlock(nullptr, block));
    // The property exists, but the block is empty, so nothing is copied and the answer is false.
    EXPECT_FALSE(MaterialExtension::ExtCopyPropertiesFromBlockFloat(&second, Vantor::MaterialPropertyBlock(), {"_Glow"}));
}

}  // namespace
}  // namespace Quorvik::Engine
