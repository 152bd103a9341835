#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Vantor/Core/Cloneable.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Render/Mesh.h"
#include "Vantor/Render/Renderer.h"

namespace Vantor {

class Camera;

enum class ParticleSystemRenderMode : int32_t {
    Billboard = 0,
    Stretch = 1,
    HorizontalBillboard = 2,
    VerticalBillboard = 3,
    Mesh = 4,
    None = 5,
};

// Draws the particle system on its object. This model draws nothing itself; it bakes: one quad
// (four vertices, two triangles) of `quadSize` per live particle, around the particle's position
// with the system's rotation and scale applied (not its position), and the same for trails
// while the system's trail module is on. A bake reuses the mesh's storage, so a mesh baked
// every frame stops allocating once it has held its largest count.
class ParticleSystemRenderer : public Cloneable<ParticleSystemRenderer, Renderer> {
public:
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    // The particle mesh of the Mesh mode; held, not owned.
    const Mesh* mesh = nullptr;
    std::shared_ptr<Material> trailMaterial;
    float quadSize = 1.0f;

    void BakeMesh(Mesh& target, const Camera* camera, bool useTransform);
    void BakeTrailsMesh(Mesh& target, const Camera* camera, bool useTransform);
    int32_t bakes() const { return bakeCount; }

private:
    void Bake(Mesh& target, bool useTransform, bool trails);

    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<Color> colours;
    std::vector<int32_t> indices;
    int32_t bakeCount = 0;
};

}  // namespace Vantor
