#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// A retained mesh: vertex streams and one triangle list, with the flags the engine keeps.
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

    const std::vector<Vector3>& vertices() const { return meshVertices; }
    void SetVertices(std::vector<Vector3> value) { meshVertices = std::move(value); }
    const std::vector<Vector3>& normals() const { return meshNormals; }
    void SetNormals(std::vector<Vector3> value) { meshNormals = std::move(value); }
    const std::vector<Vector2>& uv() const { return meshUv; }
    void SetUv(std::vector<Vector2> value) { meshUv = std::move(value); }
    const std::vector<int32_t>& triangles() const { return meshTriangles; }
    void SetTriangles(std::vector<int32_t> value) { meshTriangles = std::move(value); }
    int32_t vertexCount() const { return static_cast<int32_t>(meshVertices.size()); }

    // Drops every vertex stream and triangle; the name, flags and dynamic mark stay.
    void Clear();
    int32_t ClearCount() const { return clears; }

private:
    std::string meshName;
    HideFlags flags = HideFlags::None;
    bool dynamic = false;
    std::vector<Vector3> meshVertices;
    std::vector<Vector3> meshNormals;
    std::vector<Vector2> meshUv;
    std::vector<int32_t> meshTriangles;
    int32_t clears = 0;
};

}  // namespace Vantor
