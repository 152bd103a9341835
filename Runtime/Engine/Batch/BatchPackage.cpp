/*
 * Groups mesh entries by material and merges them into one mesh with a matching material list.
 * Extend marks the grouping stale, and Batch fetches materials and instances through Sort, so
 * sub-mesh n and material n share one numbering. The sorted lists are kept until entries are added
 * or cleared, or another compare type is asked for.
 */
#include "Runtime/Engine/Batch/BatchPackage.h"

#include "Runtime/Engine/Extensions/MeshExtension.h"

namespace Quorvik::Engine {

void BatchPackage::Extend(const BatchCombine& combine) {
    values.emplace_back(combine);
    sortDirty = true;
}

void BatchPackage::Extend(BatchCombine&& combine) {
    values.emplace_back(combine.mesh, std::move(combine.material), combine.matrix, combine.shared);
    sortDirty = true;
}

void BatchPackage::Extend(const std::vector<BatchCombine>& combines) {
    for (const auto& combine : combines) values.emplace_back(combine);
    sortDirty = true;
}

void BatchPackage::Clear() {
    values.clear();
    tempSortMaterials.clear();
    tempSortInstances.clear();
    sortDirty = false;
    compareType = CompareType::CompareMaterialSharedID;
}

void BatchPackage::Batch(Vantor::Mesh* mesh, std::vector<std::shared_ptr<Vantor::Material>>* materials,
                         CompareType compare) {
    // The material list is filled even when no mesh is passed.
    if (materials != nullptr) {
        const auto& sorted = SortMaterials(compare);
        materials->assign(sorted.begin(), sorted.end());
    }
    if (mesh == nullptr) return;
    const auto& instances = SortInstances(compare);
    // Nothing to draw leaves no sub-mesh at all, so the mesh reads as empty.
    if (instances.empty()) mesh->Clear();
    else MeshExtension::ExtCombineSubMeshes(mesh, instances);
}

bool BatchPackage::Equal(const Value& a, const Value& b, CompareType compare) {
    switch (compare) {
        case CompareType::CompareMaterialEqual: return a.material == b.material;
        case CompareType::CompareMaterialName: {
            // Missing materials all compare as this default string, so they fall into one group.
            const std::string none;
            return (a.material ? a.material->name() : none) == (b.material ? b.material->name() : none);
        }
        case CompareType::CompareMaterialSharedID:
        default: return a.shared == b.shared;
    }
}

// Numbers the groups by first appearance: shared keys 7, 4, 7, 9 give indices 0, 1, 0, 2 and a
// count of 3. Each entry is compared with those before it, so the cost grows with the square of
// the entry count.
void BatchPackage::Sort(CompareType compare) {
    if (!sortDirty && compare == compareType) return;
    int32_t n = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        values[i].index = -1;
        for (size_t j = 0; j < i; ++j) {
            if (!Equal(values[j], values[i], compare)) continue;
            values[i].index = values[j].index;
            break;
        }
        if (values[i].index < 0) values[i].index = n++;
    }
    sortDirty = false;
    compareType = compare;
    sortCount = n;
    // Both cached lists were built from the old indices, so they are dropped together.
    tempSortMaterials.clear();
    tempSortInstances.clear();
}

const std::vector<Vantor::CombineInstance>& BatchPackage::SortInstances(CompareType compare) {
    Sort(compare);
    if (!tempSortInstances.empty()) return tempSortInstances;
    tempSortInstances.reserve(values.size());
    for (const auto& value : values) tempSortInstances.push_back(Vantor::CombineInstance{value.mesh, value.index, value.matrix});
    return tempSortInstances;
}

const std::vector<std::shared_ptr<Vantor::Material>>& BatchPackage::SortMaterials(CompareType compare) {
    Sort(compare);
    if (!tempSortMaterials.empty()) return tempSortMaterials;
    for (const auto& value : values) {
        // Indices first appear in rising order, so this matches only the first entry of each
        // group. With 0, 1, 0, 2 the third entry is skipped and three materials result; the first
        // entry's material stands for its whole group.
        if (value.index == static_cast<int32_t>(tempSortMaterials.size())) tempSortMaterials.push_back(value.material);
    }
    return tempSortMaterials;
}

}  // namespace Quorvik::Engine
