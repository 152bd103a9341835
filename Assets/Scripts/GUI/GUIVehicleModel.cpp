/*
 * Switches a model's shadow, finds its mesh and keeps the shadow reference right across copies.
 * The copy constructor notes the original's scene object, and Bind later retargets shadow from
 * that tree to the copy's own, at Awake or at the first Shadow(bool) call.
 */
#include "Assets/Scripts/GUI/GUIVehicleModel.h"

#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Vantor/Core/Retarget.h"
#include "Vantor/Core/SceneObject.h"

GUIVehicleModel::GUIVehicleModel(const GUIVehicleModel& other)
    : GUIBehaviour(other), type(other.type), shadow(other.shadow), source(other.sceneObject()) {}

VehicleType GUIVehicleModel::Type() const { return GarageSettings::RemoteVehicle(type); }

void GUIVehicleModel::Bind() {
    Vantor::SceneObject* from = source.get();
    // Cleared at once, so the retarget is tried a single time per copy.
    source.reset();
    if (from != nullptr && sceneObject() != nullptr) shadow = Vantor::Retarget::Of(shadow, from, sceneObject());
}

void GUIVehicleModel::Awake() {
    Bind();
    GUIBehaviour::Awake();
}

void GUIVehicleModel::Shadow(bool enable) {
    // Needed in case this runs before Awake; otherwise the original's shadow could be switched.
    Bind();
    if (Vantor::Transform* at = shadow.get()) at->sceneObject()->SetActive(enable);
}

bool GUIVehicleModel::Shadow() const {
    const Vantor::Transform* at = shadow.get();
    return at != nullptr && at->sceneObject()->activeSelf();
}

bool GUIVehicleModel::GetFirstMeshRenderer(Vantor::MeshRenderer*& mesh) const {
    mesh = nullptr;
    if (!Vantor::Object::IsAlive(this) || sceneObject() == nullptr) return false;
    mesh = sceneObject()->GetComponentInChildren<Vantor::MeshRenderer>(true);
    return mesh != nullptr;
}

void GUIVehicleModel::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    // An assigned shadow is kept. The search covers direct children, and the first match wins.
    if (shadow.get() != nullptr || sceneObject() == nullptr) return;
    Vantor::Transform* own = transform();
    for (int32_t i = 0; i < own->childCount(); ++i)
        if (Vantor::Transform* child = own->GetChild(i); child->sceneObject()->name() == ShadowName) {
            shadow = Vantor::Ref<Vantor::Transform>(child);
            return;
        }
}
