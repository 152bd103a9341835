#include "Runtime/Engine/Extensions/MeshExtension.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/DevLog.h"
#include "Runtime/Engine/Pools/PoolStackList.h"

namespace Quorvik::Engine {
namespace {

constexpr const char* Sender = "MeshExtension";

// The same turn and scale, bit for bit: what a direction is multiplied by.
bool Linear(const Vantor::Matrix4x4& a, const Vantor::Matrix4x4& b) {
    for (int column = 0; column < 3; ++column)
        if (std::memcmp(&a.m[column * 4], &b.m[column * 4], 3 * sizeof(float)) != 0) return false;
    return true;
}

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
// takes the temporary's empty name, and its bounds and index format.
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

    struct Group {
        size_t begin = 0, end = 0;
        bool normals = false, uv = false, colours = false, output = false;
    };
    auto drawn = [](const Vantor::CombineInstance* part) {
        return part->mesh != nullptr && part->mesh->subMeshCount() > 0;
    };
    std::vector<Group> groups;
    bool normals = false, uv = false, colours = false;
    size_t vertexTotal = 0, indexTotal = 0;
    for (size_t i = 0; i < order.size();) {
        Group group;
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

    std::vector<Vantor::Vector3> vertices, normalList;
    std::vector<Vantor::Vector2> uvList;
    std::vector<Vantor::Color> colourList;
    std::vector<int32_t> indices;
    vertices.reserve(vertexTotal);
    if (normals) normalList.reserve(vertexTotal);
    if (uv) uvList.reserve(vertexTotal);
    if (colours) colourList.reserve(vertexTotal);
    indices.reserve(indexTotal);
    std::vector<Vantor::SubMeshDescriptor> ranges;
    ranges.reserve(groups.size());
    struct Turned {
        const Vantor::Mesh* mesh = nullptr;
        Vantor::Matrix4x4 transform;
        size_t start = 0;
    };
    std::vector<Turned> turnedNormals;
    turnedNormals.reserve(8);
    for (const Group& group : groups) {
        const int32_t start = static_cast<int32_t>(indices.size());
        for (size_t i = group.begin; i < group.end; ++i) {
            const Vantor::CombineInstance& part = *order[i];
            if (!drawn(&part)) continue;
            const Vantor::Mesh& source = *part.mesh;
            const int32_t base = static_cast<int32_t>(vertices.size());
            const auto& sourceVertices = source.vertices();
            const auto& sourceNormals = source.normals();
            const auto& sourceUv = source.uv();
            const auto& sourceColours = source.colors();
            // One quad placed many times turns its normals the same way each time: reuse them.
            const Turned* again = nullptr;
            if (normals && group.normals)
                for (const Turned& turned : turnedNormals)
                    if (turned.mesh == part.mesh && Linear(part.transform, turned.transform)) again = &turned;
            const size_t first = normalList.size();
            const size_t count = sourceVertices.size();
            for (size_t v = 0; v < count; ++v) vertices.push_back(part.transform.MultiplyPoint3x4(sourceVertices[v]));
            // Stream by stream; a stream the group lacks is filled with its default.
            if (normals && again != nullptr) {
                for (size_t v = 0; v < count; ++v) normalList.push_back(normalList[again->start + v]);
            } else if (normals && group.normals) {
                for (size_t v = 0; v < count; ++v) {
                    const Vantor::Vector3 normal = v < sourceNormals.size() ? sourceNormals[v] : Vantor::Vector3();
                    normalList.push_back(part.transform.MultiplyVector(normal).normalized());
                }
            } else if (normals) {
                normalList.resize(normalList.size() + count);
            }
            if (uv) {
                const size_t given = group.uv ? std::min(count, sourceUv.size()) : 0;
                uvList.insert(uvList.end(), sourceUv.begin(), sourceUv.begin() + static_cast<std::ptrdiff_t>(given));
                uvList.resize(uvList.size() + (count - given));
            }
            if (colours) {
                const size_t given = std::min(count, sourceColours.size());
                colourList.insert(colourList.end(), sourceColours.begin(),
                                  sourceColours.begin() + static_cast<std::ptrdiff_t>(given));
                colourList.resize(colourList.size() + (count - given), Vantor::Color::white);
            }
            if (normals && group.normals && again == nullptr && turnedNormals.size() < 8)
                turnedNormals.push_back({part.mesh, part.transform, first});
            const Vantor::SubMeshDescriptor range = source.GetSubMesh(0);
            const auto& sourceIndices = source.triangles();
            for (int32_t k = range.indexStart; k < range.indexStart + range.indexCount; ++k)
                indices.push_back(base + sourceIndices[static_cast<size_t>(k)]);
        }
        ranges.push_back(Vantor::SubMeshDescriptor{start, static_cast<int32_t>(indices.size()) - start, {}});
    }

    Vantor::BoundsAccumulator bounds;
    for (const Vantor::Vector3& vertex : vertices) bounds.Add(vertex);
    mesh->Clear();
    mesh->SetName(std::string());
    mesh->SetBounds(bounds.Result());
    mesh->SetIndexFormat(vertices.size() > 65535 ? Vantor::IndexFormat::UInt32 : Vantor::IndexFormat::UInt16);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normalList));
    mesh->SetUv(std::move(uvList));
    if (!colourList.empty()) mesh->SetColors(std::move(colourList));
    mesh->SetIndexBufferData(std::move(indices));
    mesh->SetSubMeshCount(static_cast<int32_t>(ranges.size()));
    for (size_t i = 0; i < ranges.size(); ++i) mesh->SetSubMesh(static_cast<int32_t>(i), ranges[i]);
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
