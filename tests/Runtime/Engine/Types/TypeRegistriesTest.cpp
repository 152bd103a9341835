/*
 * Checks small value types that pair a name with an engine number or object, and above all when
 * they consult the engine's tables. Returned values alone can't show that, so the tests also
 * compare captured warnings and the engine's lookup counters. The layer, shader and property
 * tables are shared by the whole process. For that reason the shader test clears its registry, and
 * the static layer table is tested in a process of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Runtime/Engine/Types/LayerType.h"
#include "Runtime/Engine/Types/MaterialType.h"
#include "Runtime/Engine/Types/ShaderType.h"
#include "Runtime/Engine/Types/SortingType.h"
#include "Runtime/Engine/Types/TagType.h"
#include "Vantor/Project/Layers.h"
#include "Vantor/Render/Shader.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {
namespace {

TEST(LayerTypeTest, IndexAndMaskFollowTheGivenIndex) {
    struct Case {
        const char* name;
        int32_t index;
        int32_t mask;
        bool warns;
    };
    // The mask shifts by the low five bits of the index: 40 & 31 = 8 gives 1 << 8, and -1 & 31 =
    // 31 gives the sign bit. Index itself stays unreduced. The indices 0, 12 and 31 are silent
    // here, while 40 and -1 warn.
    const Case cases[] = {
        {"Ground", 12, 1 << 12, false},
        {"Ground", 40, 1 << 8, true},  // stored as given although the name exists
        {"Missing", -1, static_cast<int32_t>(0x80000000u), true},
        {"Top", 31, static_cast<int32_t>(0x80000000u), false},
        {"Zero", 0, 1, false},
    };
    for (const auto& c : cases) {
        // The capture must exist before the layer is built, because the warning is raised during
        // construction. A new one for each case keeps the counts apart.
        DevCapture capture;
        LayerType layer(c.name, c.index);
        EXPECT_EQ(layer.Index(), c.index) << c.name;
        EXPECT_EQ(layer.Mask(), c.mask) << c.name;
        auto texts = capture.Texts();
        if (c.warns) {
            ASSERT_EQ(texts.size(), 1u) << c.name;
            EXPECT_EQ(texts[0], std::string("[LayerType]:Not exist Layer <") + c.name + ">");
        } else {
            EXPECT_TRUE(texts.empty()) << c.name;
        }
    }
}

TEST(LayerTypeTest, NameIsResolvedThroughTheProjectTable) {
    DevCapture capture;
    EXPECT_EQ(LayerType("UI").Index(), 5);
    EXPECT_EQ(LayerType("Touch").Index(), Vantor::Layers::NameToLayer("Touch"));
    LayerType unknown("Nowhere");
    EXPECT_EQ(unknown.Index(), -1);
    // One text in total also shows that the two known names above stayed silent.
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"[LayerType]:Not exist Layer <Nowhere>"});
}

TEST(LayerTypeTest, TheStaticTableResolvesAllNamesAtFirstUseAndWarnsOnce) {
    // A fresh process, so the table is built here, in a project without a "Touch" layer; a
    // re-run of the binary rather than a fork, as earlier tests of this process may have built it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A failed expectation inside the child would not reach the parent, so the checks are folded
    // into one flag and handed back as the exit code. The name "Touch" is blanked before the first
    // use of a static layer, as the table is built at that moment. Touch is read twice afterwards,
    // yet a single warning is expected.
    EXPECT_EXIT(
        {
            DevCapture capture;
            Vantor::Layers::SetName(Vantor::Layers::NameToLayer("Touch"), "");
            bool ok = LayerType::Ground().Index() == Vantor::Layers::NameToLayer("Ground");
            ok = ok && LayerType::Touch().Index() == -1 && LayerType::Touch().Mask() == static_cast<int32_t>(0x80000000u);
            ok = ok && LayerType::Default().Index() == 0 && LayerType::UI().Index() == 5;
            ok = ok && LayerType::Overlay().Index() >= 0 && LayerType::Logo().Index() >= 0 &&
                 LayerType::Lobby().Index() >= 0;
            auto texts = capture.Texts();
            ok = ok && texts == std::vector<std::string>{"[LayerType]:Not exist Layer <Touch>"};
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(MaterialTypeTest, IdentityIsResolvedOnceAndKeptInTheValue) {
    MaterialType given("_MainTex", 77);
    // Read after construction, so the comparison below covers the two reads of the identity.
    int32_t before = Vantor::Shader::PropertyLookups();
    EXPECT_EQ(given.Identity(), 77);
    EXPECT_EQ(static_cast<int32_t>(given), 77);
    EXPECT_EQ(Vantor::Shader::PropertyLookups(), before);  // the name is never consulted

    MaterialType named("_Color");
    EXPECT_EQ(named.Identity(), Vantor::Shader::PropertyToID("_Color"));
    MaterialType unresolved;  // an authored field read later
    EXPECT_EQ(unresolved.Identity(), Vantor::Shader::PropertyToID(""));
    // Distinct names must get distinct ids, or the equality checks above would prove nothing.
    EXPECT_NE(Vantor::Shader::PropertyToID("_A"), Vantor::Shader::PropertyToID("_B"));
}

TEST(ShaderTypeTest, InstanceIsCachedOnceFoundAndLookedUpAgainWhileUnknown) {
    // The counts below are absolute, so the registry and its find counter have to start from zero.
    Vantor::Shader::Clear();
    ShaderType type("Custom/Blur");
    EXPECT_EQ(type.Instance(), nullptr);
    EXPECT_EQ(type.Instance(), nullptr);
    // A failed search is not remembered: two calls, two searches.
    EXPECT_EQ(Vantor::Shader::FindCount(), 2);
    const Vantor::Shader* shader = Vantor::Shader::Register("Custom/Blur");
    EXPECT_EQ(type.Instance(), shader);
    EXPECT_EQ(type.Instance(), shader);
    // Only the first call after registration searches again, which makes three; the next one
    // answers from the cached pointer.
    EXPECT_EQ(Vantor::Shader::FindCount(), 3);
    Vantor::Shader::Clear();
}

TEST(SortingAndTagTypeTest, AnswerTheirStoredValues) {
    EXPECT_EQ(SortingType(-42, "Front").Index(), -42);
    EXPECT_EQ(TagType("Player").Name(), "Player");
    // These constants are compared by content, so a change to their text shows up here.
    EXPECT_STREQ(TagType::EditorPropertyNameTag, "nameTag");
    EXPECT_STREQ(ShaderType::EditorPropertyNameProperty, "nameShader");
    EXPECT_STREQ(LayerType::EditorPropertyIndexLayer, "indexLayer");
}

}  // namespace
}  // namespace Quorvik::Engine
