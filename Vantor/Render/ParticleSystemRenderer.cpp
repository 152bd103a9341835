/*
 * Turns live particles into quads in a caller's mesh. Both public entry points ignore the camera
 * and differ only in the trails flag they hand to Bake, which fills four member vectors and moves
 * them into the target. The emitter is looked up again at every bake.
 */
#include "Vantor/Render/ParticleSystemRenderer.h"

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Render/ParticleSystem.h"

namespace Vantor {

void ParticleSystemRenderer::BakeMesh(Mesh& target, const Camera*, bool useTransform) { Bake(target, useTransform, false); }

void ParticleSystemRenderer::BakeTrailsMesh(Mesh& target, const Camera*, bool useTransform) {
    Bake(target, useTransform, true);
}

void ParticleSystemRenderer::Bake(Mesh& target, bool useTransform, bool trails) {
    ++bakeCount;
    vertices.clear();
    uvs.clear();
    colours.clear();
    indices.clear();
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    // Trails depend only on the trail module; renderMode and mesh are not consulted for them. When
    // this is false, the steps after the loop still run and leave the target without geometry.
    const bool draws = system != nullptr && (!trails || system->trails().enabled) &&
                       (trails || renderMode != ParticleSystemRenderMode::None) &&
                       (trails || renderMode != ParticleSystemRenderMode::Mesh || mesh != nullptr);
    if (draws) {
        const Transform* at = transform();
        const float half = quadSize * 0.5f;
        const Vector3 corners[4] = {{-half, -half, 0.0f}, {-half, half, 0.0f}, {half, half, 0.0f}, {half, -half, 0.0f}};
        const Vector2 uv[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        for (const Particle& particle : system->LiveParticles()) {
            const Vector3 centre = useTransform && at != nullptr ? at->TransformVector(particle.position) : particle.position;
            // Read before the corners are added, so it is this quad's first vertex: the second
            // particle gets base 4 and indices 4, 5, 6, 6, 7, 4.
            const auto base = static_cast<int32_t>(vertices.size());
            for (int k = 0; k < 4; ++k) {
                // The transform touches the centre only. With quadSize 1 and a centre at x = 2,
                // the quad spans x 1.5 to 2.5 whatever the object's scale.
                vertices.push_back(centre + corners[k]);
                uvs.push_back(uv[k]);
                colours.push_back(Color::white);
            }
            for (int32_t index : {0, 1, 2, 2, 3, 0}) indices.push_back(base + index);
        }
    }
    // Dropping the old sub-mesh first lets go of bounds it still owed, which nobody can ask for
    // once it is replaced. Trading buffers: the mesh's previous storage comes back, emptied, for
    // the next bake.
    target.SetSubMeshCount(0);
    target.SetVertices(std::move(vertices));
    target.SetUv(std::move(uvs));
    target.SetColors(std::move(colours));
    target.SetIndexBufferData(std::move(indices));
    target.SetSubMeshCount(1);
    // The count is taken from the target because indices has already been moved from.
    target.SetSubMesh(0, SubMeshDescriptor{0, static_cast<int32_t>(target.triangles().size()), {}});
}

}  // namespace Vantor
