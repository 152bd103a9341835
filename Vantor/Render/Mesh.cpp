/*
 * Edits a mesh's index buffer and sub-mesh ranges, works out bounds on demand and combines meshes.
 * Changes only mark bounds as owed, through a flag per sub-mesh and a count of the flags set; the
 * Settle methods compute them later and clear the marks. The flag list must stay as long as the
 * sub-mesh list, and the count must equal the sum of the flags. Code that changes indices in place
 * settles the owed bounds first, so that they describe the data they were asked for.
 */
#include "Vantor/Render/Mesh.h"

#include <algorithm>

namespace Vantor {

void Mesh::SetTriangles(std::vector<int32_t> value) {
    // The sub-meshes before are all replaced, so bounds they still owed are never asked for.
    meshIndices = std::move(value);
    subMeshes.assign(1, SubMeshDescriptor{0, static_cast<int32_t>(meshIndices.size()), {}});
    subMeshOwed.assign(1, 0);
    subMeshBoundsOwed = 0;
    OweSubMeshBound(0, true);
}

// Splices the new indices over the old range and shifts the sub-meshes after it. With ranges {0,
// 6} and {6, 3}, giving sub-mesh 0 three indices makes shift -3 and the ranges {0, 3} and {3, 3}.
// An index out of range changes nothing.
void Mesh::SetTriangles(const std::vector<int32_t>& value, int32_t subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) return;
    SettleSubMeshBounds();
    SubMeshDescriptor& target = subMeshes[static_cast<size_t>(subMesh)];
    const auto begin = meshIndices.begin() + target.indexStart;
    meshIndices.erase(begin, begin + target.indexCount);
    meshIndices.insert(meshIndices.begin() + target.indexStart, value.begin(), value.end());
    // Taken before indexCount is overwritten, as it needs the old length.
    const int32_t shift = static_cast<int32_t>(value.size()) - target.indexCount;
    target.indexCount = static_cast<int32_t>(value.size());
    OweSubMeshBound(static_cast<size_t>(subMesh), true);
    for (size_t i = static_cast<size_t>(subMesh) + 1; i < subMeshes.size(); ++i) subMeshes[i].indexStart += shift;
}

std::vector<int32_t> Mesh::GetTriangles(int32_t subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return {};
    const SubMeshDescriptor& range = subMeshes[static_cast<size_t>(subMesh)];
    const auto begin = meshIndices.begin() + range.indexStart;
    return std::vector<int32_t>(begin, begin + range.indexCount);
}

void Mesh::SetSubMeshCount(int32_t count) {
    count = std::max(count, 0);
    const int32_t end = static_cast<int32_t>(meshIndices.size());
    // Dropped sub-meshes take their owed marks out of the count, which must happen before the
    // flags are cut off by the resize.
    for (size_t i = static_cast<size_t>(count); i < subMeshOwed.size(); ++i) subMeshBoundsOwed -= subMeshOwed[i];
    // An added sub-mesh starts at the end of the buffer with no indices and owes no bounds.
    subMeshes.resize(static_cast<size_t>(count), SubMeshDescriptor{end, 0, {}});
    subMeshOwed.resize(static_cast<size_t>(count), 0);
}

// Settles the requested sub-mesh alone, so the others stay owed. Out of range gives an empty
// descriptor.
SubMeshDescriptor Mesh::GetSubMesh(int32_t index) const {
    if (index < 0 || index >= subMeshCount()) return {};
    SettleSubMeshBound(static_cast<size_t>(index));
    return subMeshes[static_cast<size_t>(index)];
}

void Mesh::SetSubMesh(int32_t index, SubMeshDescriptor descriptor, MeshUpdateFlags flags) {
    if (index < 0 || index >= subMeshCount()) return;
    const int32_t size = static_cast<int32_t>(meshIndices.size());
    // The start is clamped first because the room left for the count depends on it: with 12
    // indices, start 10 and count 6 become 10 and 2.
    descriptor.indexStart = std::clamp(descriptor.indexStart, 0, size);
    descriptor.indexCount = std::clamp(descriptor.indexCount, 0, size - descriptor.indexStart);
    subMeshes[static_cast<size_t>(index)] = descriptor;
    // Nothing is settled beforehand: the indices stay as they are, and this sub-mesh's earlier
    // bounds have just been overwritten.
    OweSubMeshBound(static_cast<size_t>(index),
                    (static_cast<int32_t>(flags) & static_cast<int32_t>(MeshUpdateFlags::DontRecalculateBounds)) == 0);
}

Bounds Mesh::BoundsOf(int32_t start, int32_t count) const {
    BoundsAccumulator result;
    const int32_t vertices = vertexCount();
    for (int32_t i = start; i < start + count; ++i) {
        const int32_t vertex = meshIndices[static_cast<size_t>(i)];
        // Indices that name no vertex are left out of the bounds instead of being read.
        if (vertex >= 0 && vertex < vertices) result.Add(meshVertices[static_cast<size_t>(vertex)]);
    }
    return result.Result();
}

void Mesh::SettleMeshBounds() const {
    BoundsAccumulator result;
    for (const Vector3& vertex : meshVertices) result.Add(vertex);
    meshBounds = result.Result();
    boundsOwed = false;
}

// Does nothing when the bounds are not owed, which keeps bounds given by the caller. Being const,
// it writes to the mutable descriptor and marks.
void Mesh::SettleSubMeshBound(size_t index) const {
    if (subMeshOwed[index] == 0) return;
    SubMeshDescriptor& range = subMeshes[index];
    range.bounds = BoundsOf(range.indexStart, range.indexCount);
    subMeshOwed[index] = 0;
    --subMeshBoundsOwed;
}

