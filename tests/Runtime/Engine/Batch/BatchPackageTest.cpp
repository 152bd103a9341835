/*
 * Checks how a package groups entries of mesh, material and matrix by material and merges them
 * into one mesh with a sub-mesh for each group. The merged mesh and the material list follow the
 * same grouping, so the sub-mesh at an index is drawn with the material at that index. Tests of
 * the grouping alone pass null meshes, since it looks at nothing but the materials. The grouping
 * is cached until the entries change.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/Batch/BatchPackage.h"

using namespace Quorvik::Engine;
using Compare = BatchPackage::CompareType;

namespace {
std::unique_ptr<Vantor::Mesh> Quad(float x) {
    auto mesh = std::make_unique<Vantor::Mesh>();
    // One triangle with three vertices and three indices; the sums in the tests are multiples of
    // these.
    mesh->SetVertices({{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}
}  // namespace

TEST(BatchPackageTest, GroupsByFirstOccurrenceAndDrawsSubMeshWithItsMaterial) {
    auto a = std::make_shared<Vantor::Material>("A", nullptr);
    auto b = std::make_shared<Vantor::Material>("B", nullptr);
    auto m0 = Quad(0), m1 = Quad(2), m2 = Quad(4);
    BatchPackage package;
    package.Extend({BatchCombine(m0.get(), a, Vantor::Matrix4x4::identity),
                    BatchCombine(m1.get(), b, Vantor::Matrix4x4::identity),
                    BatchCombine(m2.get(), a, Vantor::Matrix4x4::Translate({0, 5, 0}))});
    Vantor::Mesh merged;
    // Starts with b in it to show that Batch replaces the list and does not append to it.
    std::vector<std::shared_ptr<Vantor::Material>> materials{b};
    package.Batch(&merged, &materials, Compare::CompareMaterialSharedID);

    std::vector<int32_t> groups;
    for (const auto& value : package.Values()) groups.push_back(value.Index());
    // A group gets its number where its material first appears: a, b, a gives 0, 1 and then 0
    // again.
    EXPECT_EQ(groups, (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(materials, (std::vector<std::shared_ptr<Vantor::Material>>{a, b}));
    ASSERT_EQ(merged.subMeshCount(), 2);
    EXPECT_EQ(merged.GetTriangles(0).size(), 6u);  // both A quads
    EXPECT_EQ(merged.GetTriangles(1).size(), 3u);
    // Three meshes of three vertices make 9, as merging joins no vertices.
    EXPECT_EQ(merged.vertexCount(), 9);
}

TEST(BatchPackageTest, CompareRules) {
    auto first = std::make_shared<Vantor::Material>("Same", nullptr);
    auto second = std::make_shared<Vantor::Material>("Same", nullptr);
    auto copy = std::make_shared<Vantor::Material>(*first);
    // A copied material gets an id of its own, so the rule that compares ids would not group it
    // with its source.
    EXPECT_NE(copy->GetInstanceID(), first->GetInstanceID());
    struct Case {
        Compare compare;
        int32_t groups;
    };
    // Both materials are called "Same", so the name rule makes one group, while the other two
    // rules keep the separate objects apart.
    for (const Case& c : {Case{Compare::CompareMaterialName, 1}, Case{Compare::CompareMaterialEqual, 2},
                          Case{Compare::CompareMaterialSharedID, 2}}) {
        BatchPackage package;
        package.Extend(BatchCombine(nullptr, first, Vantor::Matrix4x4::identity));
        package.Extend(BatchCombine(nullptr, second, Vantor::Matrix4x4::identity));
        EXPECT_EQ(package.BatchMaterials(c.compare).size(), static_cast<size_t>(c.groups))
            << static_cast<int>(c.compare);
    }
    // Two entries without a material share the key -1 and the equal rule.
    BatchPackage none;
    none.Extend({BatchCombine(nullptr, nullptr, Vantor::Matrix4x4::identity),
                 BatchCombine(nullptr, nullptr, Vantor::Matrix4x4::identity)});
    // The second entry points at sub-mesh 0, so it joined the first entry's group and did not open
    // a new one.
    EXPECT_EQ(none.Instances(Compare::CompareMaterialEqual)[1].subMeshIndex, 0);
    EXPECT_EQ(none.SortCount(), 1);
}

TEST(BatchPackageTest, CachesUntilChangedAndClearEmpties) {
    auto a = std::make_shared<Vantor::Material>("A", nullptr);
    auto b = std::make_shared<Vantor::Material>("B", nullptr);
    BatchPackage package;
    package.Extend(BatchCombine(nullptr, a, Vantor::Matrix4x4::identity));
    // The address is kept to show that a second call with nothing changed returns the same list.
    // The pointer is not used after the next Extend, which makes that list outdated.
    const auto* cached = &package.Instances(Compare::CompareMaterialSharedID);
    EXPECT_EQ(cached->size(), 1u);
    EXPECT_EQ(&package.Instances(Compare::CompareMaterialSharedID), cached);
    package.Extend(BatchCombine(nullptr, b, Vantor::Matrix4x4::identity));
    EXPECT_EQ(package.Instances(Compare::CompareMaterialSharedID).size(), 2u);
    EXPECT_EQ(package.Instances(Compare::CompareMaterialSharedID)[1].subMeshIndex, 1);

    package.Clear();
    Vantor::Mesh merged;
    auto quad = Quad(0);
    // Gives the mesh a sub-mesh first, so that the zero below shows an empty package clearing its
    // target and not a mesh that was empty all along.
    merged.CombineMeshes({Vantor::CombineInstance{quad.get(), 0, Vantor::Matrix4x4::identity}}, false);
    std::vector<std::shared_ptr<Vantor::Material>> materials{a};
    package.Batch(&merged, &materials, Compare::CompareMaterialSharedID);
    EXPECT_TRUE(materials.empty());
    EXPECT_EQ(merged.subMeshCount(), 0);
}
