#pragma once

#include <memory>
#include <typeinfo>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Pools/Stack/PoolStack.h"
#include "Vantor/Render/Mesh.h"

namespace Quorvik::Engine {

// Scratch meshes, one pool per owning class; cleared when leased and when returned.
template <typename T>
class PoolStackMesh {
public:
    static PoolStack::Pool<Vantor::Mesh>& Pool() {
        static PoolStack::Pool<Vantor::Mesh> pool(
            [] {
                auto mesh = std::make_unique<Vantor::Mesh>("Mesh-" + FullName());
                mesh->SetHideFlags(Vantor::HideFlags::DontSave);
                mesh->MarkDynamic();
                return mesh;
            },
            [](Vantor::Mesh& mesh) { mesh.Clear(); }, [](Vantor::Mesh& mesh) { mesh.Clear(); });
        return pool;
    }
    static PoolStack::Stack<Vantor::Mesh> Stack() { return Pool().Stack(); }
    // Returns a mesh to the pool without a lease.
    static void Stack(std::unique_ptr<Vantor::Mesh> mesh) { Pool().Stack(std::move(mesh)); }

    // The owning type's full name, with its namespaces.
    static std::string FullName() { return Dev::FullTypeName(typeid(T)); }
};

}  // namespace Quorvik::Engine