void Mesh::SettleSubMeshBoundsNow() const {
    for (size_t i = 0; i < subMeshes.size(); ++i) SettleSubMeshBound(i);
}

void Mesh::OweSubMeshBound(size_t index, bool owed) {
    // Adds the difference between the new and old mark, so marking an already owed sub-mesh again
    // adds 1 - 1 = 0 and it is not counted twice.
    subMeshBoundsOwed += static_cast<int32_t>(owed) - subMeshOwed[index];
    subMeshOwed[index] = owed ? 1 : 0;
}

// Computes nothing itself. The assign also brings the flag list to the length of the sub-mesh
// list, which CombineMeshes relies on after swapping in new ranges.
void Mesh::RecalculateBounds() {
    boundsOwed = true;
    subMeshOwed.assign(subMeshes.size(), 1);
    subMeshBoundsOwed = static_cast<int32_t>(subMeshes.size());
}

// The scratch streams are static and so shared by all meshes: two combines must not run at the
// same time.
void Mesh::CombineMeshes(const std::vector<CombineInstance>& parts, bool mergeSubMeshes, bool useMatrices) {
    // Built in scratch streams traded with this mesh's, so a mesh recombined every frame stops
    // allocating once both hold its largest size (and a part may be this mesh itself).
    static std::vector<Vector3> vertices, normals;
    static std::vector<Vector2> uvs;
    static std::vector<Color> colours;
    static std::vector<int32_t> indices;
    static std::vector<SubMeshDescriptor> ranges;
    vertices.clear();
    normals.clear();
    uvs.clear();
    colours.clear();
    indices.clear();
    ranges.clear();
    // A first pass finds which optional streams the result needs. If one part has normals, each
    // copied vertex must get one, or the stream would no longer line up with the vertices.
    bool anyNormals = false, anyUv = false, anyColours = false;
    for (const CombineInstance& part : parts) {
        if (part.mesh == nullptr || !part.mesh->isReadable()) continue;
        anyNormals = anyNormals || !part.mesh->normals().empty();
        anyUv = anyUv || !part.mesh->uv().empty();
        anyColours = anyColours || !part.mesh->colors().empty();
    }
    for (const CombineInstance& part : parts) {
        const Mesh* source = part.mesh;
        if (source == nullptr || !source->isReadable()) continue;
        if (part.subMeshIndex < 0 || part.subMeshIndex >= source->subMeshCount()) continue;
        // Each part brings all its source's vertices, even those its sub-mesh does not use, so its
        // indices only need this offset: after a part with 4 vertices, index 2 becomes 6.
        const int32_t base = static_cast<int32_t>(vertices.size());
        const size_t count = source->meshVertices.size();
        for (size_t v = 0; v < count; ++v) {
            const Vector3 point = source->meshVertices[v];
            vertices.push_back(useMatrices ? part.transform.MultiplyPoint3x4(point) : point);
            if (anyNormals) {
                // Vertices without a value get a filler: a default normal or uv, or white for
                // colours.
                const Vector3 normal = v < source->meshNormals.size() ? source->meshNormals[v] : Vector3();
                normals.push_back(useMatrices ? part.transform.MultiplyVector(normal).normalized() : normal);
            }
            if (anyUv) uvs.push_back(v < source->meshUv.size() ? source->meshUv[v] : Vector2());
            if (anyColours) colours.push_back(v < source->meshColors.size() ? source->meshColors[v] : Color::white);
        }
        const int32_t start = static_cast<int32_t>(indices.size());
        const SubMeshDescriptor range = source->subMeshes[static_cast<size_t>(part.subMeshIndex)];
        for (int32_t i = 0; i < range.indexCount; ++i)
            indices.push_back(base + source->meshIndices[static_cast<size_t>(range.indexStart + i)]);
        const int32_t added = static_cast<int32_t>(indices.size()) - start;
        // When merging, the first part used opens the range and later ones lengthen it, which
        // works because their indices are appended without gaps.
        if (mergeSubMeshes && !ranges.empty())
            ranges.back().indexCount += added;
        else
            ranges.push_back(SubMeshDescriptor{start, added, {}});
    }
    // Only now may this mesh be emptied, since it could have been one of the parts. Clear also
    // drops its skin, and the swaps then leave the emptied buffers in the scratch streams for the
    // next call.
    Clear();
    meshVertices.swap(vertices);
    meshNormals.swap(normals);
    meshUv.swap(uvs);
    meshColors.swap(colours);
    meshIndices.swap(indices);
    // The format is only ever raised here; a smaller result keeps a 32-bit format set earlier.
    if (meshVertices.size() > 65535) format = IndexFormat::UInt32;
    subMeshes.swap(ranges);
    RecalculateBounds();
}

// The vectors keep their capacity, so refilling the mesh can reuse it. No bounds stay owed, and
// the index format is left alone.
void Mesh::Clear() {
    meshVertices.clear();
    meshNormals.clear();
    meshUv.clear();
    meshColors.clear();
    meshBoneWeights.clear();
    meshBindposes.clear();
    meshIndices.clear();
    subMeshes.clear();
    subMeshOwed.clear();
    subMeshBoundsOwed = 0;
    meshBounds = Bounds();
    boundsOwed = false;
    ++clears;
}

}  // namespace Vantor
