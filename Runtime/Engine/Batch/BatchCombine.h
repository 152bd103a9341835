#pragma once

#include <cstdint>
#include <memory>

#include "Vantor/Math/Matrix4x4.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/Mesh.h"

namespace Quorvik::Engine {

// One mesh offered to a package: its material, its placement in the merged mesh's space and
// the material key of the shared-id grouping.
struct BatchCombine {
    const Vantor::Mesh* mesh = nullptr;
    std::shared_ptr<Vantor::Material> material;
    Vantor::Matrix4x4 matrix = Vantor::Matrix4x4::identity;
    int32_t shared = -1;

    BatchCombine() = default;
    BatchCombine(const Vantor::Mesh* mesh, std::shared_ptr<Vantor::Material> material, const Vantor::Matrix4x4& matrix)
        : mesh(mesh), material(material), matrix(matrix), shared(material ? material->GetInstanceID() : -1) {}
    BatchCombine(const Vantor::Mesh* mesh, std::shared_ptr<Vantor::Material> material, const Vantor::Matrix4x4& matrix,
                 int32_t shared)
        : mesh(mesh), material(std::move(material)), matrix(matrix), shared(shared) {}

    const Vantor::Mesh* Mesh() const { return mesh; }
    const std::shared_ptr<Vantor::Material>& Material() const { return material; }
    const Vantor::Matrix4x4& Matrix() const { return matrix; }
    int32_t Shared() const { return shared; }
};

}  // namespace Quorvik::Engine
