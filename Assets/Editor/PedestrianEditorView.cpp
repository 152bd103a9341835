/*
 * Finds the walker's model and, for a selected walker, draws its mesh along the walk.
 */
#include "Assets/Editor/PedestrianEditorView.h"

#include "Vantor/Render/Gizmos.h"
#include "Vantor/Render/MeshFilter.h"

Vantor::Renderer* PedestrianEditorView::Model() {
    // Looked up on first use and again whenever the stored reference is empty; with no renderer
    // found, the result stays null and nothing is drawn.
    if (model.get() == nullptr) model = Vantor::Ref<Vantor::Renderer>(GetComponentInChildren<Vantor::Renderer>(true));
    return model.get();
}

void PedestrianEditorView::OnDrawGizmosSelected() {
    Vantor::Renderer* renderer = Model();
    if (renderer == nullptr || distance <= 0) return;
    auto* filter = renderer->GetComponent<Vantor::MeshFilter>();
    const Vantor::Mesh* mesh = filter != nullptr ? filter->sharedMesh().get() : nullptr;
    Vantor::Transform* at = renderer->transform();
    const Vantor::Vector3 step = Plane().LookWorldFromDirection(direction);
    // Counting starts at 1 because the model itself stands on the starting cell: a distance of 3
    // draws copies one, two and three steps away.
    for (int32_t i = 1; i <= distance; ++i)
        Vantor::Gizmos::DrawWireMesh(mesh, at->position() + step * static_cast<float>(i), at->rotation(),
                                     at->lossyScale() * 0.9f);
}
