#pragma once

#include <vector>

#include "Vantor/Math/Color.h"
#include "Vantor/Render/Mesh.h"

namespace Quorvik::Engine {

// Mesh recolouring and combining by sub-mesh index. Main thread only: the colour list is
// shared scratch.
class MeshExtension {
public:
    static std::vector<Vantor::Color>& TempColor();

    // Every vertex gets the colour.
    static void ExtColor(Vantor::Mesh* mesh, Vantor::Color color);
    // Every vertex colour gets the alpha; a mesh without colours starts from white.
    static void ExtAlpha(Vantor::Mesh* mesh, float alpha);
    // Missing or without a sub-mesh.
    static bool ExtEmpty(const Vantor::Mesh* mesh) { return mesh == nullptr || mesh->subMeshCount() == 0; }
    // One sub-mesh per used sub-mesh index, in ascending order; each merges the parts of that
    // index. No parts: the mesh is left as it is.
    static void ExtCombineSubMeshes(Vantor::Mesh* mesh, const std::vector<Vantor::CombineInstance>& parts);
    static void ExtCombineMeshes(Vantor::Mesh* mesh, bool mergeSubMeshes, bool useMatrices,
                                 const std::vector<Vantor::CombineInstance>& parts);
    // Replaces the target's geometry (and name and bounds) by a copy of the source's.
    static void ExtCopyTo(const Vantor::Mesh* source, Vantor::Mesh* target);

private:
    template <typename F>
    static void Recolor(Vantor::Mesh* mesh, F change);
    static bool Readable(const Vantor::CombineInstance& part);
};

}  // namespace Quorvik::Engine
