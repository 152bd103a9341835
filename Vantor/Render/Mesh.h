#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Vantor/Math/Bounds.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Matrix4x4.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector3.h"

namespace Vantor {

// Object flags that keep an object out of saved scenes and out of unused-asset unloading.
enum class HideFlags : uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

enum class IndexFormat : int32_t { UInt16 = 0, UInt32 = 1 };

// What setting a sub-mesh leaves out; without DontRecalculateBounds its bounds come from the
// vertices it indexes, with it the descriptor's own bounds are kept.
enum class MeshUpdateFlags : int32_t { Default = 0, DontRecalculateBounds = 8 };

// One range of the index buffer drawn with one material slot.
struct SubMeshDescriptor {
    int32_t indexStart = 0;
    int32_t indexCount = 0;
    Bounds bounds;
};

class Mesh;

// Up to four bones that move one vertex, with their weights (zero weights are unused).
struct BoneWeight {
    int32_t boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0.0f, weight1 = 0.0f, weight2 = 0.0f, weight3 = 0.0f;
};

// One input of a combine: a source mesh, one of its sub-meshes and where it is placed.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    int32_t subMeshIndex = 0;
    Matrix4x4 transform = Matrix4x4::identity;
};

// A retained mesh: vertex streams, one index buffer split into sub-meshes, bounds, and the
// flags the engine keeps. Bounds are worked out when first read, from the vertices and indices
// as they stood when they were asked for (a change to those works out the ones still owed
// first), so a mesh rebuilt every frame whose bounds nobody reads does not pay for them; like
// the transform's cached matrices, reading them is not safe from two threads at once.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : meshName(std::move(name)) {}

    const std::string& name() const { return meshName; }
    void SetName(std::string value) { meshName = std::move(value); }
    HideFlags hideFlags() const { return flags; }
    void SetHideFlags(HideFlags value) { flags = value; }
    // Marks the mesh as frequently rewritten.
    void MarkDynamic() { dynamic = true; }
    bool IsDynamic() const { return dynamic; }
    // A mesh whose data went to the graphics side only can no longer be read or combined.
    bool isReadable() const { return readable; }
    void UploadMeshData(bool markNoLongerReadable) { readable = readable && !markNoLongerReadable; }

    const std::vector<Vector3>& vertices() const { return meshVertices; }
    // The stream setters copy an lvalue into the storage the mesh keeps. A temporary's storage
    // is taken and the mesh's previous storage handed back in it, emptied, so a list rebuilt
    // every frame and the mesh trade two buffers instead of allocating.
    void SetVertices(const std::vector<Vector3>& value) {
        SettleBounds();
        meshVertices = value;
    }
    void SetVertices(std::vector<Vector3>&& value) {
        SettleBounds();
        Trade(meshVertices, value);
    }
    const std::vector<Vector3>& normals() const { return meshNormals; }
    void SetNormals(const std::vector<Vector3>& value) { meshNormals = value; }
    void SetNormals(std::vector<Vector3>&& value) { Trade(meshNormals, value); }
    const std::vector<Vector2>& uv() const { return meshUv; }
    void SetUv(const std::vector<Vector2>& value) { meshUv = value; }
    void SetUv(std::vector<Vector2>&& value) { Trade(meshUv, value); }
    // Empty when the mesh has no colour stream.
    const std::vector<Color>& colors() const { return meshColors; }
    void SetColors(const std::vector<Color>& value) {
        meshColors = value;
        ++colorWrites;
    }
    void SetColors(std::vector<Color>&& value) {
        Trade(meshColors, value);
        ++colorWrites;
    }
    // Fills `result` with one colour per vertex; empty when the mesh has no colour stream.
    void GetColors(std::vector<Color>& result) const { result = meshColors; }
    // How often colours were written (tests).
    int32_t ColorsSet() const { return colorWrites; }
    int32_t vertexCount() const { return static_cast<int32_t>(meshVertices.size()); }

    // The skin: one weight record per vertex, and per bone the matrix from the mesh's space to
    // the bone's at bind time. Empty for a mesh that is not skinned.
    const std::vector<BoneWeight>& boneWeights() const { return meshBoneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> value) { meshBoneWeights = std::move(value); }
    const std::vector<Matrix4x4>& bindposes() const { return meshBindposes; }
    void SetBindposes(std::vector<Matrix4x4> value) { meshBindposes = std::move(value); }

    // The whole index buffer, every sub-mesh in order.
    const std::vector<int32_t>& triangles() const { return meshIndices; }
    // Replaces the index buffer with one sub-mesh.
    void SetTriangles(std::vector<int32_t> value);
    // Replaces the indices of one existing sub-mesh; the later sub-meshes move along.
    void SetTriangles(const std::vector<int32_t>& value, int32_t subMesh);
    // The indices of one sub-mesh; empty out of range.
    std::vector<int32_t> GetTriangles(int32_t subMesh) const;
    IndexFormat indexFormat() const { return format; }
    void SetIndexFormat(IndexFormat value) { format = value; }

    int32_t subMeshCount() const { return static_cast<int32_t>(subMeshes.size()); }
    // New sub-meshes are empty; dropped ones leave their indices in the buffer.
    void SetSubMeshCount(int32_t count);
    SubMeshDescriptor GetSubMesh(int32_t index) const;
    // The range is clamped to the index buffer.
    void SetSubMesh(int32_t index, SubMeshDescriptor descriptor, MeshUpdateFlags flags = MeshUpdateFlags::Default);
    // Replaces the index buffer only (sub-mesh ranges are set after).
    void SetIndexBufferData(const std::vector<int32_t>& value) {
        SettleSubMeshBounds();
        meshIndices = value;
    }
    void SetIndexBufferData(std::vector<int32_t>&& value) {
        SettleSubMeshBounds();
        Trade(meshIndices, value);
    }

    const Bounds& bounds() const {
        if (boundsOwed) SettleMeshBounds();
        return meshBounds;
    }
    void SetBounds(const Bounds& value) {
        meshBounds = value;
        boundsOwed = false;
    }
    void RecalculateBounds();

    // Rebuilds this mesh from the parts: with mergeSubMeshes one sub-mesh holding every part,
    // otherwise one sub-mesh per part in order; with useMatrices the parts' vertices are moved
    // by their matrices. Parts without a mesh, unreadable or out of range are skipped.
    void CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes = true, bool useMatrices = true);

    // Drops every vertex stream, index and sub-mesh; the name, flags and dynamic mark stay.
    void Clear();
    int32_t ClearCount() const { return clears; }

