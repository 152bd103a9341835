#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Render/Mesh.h"
#include "Vantor/Render/Renderer.h"

namespace Vantor {

// Draws a skinned mesh posed by its bones. The pose is computed on demand: `BakeMesh` writes the
// current pose into a plain mesh, in the renderer's local space.
class SkinnedMeshRenderer : public Cloneable<SkinnedMeshRenderer, Renderer> {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return shared; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) { shared = std::move(value); }
    // The bone transforms the mesh's bone indices name; a destroyed bone reads as absent.
    std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& value);

    // Replaces `mesh` with the posed shared mesh (streams, indices and sub-meshes). Each vertex is
    // moved by its weighted bones (bone × bind pose); a vertex without weights, or whose bones are
    // missing, keeps its rest place. With useScale the result is exact in the renderer's local
    // space; without, the renderer's own scale is left out, as if it were 1.
    void BakeMesh(Mesh* mesh, bool useScale = false) const;
    int32_t BakeCount() const { return bakes; }

private:
    std::shared_ptr<Mesh> shared;
    std::vector<Ref<Transform>> boneList;
    mutable int32_t bakes = 0;
};

}  // namespace Vantor
