/*
 * Swaps the vehicle model shown under `root`: the held one goes back to the global pool, another
 * is leased, and the mesh renderer is detached and attached again around the exchange. The
 * reference is emptied before the lease, so a lease that fails after a swap leaves no model and a
 * detached renderer. In the editor, serialization fills an empty reference from the objects below
 * `root`.
 */
#include "Assets/Scripts/GUI/GUIVehiclePoolModel.h"

#include <string>

#include "Runtime/Engine/Extensions/TransformExtension.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneObject.h"

using Quorvik::Engine::IPool;

void GUIVehiclePoolModel::VehicleModel(VehicleType type, bool shadow) {
    GUIVehicleModel* held = vehicle.get();
    if (held != nullptr && held->Type() == type) return;
    if (held != nullptr) {
        IPool::Global().Destroy(held);
        if (Quorvik::Engine::GUIMesh* renderer = mesh.get()) renderer->Root(nullptr);
    }
    vehicle.reset();
    Vantor::RectTransform* under = root.get();
    GUIVehicleModel* made = nullptr;
    // The key names the type's template, so an indexing pool finds it without a search.
    const std::string key = "GUIVehicleModel." + Quorvik::Engine::EnumUtils::Name(type);
    const auto wanted = [type](GUIVehicleModel* model) { return model->Type() == type; };
    if (!IPool::Global().Create<GUIVehicleModel>(key, wanted, made, under) || made == nullptr) return;
    vehicle = Vantor::Ref<GUIVehicleModel>(made);
    if (under != nullptr) {
        // Layer and parent both come from `root`, so without one the model is still held but stays
        // where the pool put it.
        Quorvik::Engine::TransformExtension::ExtSetLayerRecursively(made->transform(), under->sceneObject()->layer());
        made->transform()->SetParent(under, false);
    }
    made->Shadow(shadow);
    if (Quorvik::Engine::GUIMesh* renderer = mesh.get()) renderer->Root(under);
}

void GUIVehiclePoolModel::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    // A reference that is already set wins over the search.
    if (vehicle.get() != nullptr || root.get() == nullptr) return;
    if (auto* found = root->sceneObject()->GetComponentInChildren<GUIVehicleModel>(true))
        vehicle = Vantor::Ref<GUIVehicleModel>(found);
}
