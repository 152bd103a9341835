/*
 * Poses a mesh on the CPU by blending it through bone matrices. The bone references held here are
 * turned into one matrix per bone, the source's vertices and normals are blended through those
 * matrices, and the result goes to the target mesh along with the copied uvs, colours, indices and
 * sub-meshes. Bones are matched to weights and bind poses by position in the list, so an empty
 * entry keeps its slot rather than shifting the later ones.
 */
#include "Vantor/Render/SkinnedMeshRenderer.h"

#include "Vantor/Core/SceneObject.h"

namespace Vantor {

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> result;
    result.reserve(boneList.size());
    for (const auto& bone : boneList) result.push_back(bone.get());
    return result;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& value) {
    boneList.clear();
    for (Transform* bone : value) boneList.emplace_back(bone);
}

void SkinnedMeshRenderer::BakeMesh(Mesh* mesh, bool useScale) const {
    if (mesh == nullptr) return;
    ++bakes;
    // With no source the target is emptied, and the call still counts as a bake.
    if (shared == nullptr) {
        mesh->Clear();
        return;
    }
    const Mesh& source = *shared;
    Matrix4x4 toLocal = Matrix4x4::identity;
    // An unposed vertex sits in the local space already; only the scale rule applies to it.
    Matrix4x4 rest = Matrix4x4::identity;
    if (const Transform* own = transform()) {
        toLocal = own->worldToLocalMatrix();
        // worldToLocalMatrix divides the object's scale out; multiplying by it again puts it back.
        // For an unrotated object at the origin with scale 2, a world x of 4 becomes 2, then 4.
        if (!useScale) {
            rest = Matrix4x4::Scale(own->lossyScale());
            toLocal = rest * toLocal;
        }
    }
    // Per bone, the matrix from the mesh's rest space to the renderer's local space now.
    std::vector<Matrix4x4> skin(boneList.size(), Matrix4x4::zero);
    std::vector<bool> present(boneList.size(), false);
    for (size_t b = 0; b < boneList.size(); ++b) {
        const Transform* bone = boneList[b].get();
        if (bone == nullptr) continue;
        const Matrix4x4 bind = b < source.bindposes().size() ? source.bindposes()[b] : Matrix4x4::identity;
        skin[b] = toLocal * bone->localToWorldMatrix() * bind;
        present[b] = true;
    }
    const auto& weights = source.boneWeights();
    std::vector<Vector3> vertices = source.vertices();
    std::vector<Vector3> normals = source.normals();
    for (size_t v = 0; v < vertices.size(); ++v) {
        const BoneWeight w = v < weights.size() ? weights[v] : BoneWeight{};
        const int32_t index[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
        const float weight[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
        Vector3 point, normal;
        float total = 0.0f;
        for (int k = 0; k < 4; ++k) {
            // A skipped bone must add nothing to total: its matrix is still zero and would pull
            // the vertex towards the origin.
            if (weight[k] <= 0.0f || index[k] < 0 || static_cast<size_t>(index[k]) >= skin.size() ||
                !present[static_cast<size_t>(index[k])])
                continue;
            const Matrix4x4& m = skin[static_cast<size_t>(index[k])];
            point += m.MultiplyPoint3x4(source.vertices()[v]) * weight[k];
            if (v < normals.size()) normal += m.MultiplyVector(source.normals()[v]) * weight[k];
            total += weight[k];
        }
        if (total <= 0.0f) {
            vertices[v] = rest.MultiplyPoint3x4(vertices[v]);
            if (v < normals.size()) normals[v] = rest.MultiplyVector(normals[v]).normalized();
            continue;
        }
        // Dividing by the weight in use makes up for skipped bones. With weights 0.5 and 0.3 used
        // and 0.2 skipped, total is 0.8 and the sum is scaled by 1.25.
        vertices[v] = point * (1.0f / total);
        if (v < normals.size()) normals[v] = normal.normalized();
    }
    mesh->Clear();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(source.uv());
    if (!source.colors().empty()) mesh->SetColors(source.colors());
    mesh->SetIndexFormat(source.indexFormat());
    mesh->SetIndexBufferData(source.triangles());
    mesh->SetSubMeshCount(source.subMeshCount());
    for (int32_t i = 0; i < source.subMeshCount(); ++i) mesh->SetSubMesh(i, source.GetSubMesh(i));
    mesh->RecalculateBounds();
}

}  // namespace Vantor
