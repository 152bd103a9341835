#include "Vantor/Render/Shader.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(ShaderTest, RegisteredShadersAreFoundByNameWithTheirProperties) {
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
