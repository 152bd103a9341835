#include "Runtime/Engine/Extensions/MeshExtension.h"

#include <algorithm>
#include <memory>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/DevLog.h"
#include "Runtime/Engine/Pools/PoolStackList.h"

namespace Quorvik::Engine {
namespace {

constexpr const char* Sender = "MeshExtension";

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

void MeshExtension::ExtCombineSubMeshes(Vantor::Mesh* mesh, const std::vector<Vantor::CombineInstance>& parts) {
    if (mesh == nullptr) return;
    int32_t top = 0;
    for (const auto& part : parts) top = std::max(top, part.subMeshIndex);
    auto resultLease = PoolStackList<Vantor::CombineInstance>::Stack();
    std::vector<Vantor::CombineInstance>& result = resultLease.Unit();
    std::vector<std::unique_ptr<Vantor::Mesh>> temporaries;
    for (int32_t n = 0; n <= top; ++n) {
        auto groupLease = PoolStackList<Vantor::CombineInstance>::Stack();
        std::vector<Vantor::CombineInstance>& group = groupLease.Unit();
        for (const auto& part : parts) {
            if (!Readable(part) || part.subMeshIndex != n) continue;
            // The index names the result's slot; the part's mesh gives its first sub-mesh.
            Vantor::CombineInstance moved = part;
            moved.subMeshIndex = 0;
            group.push_back(moved);
        }
        if (group.empty()) continue;
        auto combined = std::make_unique<Vantor::Mesh>();
        combined->CombineMeshes(group, true, true);
        result.push_back(Vantor::CombineInstance{combined.get(), 0, Vantor::Matrix4x4::identity});
        temporaries.push_back(std::move(combined));
    }
    ExtCombineMeshes(mesh, false, false, result);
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
