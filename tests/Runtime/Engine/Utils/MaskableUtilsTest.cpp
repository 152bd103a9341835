/*
 * Checks the stencil settings that MaskableUtils writes to a material for a mask depth, and the
 * cases in which it writes nothing. One test reads the properties back from a shader that has
 * them, and the other uses a shader that lacks most of them and watches the write counter and the
 * log.
 */
#include "Runtime/Engine/Utils/Scene/MaskableUtils.h"

#include <gtest/gtest.h>

#include "Vantor/Render/Material.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {
namespace {

const Vantor::Shader* MaskedShader() {
    // Static, so that the returned pointer stays valid for the materials built on it.
    static const Vantor::Shader shader("UI/Masked", {"_Stencil", "_StencilOp", "_StencilComp", "_StencilReadMask",
                                                     "_StencilWriteMask", "_ColorMask", "_MainTex"});
    return &shader;
}

TEST(MaskableUtilsTest, StencilPropertiesByMaskDepth) {
    struct Case {
        int32_t value;
        int32_t comp, readMask, writeMask;
        const char* name;
    };
    // For a positive depth n the read mask is (1 << n) - 1: depth 3 gives 7 and depth 31 gives
    // 0x7FFFFFFF. At 32 the shift count wraps to 0, leaving 1 - 1 = 0. Zero and negative depths
    // share one unmasked set of values.
    const Case cases[] = {
        {1, 3, 1, 0, "Stencil Id:1, Op:0, Comp:3, WriteMask:0, ReadMask:1, ColorMask:15"},
        {3, 3, 7, 0, "Stencil Id:3, Op:0, Comp:3, WriteMask:0, ReadMask:7, ColorMask:15"},
        {31, 3, 0x7FFFFFFF, 0, "Stencil Id:31, Op:0, Comp:3, WriteMask:0, ReadMask:2147483647, ColorMask:15"},
        {32, 3, 0, 0, "Stencil Id:32, Op:0, Comp:3, WriteMask:0, ReadMask:0, ColorMask:15"},
        {0, 8, 255, 255, "Stencil Id:0, Op:0, Comp:8, WriteMask:255, ReadMask:255, ColorMask:15"},
        {-2, 8, 255, 255, "Stencil Id:-2, Op:0, Comp:8, WriteMask:255, ReadMask:255, ColorMask:15"},
    };
    for (const auto& c : cases) {
        // A new material for each case, because the call also replaces the name with a summary of
        // the settings.
        Vantor::Material material("Masked", MaskedShader());
        ASSERT_TRUE(MaskableUtils::SetStencilMaterial(&material, c.value)) << c.value;
        EXPECT_EQ(material.GetInt(MaskableUtils::Stencil()), c.value);
        EXPECT_EQ(material.GetInt(MaskableUtils::StencilOp()), 0);
        EXPECT_EQ(material.GetInt(MaskableUtils::StencilComp()), c.comp);
        EXPECT_EQ(material.GetInt(MaskableUtils::StencilReadMask()), c.readMask);
        EXPECT_EQ(material.GetInt(MaskableUtils::StencilWriteMask()), c.writeMask);
        EXPECT_EQ(material.GetInt(MaskableUtils::ColorMask()), 15);
        EXPECT_EQ(material.name(), c.name);
    }
}

TEST(MaskableUtilsTest, MaterialWithoutStencilsIsRefusedOnlyWhenMasking) {
    DevCapture capture;
    // Having "_Stencil" alone is not enough; the other stencil properties are missing here.
    const Vantor::Shader plain("Unlit/Plain", {"_Stencil", "_MainTex"});
    Vantor::Material material("Plain", &plain);
    EXPECT_TRUE(MaskableUtils::SetStencilMaterial(&material, 0));
    EXPECT_EQ(capture.Count(), 0u);
    // Depth 0 succeeds without touching the material, so neither a property nor the name changes.
    EXPECT_EQ(material.SetCount(), 0);
    EXPECT_EQ(material.name(), "Plain");

    EXPECT_FALSE(MaskableUtils::SetStencilMaterial(&material, 2));
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"[MaskableUtils]:Material Plain doesn't have stencil's property"});
    // The refusal comes before the first write, so no half-set material is left behind.
    EXPECT_EQ(material.SetCount(), 0);

    // Without a material there is nothing to set, and that counts as success even when masking.
    EXPECT_TRUE(MaskableUtils::SetStencilMaterial(nullptr, 2));
}

}  // namespace
}  // namespace Quorvik::Engine
