#include "Assets/Scripts/GUI/GUIVehicleModelTemplates.h"

#include <cstdint>
#include <memory>

#include "Assets/Scripts/GUI/GUIVehicleModel.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/MeshRenderer.h"
#include "Vantor/UI/RectTransform.h"

std::string GUIVehicleModelTemplates::Path(VehicleType type) {
    return "GUI/Models/Vehicle" + std::to_string(static_cast<int32_t>(type));
}

void GUIVehicleModelTemplates::Register() {
    for (const auto& member : Quorvik::Engine::EnumNames<VehicleType>::Members) {
        const VehicleType type = member.value;
        Vantor::Templates::Register(Path(type), [type] { return Build(type); });
    }
}

Vantor::SceneObject* GUIVehicleModelTemplates::Build(VehicleType type) {
    const std::string name = Quorvik::Engine::EnumUtils::Name(type);
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("GUIModel" + name);
    auto* model = object->AddComponent<GUIVehicleModel>();
    model->type = type;
    auto* body = Vantor::SceneObject::Create("Body", object->transform());
    body->AddComponent<Vantor::MeshRenderer>()->SetSharedMaterial(std::make_shared<Vantor::Material>("vehicle_" + name, nullptr));
    auto* shadow = Vantor::SceneObject::Create(GUIVehicleModel::ShadowName, object->transform());
    shadow->AddComponent<Vantor::MeshRenderer>()->SetSharedMaterial(std::make_shared<Vantor::Material>("vehicle_shadow", nullptr));
    model->OnEditorBeforeSerialize();
    return object;
}
