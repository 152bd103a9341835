/*
 * Builds a graphic's mesh in a local helper: OnPopulateMesh adds the quad, the active mesh effects
 * change it in turn, and the result then replaces the stored mesh.
 */
#include "Vantor/UI/Graphic.h"

#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/BaseMeshEffect.h"
#include "Vantor/UI/RectTransform.h"

namespace Vantor {

void Graphic::OnPopulateMesh(VertexHelper& vertexHelper) {
    Rect r;
    // Without a RectTransform the quad is built from a default Rect.
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) r = rect->rect();
    const float xs[4] = {r.x, r.x, r.x + r.width, r.x + r.width};
    const float ys[4] = {r.y, r.y + r.height, r.y + r.height, r.y};
    const float us[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    const float vs[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    for (int i = 0; i < 4; ++i)
        vertexHelper.AddVert(UIVertex{Vector3(xs[i], ys[i], 0.0f), color_, Vector4(us[i], vs[i], 0.0f, 0.0f), Vector4()});
}

void Graphic::SetVerticesDirty() {
    VertexHelper vertexHelper;
    OnPopulateMesh(vertexHelper);
    if (SceneObject* object = sceneObject()) {
        // An effect may destroy this graphic, so the Ref is tested after the loop and before the
        // member is written.
        Ref<Graphic> self(this);
        for (const auto& entry : object->GetComponentRefs<BaseMeshEffect>())
            if (auto* effect = dynamic_cast<BaseMeshEffect*>(entry.get()); effect != nullptr && effect->isActiveAndEnabled())
                effect->ModifyMesh(vertexHelper);
        if (!self) return;
    }
    mesh_ = vertexHelper.vertices();
}

}  // namespace Vantor
