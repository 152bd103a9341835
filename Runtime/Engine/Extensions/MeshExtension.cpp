#include "Runtime/Engine/Extensions/MeshExtension.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Pools/Stack/PoolStackList.h"

namespace Quorvik::Engine {
namespace {

constexpr const char* Sender = "MeshExtension";

// The same turn and scale, bit for bit: what a direction is multiplied by.
bool Linear(const Vantor::Matrix4x4& a, const Vantor::Matrix4x4& b) {
    for (int column = 0; column < 3; ++column)
        if (std::memcmp(&a.m[column * 4], &b.m[column * 4], 3 * sizeof(float)) != 0) return false;
    return true;
}

// The parts of one sub-mesh index among the sorted parts, and the sub-mesh they make.
struct CombineGroup {
    size_t begin = 0, end = 0;
    bool normals = false, uv = false, colours = false, output = false;
    int32_t start = 0, count = 0;
    Vantor::Bounds bounds;
    // An index points at a vertex of a later part: the bounds wait for every vertex.
    bool later = false;
};

}  // namespace

std::vector<Vantor::Color>& MeshExtension::TempColor() {
    static std::vector<Vantor::Color> colors;
    return colors;
}

template <typename F>
void MeshExtension::Recolor(Vantor::Mesh* mesh, F change) {
    if (mesh == nullptr || mesh->vertexCount() < 1) return;
    std::vector<Vantor::Color>& colors = TempColor();
    mesh->GetColors(colors);
    // A mesh without colours (or with fewer than vertices) is white where they are missing.
    colors.resize(static_cast<size_t>(mesh->vertexCount()), Vantor::Color::white);
    for (size_t i = colors.size(); i-- > 0;) colors[i] = change(colors[i]);
    mesh->SetColors(colors);
}

void MeshExtension::ExtColor(Vantor::Mesh* mesh, Vantor::Color color) {
    Recolor(mesh, [color](Vantor::Color) { return color; });
}

void MeshExtension::ExtAlpha(Vantor::Mesh* mesh, float alpha) {
    Recolor(mesh, [alpha](Vantor::Color old) {
        old.a = alpha;
        return old;
    });
}

bool MeshExtension::Readable(const Vantor::CombineInstance& part) {
    if (part.mesh == nullptr || part.mesh->isReadable()) return true;
    if (auto* log = Dev::Log()) log->Error(Sender, "Not readable mesh <" + part.mesh->name() + ">");
    return false;
}

void MeshExtension::ExtCombineMeshes(Vantor::Mesh* mesh, bool mergeSubMeshes, bool useMatrices,
                                     const std::vector<Vantor::CombineInstance>& parts) {
    if (mesh == nullptr || parts.empty()) return;
    if (App::Platform().IsEditor())
        for (const auto& part : parts) Readable(part);
    Vantor::Mesh temporary;
    temporary.CombineMeshes(parts, mergeSubMeshes, useMatrices);
    temporary.RecalculateBounds();
    ExtCopyTo(&temporary, mesh);
}

// One pass straight into the mesh, with the result of merging each index's parts into a
// temporary mesh and those, unmoved, into the mesh: a group whose parts carry no normals, uvs or
// colours gets zero normals and uvs and white colours when another group has them; the mesh
// takes the temporary's empty name, and its bounds and index format. The bounds are gathered
// while the vertices are written, in the order the mesh itself would take them (the whole mesh
// vertex by vertex, each sub-mesh index by index), so they come out bit for bit the same.
void MeshExtension::ExtCombineSubMeshes(Vantor::Mesh* mesh, const std::vector<Vantor::CombineInstance>& parts) {
    if (mesh == nullptr) return;
    int32_t top = 0;
    bool locked = false;
    for (const auto& part : parts) {
        top = std::max(top, part.subMeshIndex);
        locked = locked || (part.mesh != nullptr && !part.mesh->isReadable());
    }
    // An unreadable part is named once per pass over the indices.
    if (locked)
        for (int64_t n = 0; n <= top; ++n)
            for (const auto& part : parts) Readable(part);

    auto orderLease = PoolStackList<const Vantor::CombineInstance*>::Stack();
    std::vector<const Vantor::CombineInstance*>& order = orderLease.Unit();
    for (const auto& part : parts)
        if (part.subMeshIndex >= 0 && (part.mesh == nullptr || part.mesh->isReadable())) order.push_back(&part);
    // Nothing to combine leaves the mesh as it is.
    if (order.empty()) return;
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->subMeshIndex < b->subMeshIndex; });

    auto drawn = [](const Vantor::CombineInstance* part) {
        return part->mesh != nullptr && part->mesh->subMeshCount() > 0;
    };
    auto groupsLease = PoolStackList<CombineGroup>::Stack();
    std::vector<CombineGroup>& groups = groupsLease.Unit();
    bool normals = false, uv = false, colours = false;
    size_t vertexTotal = 0, indexTotal = 0;
    for (size_t i = 0; i < order.size();) {
        CombineGroup group;
        group.begin = i;
        const int32_t index = order[i]->subMeshIndex;
        for (; i < order.size() && order[i]->subMeshIndex == index; ++i) {
            const Vantor::Mesh* source = order[i]->mesh;
            if (source == nullptr) continue;
            group.normals = group.normals || !source->normals().empty();
            group.uv = group.uv || !source->uv().empty();
            group.colours = group.colours || !source->colors().empty();
            if (!drawn(order[i])) continue;
            group.output = true;
            vertexTotal += source->vertices().size();
            indexTotal += static_cast<size_t>(source->GetSubMesh(0).indexCount);
        }
        group.end = i;
        if (!group.output) continue;
        normals = normals || group.normals;
        uv = uv || group.uv;
        colours = colours || group.colours;
        groups.push_back(group);
    }

    // Written in place: every stream sized once, its defaults standing where a part has none.
    // The leased lists trade their storage with the mesh's, so a rebuild allocates nothing.
    auto verticesLease = PoolStackList<Vantor::Vector3>::Stack();
    auto normalsLease = PoolStackList<Vantor::Vector3>::Stack();
    auto uvLease = PoolStackList<Vantor::Vector2>::Stack();
    auto coloursLease = PoolStackList<Vantor::Color>::Stack();
    auto indicesLease = PoolStackList<int32_t>::Stack();
    std::vector<Vantor::Vector3>& vertices = verticesLease.Unit();
    std::vector<Vantor::Vector3>& normalList = normalsLease.Unit();
    std::vector<Vantor::Vector2>& uvList = uvLease.Unit();
    std::vector<Vantor::Color>& colourList = coloursLease.Unit();
    std::vector<int32_t>& indices = indicesLease.Unit();
    vertices.resize(vertexTotal);
    if (normals) normalList.resize(vertexTotal);
    if (uv) uvList.resize(vertexTotal);
    if (colours) colourList.resize(vertexTotal, Vantor::Color::white);
    indices.resize(indexTotal);
    struct Turned {
        const Vantor::Mesh* mesh = nullptr;
        Vantor::Matrix4x4 transform;
        size_t start = 0;
    };
    Turned turnedNormals[8];
    size_t turnedCount = 0;
    const auto vertexCount = static_cast<int64_t>(vertexTotal);
    Vantor::BoundsAccumulator whole;
    size_t vertexAt = 0, indexAt = 0;
    for (CombineGroup& group : groups) {
        group.start = static_cast<int32_t>(indexAt);
        Vantor::BoundsAccumulator bounds;
        for (size_t i = group.begin; i < group.end; ++i) {
            const Vantor::CombineInstance& part = *order[i];
            if (!drawn(&part)) continue;
            const Vantor::Mesh& source = *part.mesh;
            const size_t base = vertexAt;
            const auto& sourceVertices = source.vertices();
            const size_t count = sourceVertices.size();
            Vantor::Vector3* placed = vertices.data() + base;
            for (size_t v = 0; v < count; ++v) {
                placed[v] = part.transform.MultiplyPoint3x4(sourceVertices[v]);
                whole.Add(placed[v]);
            }
            // Stream by stream; a stream the group lacks keeps its default.
            if (normals && group.normals) {
                // One quad placed many times turns its normals the same way each time: reuse them.
                const Turned* again = nullptr;
                for (size_t t = 0; t < turnedCount; ++t)
                    if (turnedNormals[t].mesh == part.mesh && Linear(part.transform, turnedNormals[t].transform))
                        again = &turnedNormals[t];
                Vantor::Vector3* turned = normalList.data() + base;
                if (again != nullptr) {
                    std::copy_n(normalList.data() + again->start, count, turned);
                } else {
                    const auto& sourceNormals = source.normals();
                    for (size_t v = 0; v < count; ++v) {
                        const Vantor::Vector3 normal = v < sourceNormals.size() ? sourceNormals[v] : Vantor::Vector3();
                        turned[v] = part.transform.MultiplyVector(normal).normalized();
                    }
                    if (turnedCount < 8) turnedNormals[turnedCount++] = {part.mesh, part.transform, base};
                }
            }
            if (uv && group.uv) {
                const auto& sourceUv = source.uv();
                std::copy_n(sourceUv.begin(), std::min(count, sourceUv.size()), uvList.begin() + static_cast<std::ptrdiff_t>(base));
            }
            if (colours) {
                const auto& sourceColours = source.colors();
                std::copy_n(sourceColours.begin(), std::min(count, sourceColours.size()),
                            colourList.begin() + static_cast<std::ptrdiff_t>(base));
            }
            vertexAt += count;

            const Vantor::SubMeshDescriptor range = source.GetSubMesh(0);
            const int32_t* sourceIndices = source.triangles().data() + range.indexStart;
            int32_t* target = indices.data() + indexAt;
            const auto first = static_cast<int32_t>(base);
            for (int32_t k = 0; k < range.indexCount; ++k) {
                const int32_t vertex = first + sourceIndices[k];
                target[k] = vertex;
                // A vertex not written yet is taken once all are.
                if (vertex >= 0 && vertex < static_cast<int64_t>(vertexAt)) bounds.Add(vertices[static_cast<size_t>(vertex)]);
                else if (vertex >= 0 && vertex < vertexCount) group.later = true;
            }
            indexAt += static_cast<size_t>(range.indexCount);
        }
        group.count = static_cast<int32_t>(indexAt) - group.start;
        group.bounds = bounds.Result();
    }

    mesh->Clear();
    mesh->SetName(std::string());
    mesh->SetBounds(whole.Result());
    mesh->SetIndexFormat(vertices.size() > 65535 ? Vantor::IndexFormat::UInt32 : Vantor::IndexFormat::UInt16);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normalList));
    mesh->SetUv(std::move(uvList));
    if (!colourList.empty()) mesh->SetColors(std::move(colourList));
    mesh->SetIndexBufferData(std::move(indices));
    mesh->SetSubMeshCount(static_cast<int32_t>(groups.size()));
    for (size_t i = 0; i < groups.size(); ++i) {
        const CombineGroup& group = groups[i];
        mesh->SetSubMesh(static_cast<int32_t>(i), Vantor::SubMeshDescriptor{group.start, group.count, group.bounds},
                         group.later ? Vantor::MeshUpdateFlags::Default : Vantor::MeshUpdateFlags::DontRecalculateBounds);
    }
}

void MeshExtension::ExtCopyTo(const Vantor::Mesh* source, Vantor::Mesh* target) {
    if (source == nullptr || target == nullptr) return;
    target->Clear();
    target->SetName(source->name());
    target->SetBounds(source->bounds());
    target->SetIndexFormat(source->indexFormat());
    target->SetVertices(source->vertices());
    target->SetNormals(source->normals());
    target->SetUv(source->uv());
    if (!source->colors().empty()) target->SetColors(source->colors());
    target->SetIndexBufferData(source->triangles());
    target->SetSubMeshCount(source->subMeshCount());
    for (int32_t i = 0; i < source->subMeshCount(); ++i) {
        const Vantor::SubMeshDescriptor range = source->GetSubMesh(i);
        target->SetSubMesh(i, Vantor::SubMeshDescriptor{range.indexStart, range.indexCount, {}});
    }
}

}  // namespace Quorvik::Engine
