#pragma once

#include "Vantor/UI/Graphic.h"
#include "Vantor/UI/UIBehaviour.h"
#include "Vantor/UI/VertexHelper.h"

namespace Vantor {

// A modifier of the mesh the graphic on its object builds; switching it on or off rebuilds
// that mesh.
class BaseMeshEffect : public UIBehaviour {
public:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect& other) : UIBehaviour(other) {}

    Graphic* graphic() const { return GetComponent<Graphic>(); }
    virtual void ModifyMesh(VertexHelper& vertexHelper) = 0;

protected:
    void OnEnable() override { Dirty(); }
    void OnDisable() override { Dirty(); }

private:
    void Dirty() {
        if (Graphic* target = graphic()) target->SetVerticesDirty();
    }
};

}  // namespace Vantor