private:
    template <typename T>
    static void Trade(std::vector<T>& own, std::vector<T>& given) {
        own.swap(given);
        given.clear();
    }
    Bounds BoundsOf(int32_t start, int32_t count) const;
    // Work out the bounds still owed, before the data they come from changes.
    void SettleBounds() const {
        if (boundsOwed) SettleMeshBounds();
        SettleSubMeshBounds();
    }
    void SettleSubMeshBounds() const {
        if (subMeshBoundsOwed > 0) SettleSubMeshBoundsNow();
    }
    void SettleMeshBounds() const;
    void SettleSubMeshBoundsNow() const;
    void SettleSubMeshBound(size_t index) const;
    void OweSubMeshBound(size_t index, bool owed);

    std::string meshName;
    HideFlags flags = HideFlags::None;
    bool dynamic = false;
    bool readable = true;
    std::vector<Vector3> meshVertices;
    std::vector<Vector3> meshNormals;
    std::vector<Vector2> meshUv;
    std::vector<Color> meshColors;
    std::vector<BoneWeight> meshBoneWeights;
    std::vector<Matrix4x4> meshBindposes;
    std::vector<int32_t> meshIndices;
    mutable std::vector<SubMeshDescriptor> subMeshes;
    // Per sub-mesh, whether its bounds are still to be worked out; and how many are.
    mutable std::vector<uint8_t> subMeshOwed;
    mutable int32_t subMeshBoundsOwed = 0;
    IndexFormat format = IndexFormat::UInt16;
    mutable Bounds meshBounds;
    mutable bool boundsOwed = false;
    int32_t clears = 0;
    int32_t colorWrites = 0;
};

}  // namespace Vantor
