#pragma once

#include <memory>

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Component.h"
#include "Vantor/Render/Mesh.h"

namespace Vantor {

// Holds the mesh its object draws. The shared mesh may be used by many filters; reading
// `mesh()` first replaces it by the filter's own copy, which later reads return. A copy of
// the filter shares the shared mesh and makes its own copy anew.
class MeshFilter : public Cloneable<MeshFilter, Component> {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Cloneable(other), shared(other.shared) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return shared; }
    void SetSharedMesh(std::shared_ptr<Mesh> value) {
        shared = std::move(value);
        own = false;
    }
    // Null when no mesh is set.
    Mesh* mesh() {
        if (shared == nullptr) return nullptr;
        if (!own) {
            auto copy = std::make_shared<Mesh>(*shared);
            copy->SetName(shared->name() + " Instance");
            shared = std::move(copy);
            own = true;
        }
        return shared.get();
    }
    bool HasOwnMesh() const { return own; }

private:
    std::shared_ptr<Mesh> shared;
    bool own = false;
};

}  // namespace Vantor
