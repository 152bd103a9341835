/*
 * Checks the shader registry, the ids given to property names, and how a material answers for the
 * properties of its shader. Names are turned into integer ids by Shader::PropertyToID, and shaders
 * and materials then work with those ids.
 */
#include "Vantor/Render/Shader.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(ShaderTest, RegisteredShadersAreFoundByNameWithTheirProperties) {
    // The registry is static, so it is emptied first in case another test left the same name
    // behind.
    Shader::Clear();
    EXPECT_EQ(Shader::Find("UI/Default"), nullptr);
    const Shader* shader = Shader::Register("UI/Default", {"_Stencil", "_ColorMask"});
    EXPECT_EQ(Shader::Find("UI/Default"), shader);
    EXPECT_EQ(shader->Properties(),
              (std::vector<int32_t>{Shader::PropertyToID("_Stencil"), Shader::PropertyToID("_ColorMask")}));
    Shader::Clear();
    EXPECT_EQ(Shader::Find("UI/Default"), nullptr);
}

TEST(ShaderTest, PropertyIdentifiersAreStablePerName) {
    int32_t id = Shader::PropertyToID("_MainTex");
    EXPECT_EQ(Shader::PropertyToID("_MainTex"), id);
    EXPECT_NE(Shader::PropertyToID("_MainTex2"), id);
}

}  // namespace
}  // namespace Vantor

#include "Vantor/Render/Material.h"

namespace Vantor {
namespace {

TEST(MaterialTest, PropertiesComeFromTheShader) {
    Shader shader("Lit", {"_Color"});
    // The material is handed a pointer to a local shader that was never registered; the shader is
    // declared first and so outlives it.
    Material material(&shader);
    EXPECT_EQ(material.name(), "Lit");
    EXPECT_TRUE(material.HasProperty("_Color"));
    EXPECT_FALSE(material.HasProperty("_Stencil"));
    // Declared by the shader but not yet set, so it reads as 0.
    EXPECT_EQ(material.GetInt(Shader::PropertyToID("_Color")), 0);
    material.SetInt(Shader::PropertyToID("_Color"), 3);
    // The shader does not declare this name, yet the material stores the value and gives it back.
    material.SetFloat(Shader::PropertyToID("_Alpha"), 0.5f);
    EXPECT_EQ(material.GetInt(Shader::PropertyToID("_Color")), 3);
    EXPECT_EQ(material.GetFloat(Shader::PropertyToID("_Alpha")), 0.5f);
    // With no shader there are no declared properties.
    EXPECT_FALSE(Material().HasProperty("_Color"));
}

}  // namespace
}  // namespace Vantor
