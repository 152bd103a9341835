/*
 * Checks how renderers and mesh filters share assets and when they make their own copies, along
 * with property overrides, material property lists and quality settings. A shared material or mesh
 * is used as it is until material() or mesh() is called. That first call makes a private copy,
 * which later calls return again. The fixture starts each test in a fresh scene and resets the
 * player around it, and that reset also restores the quality settings.
 */
#include "Vantor/Render/Renderer.h"

#include <gtest/gtest.h>

#include "Vantor/Core/Object.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/MeshRenderer.h"
#include "Vantor/Render/QualitySettings.h"

namespace Vantor {
namespace {

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Render"));
    }
    void TearDown() override { Player::Reset(); }
};

TEST_F(RendererTest, OwnMaterialIsCopiedFromTheSharedOneOnFirstUse) {
    const Shader* shader = Shader::Register("Test/Lit", {"_Glow"});
    auto shared = std::make_shared<Material>("Lit", shader);
    auto* first = SceneObject::Create("a")->AddComponent<MeshRenderer>();
    auto* second = SceneObject::Create("b")->AddComponent<MeshRenderer>();
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);
    // This getter has a side effect: it makes the copy and puts it on the renderer. Use
    // sharedMaterial() to look without copying.
    Material* own = first->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(own->name(), "Lit (Instance)");
    EXPECT_EQ(first->material(), own);  // copied once
    own->SetColor(Color::red);
    // The change reached the copy alone. The shared material keeps its white, and with it every
    // renderer that still uses it.
    EXPECT_EQ(shared->color(), Color::white);
    EXPECT_EQ(second->sharedMaterial(), shared);
    // Once copied, the renderer's own material takes the shared slot, so sharedMaterial() no
    // longer leads to the original here.
    EXPECT_EQ(first->sharedMaterial().get(), own);

    // A copy of the object shares the shared material and copies its own anew.
    SceneObject* copy = Object::Instantiate(second->sceneObject());
    auto* copied = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->sharedMaterial(), shared);
    // Asking the clone for its material makes a copy for the clone alone. The renderer it was
    // cloned from still has the shared one, as the next line checks.
    EXPECT_NE(copied->material(), shared.get());
    EXPECT_EQ(second->sharedMaterial(), shared);
    // With no material set there is nothing to copy, so the result is null and callers must check
    // for it.
    EXPECT_EQ(MeshRenderer().material(), nullptr);
}

TEST_F(RendererTest, PropertyBlocksAreOverridesAnEmptyBlockRemoves) {
    auto* renderer = SceneObject::Create("r")->AddComponent<MeshRenderer>();
    EXPECT_FALSE(renderer->HasPropertyBlock());
    MaterialPropertyBlock block;
    // Properties are addressed by integer id, and the block keeps its kinds apart: a float stored
    // under 1 is not found as an int under 1 below.
    block.SetFloat(1, 0.5f);
    block.SetVector(2, {1, 2, 3, 4});
    renderer->SetPropertyBlock(block);
    ASSERT_TRUE(renderer->HasPropertyBlock());
    MaterialPropertyBlock read;
    // Fills a block supplied by the caller, so the values are read from a separate object.
    renderer->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat(1), 0.5f);
    EXPECT_TRUE(read.HasVector(2));
    EXPECT_FALSE(read.HasInt(1));
    // Setting a block with no values is the way to drop the overrides. HasPropertyBlock then
    // answers false, as it did before one was set.
    renderer->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

