#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Engine/Batch/BatchCombine.h"

namespace Quorvik::Engine {

// Entries grouped by material into the combine list and the material list of one merged mesh:
// group i is sub-mesh i and draws with material i. Groups are numbered in the order of their
// first entry; both lists are cached until the entries or the rule change.
class BatchPackage {
public:
    enum class CompareType : int32_t { CompareMaterialSharedID = 0, CompareMaterialEqual = 1, CompareMaterialName = 2 };

    struct Value {
        Vantor::Matrix4x4 matrix = Vantor::Matrix4x4::identity;
        const Vantor::Mesh* mesh = nullptr;
        std::shared_ptr<Vantor::Material> material;
        int32_t shared = -1;
        int32_t index = -1;

        Value() = default;
        explicit Value(const BatchCombine& combine)
            : matrix(combine.matrix), mesh(combine.mesh), material(combine.material), shared(combine.shared) {}
        Value(const Vantor::Mesh* mesh, std::shared_ptr<Vantor::Material> material, const Vantor::Matrix4x4& matrix,
              int32_t shared)
            : matrix(matrix), mesh(mesh), material(std::move(material)), shared(shared) {}

        const Vantor::Matrix4x4& Matrix() const { return matrix; }
        const Vantor::Mesh* Mesh() const { return mesh; }
        const std::shared_ptr<Vantor::Material>& Material() const { return material; }
        int32_t Shared() const { return shared; }
        int32_t Index() const { return index; }
        void SetIndex(int32_t value) { index = value; }
    };

    void Extend(const BatchCombine& combine);
    // Takes the combine's material over instead of sharing it once more.
    void Extend(BatchCombine&& combine);
    void Extend(const std::vector<BatchCombine>& combines);
    void Clear();
    // Refills the list (when given) with the grouped materials and rebuilds the mesh (when
    // given) with one sub-mesh per group.
    void Batch(Vantor::Mesh* mesh, std::vector<std::shared_ptr<Vantor::Material>>* materials, CompareType compare);
    void BatchMesh(Vantor::Mesh* mesh, CompareType compare) { Batch(mesh, nullptr, compare); }
    const std::vector<std::shared_ptr<Vantor::Material>>& BatchMaterials(CompareType compare) {
        return SortMaterials(compare);
    }
    const std::vector<Vantor::CombineInstance>& Instances(CompareType compare) { return SortInstances(compare); }

    const std::vector<Value>& Values() const { return values; }
    int32_t SortCount() const { return sortCount; }

    // Whether two entries share a group under the rule.
    static bool Equal(const Value& a, const Value& b, CompareType compare);

private:
    void Sort(CompareType compare);
    const std::vector<Vantor::CombineInstance>& SortInstances(CompareType compare);
    const std::vector<std::shared_ptr<Vantor::Material>>& SortMaterials(CompareType compare);

    std::vector<Value> values;
    bool sortDirty = false;
    CompareType compareType = CompareType::CompareMaterialSharedID;
    int32_t sortCount = 0;
    std::vector<std::shared_ptr<Vantor::Material>> tempSortMaterials;
    std::vector<Vantor::CombineInstance> tempSortInstances;
};

}  // namespace Quorvik::Engine
