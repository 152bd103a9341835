/*
 * Checks the two-way lookup between layer names and slot indexes, then renaming and clearing
 * slots. The table is static, so an edit stays visible to later lookups until Reset restores the
 * project's names.
 */
#include "Vantor/Project/Layers.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(LayersTest, EngineProjectNamesItsLayers) {
    Layers::Reset();
    for (const char* name : {"Default", "Overlay", "Logo", "Lobby", "UI", "Touch", "Ground"}) {
        int32_t index = Layers::NameToLayer(name);
        ASSERT_GE(index, 0) << name;
        EXPECT_EQ(Layers::LayerToName(index), name);
    }
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    // An empty name matches no slot, and matching is case-sensitive.
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::NameToLayer("default"), -1);
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");
}

TEST(LayersTest, SlotsCanBeRenamedAndCleared) {
    Layers::SetName(20, "Extra");
    EXPECT_EQ(Layers::NameToLayer("Extra"), 20);
    // An empty name frees the slot, so the lookup by its old name fails.
    Layers::SetName(Layers::NameToLayer("Touch"), "");
    EXPECT_EQ(Layers::NameToLayer("Touch"), -1);
    Layers::SetName(40, "Ignored");
    EXPECT_EQ(Layers::NameToLayer("Ignored"), -1);
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Extra"), -1);
    EXPECT_GE(Layers::NameToLayer("Touch"), 0);
}

}  // namespace
}  // namespace Vantor