TEST_F(RendererTest, OwnMeshIsCopiedFromTheSharedOneOnFirstUse) {
    auto shared = std::make_shared<Mesh>("Quad");
    shared->SetVertices({{0, 0, 0}});
    auto* filter = SceneObject::Create("f")->AddComponent<MeshFilter>();
    // Without a shared mesh there is nothing to copy, and the result is null.
    EXPECT_EQ(filter->mesh(), nullptr);
    filter->SetSharedMesh(shared);
    Mesh* own = filter->mesh();
    ASSERT_NE(own, shared.get());
    // The suffix differs from that of materials: no brackets here, against "Lit (Instance)" there.
    // Code that matches names has to treat them separately.
    EXPECT_EQ(own->name(), "Quad Instance");
    EXPECT_EQ(filter->mesh(), own);
    own->SetColors({Color::red});
    // Colours set on the copy do not show up in the shared mesh, so other users of the asset are
    // unaffected.
    EXPECT_TRUE(shared->colors().empty());
    EXPECT_TRUE(filter->HasOwnMesh());
}

TEST_F(RendererTest, MaterialsListTheirShaderPropertiesByKind) {
    // Six shader types map onto fewer material kinds: Range is listed with Float, and Color with
    // Vector. Names come back in the order they are declared here.
    const Shader* shader = Shader::RegisterTyped("Test/Kinds", {{"_Glow", ShaderPropertyType::Float},
                                                                 {"_Cut", ShaderPropertyType::Range},
                                                                 {"_Steps", ShaderPropertyType::Int},
                                                                 {"_Color", ShaderPropertyType::Color},
                                                                 {"_Wind", ShaderPropertyType::Vector},
                                                                 {"_MainTex", ShaderPropertyType::Texture}});
    Material material(shader);
    EXPECT_EQ(material.GetPropertyNames(MaterialPropertyType::Float), (std::vector<std::string>{"_Glow", "_Cut"}));
    EXPECT_EQ(material.GetPropertyNames(MaterialPropertyType::Int), (std::vector<std::string>{"_Steps"}));
    EXPECT_EQ(material.GetPropertyNames(MaterialPropertyType::Vector), (std::vector<std::string>{"_Color", "_Wind"}));
    EXPECT_TRUE(material.HasProperty(Shader::PropertyToID("_Steps"), MaterialPropertyType::Int));
    // A property must match in kind as well as id, so an Int one is not reported as a Float.
    EXPECT_FALSE(material.HasProperty(Shader::PropertyToID("_Steps"), MaterialPropertyType::Float));
    // A material without a shader has an empty list.
    EXPECT_TRUE(Material().GetPropertyNames(MaterialPropertyType::Float).empty());
    material.SetVector(Shader::PropertyToID("_Wind"), {1, 2, 3, 4});
    EXPECT_FLOAT_EQ(material.GetVector(Shader::PropertyToID("_Wind")).w, 4.0f);
    material.SetColor(Color(0, 0, 1, 0.5f));
    EXPECT_EQ(material.color(), Color(0, 0, 1, 0.5f));
}

TEST_F(RendererTest, QualitySettingsKeepWhatIsSetUntilReset) {
    QualitySettings::SetAntiAliasing(4);
    QualitySettings::SetShadows(ShadowQuality::HardOnly);
    QualitySettings::SetResolutionScalingFixedDPIFactor(0.5f);
    // Out of range on purpose: the value is held to a maximum of 4, as the read below shows.
    QualitySettings::SetVSyncCount(9);
    QualitySettings::SetAnisotropicFiltering(AnisotropicFiltering::ForceEnable);
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::HardOnly);
    EXPECT_FLOAT_EQ(QualitySettings::resolutionScalingFixedDPIFactor(), 0.5f);
    EXPECT_EQ(QualitySettings::vSyncCount(), 4);
    EXPECT_EQ(QualitySettings::anisotropicFiltering(), AnisotropicFiltering::ForceEnable);
    // The settings are static, so without this reset they would carry over into later tests. The
    // values below are the defaults it restores.
    Player::Reset();
    EXPECT_EQ(QualitySettings::antiAliasing(), 0);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
    EXPECT_FLOAT_EQ(QualitySettings::resolutionScalingFixedDPIFactor(), 1.0f);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    // This test never sets the frame rate; -1 is its value after a reset.
    EXPECT_EQ(Application::targetFrameRate(), -1);
}

}  // namespace
}  // namespace Vantor
