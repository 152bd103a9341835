/*
 * Registers a builder for each vehicle type under its path and assembles the model tree on demand.
 * Register stores one callback per enum member. When a callback runs, Build creates a root with a
 * GUIVehicleModel, adds the body and shadow children, and has the model pick up its shadow by
 * name.
 */
#include "Assets/Scripts/GUI/GUIVehicleModelTemplates.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Assets/Scripts/GUI/GUIVehicleModel.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/Mesh.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/MeshRenderer.h"
#include "Vantor/UI/RectTransform.h"

std::string GUIVehicleModelTemplates::Path(VehicleType type) {
    // Uses the enum's number, not its name: a type with value 3 gives GUI/Models/Vehicle3, so
    // renumbering the enum changes the paths.
    return "GUI/Models/Vehicle" + std::to_string(static_cast<int32_t>(type));
}

void GUIVehicleModelTemplates::Register() {
    for (const auto& member : Quorvik::Engine::EnumNames<VehicleType>::Members) {
        const VehicleType type = member.value;
        // The callback copies type, a local of this loop pass that is gone by the time it runs
        // later.
        Vantor::Templates::Register(Path(type), [type] { return Build(type); });
    }
}

namespace {

// A flat quad standing in the model's plane: what the canvas mesh batches of a body or a shadow.
std::shared_ptr<Vantor::Mesh> Quad(const std::string& name, float width, float height) {
    auto mesh = std::make_shared<Vantor::Mesh>(name);
    // Half sizes centre the quad on the origin: 200 by 100 spans x from -100 to 100 and y from -50
    // to 50.
    const float x = width / 2.0f, y = height / 2.0f;
    mesh->SetVertices({{-x, -y, 0.0f}, {x, -y, 0.0f}, {-x, y, 0.0f}, {x, y, 0.0f}});
    mesh->SetUv({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
    // Two triangles share the edge between vertices 1 and 2, and both run clockwise with x to the
    // right and y up.
    mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    mesh->RecalculateBounds();
    return mesh;
}

// A part of the model: its mesh and its material.
Vantor::SceneObject* Part(const std::string& name, Vantor::Transform* parent, std::shared_ptr<Vantor::Mesh> mesh,
                          const std::string& material) {
    auto* part = Vantor::SceneObject::Create(name, parent);
    part->AddComponent<Vantor::MeshFilter>()->SetSharedMesh(std::move(mesh));
    // Each part gets a new material object, while the mesh may be shared.
    part->AddComponent<Vantor::MeshRenderer>()->SetSharedMaterial(std::make_shared<Vantor::Material>(material, nullptr));
    return part;
}

}  // namespace

Vantor::SceneObject* GUIVehicleModelTemplates::Build(VehicleType type) {
    const std::string name = Quorvik::Engine::EnumUtils::Name(type);
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("GUIModel" + name);
    auto* model = object->AddComponent<GUIVehicleModel>();
    model->type = type;
    // One mesh of each kind for every model: the models differ by their materials.
    static const std::shared_ptr<Vantor::Mesh> body = Quad("vehicle_body", 200.0f, 100.0f);
    static const std::shared_ptr<Vantor::Mesh> shadow = Quad("vehicle_shadow", 220.0f, 40.0f);
    Part("Body", object->transform(), body, "vehicle_" + name);
    Part(GUIVehicleModel::ShadowName, object->transform(), shadow, "vehicle_shadow");
    // Fills model->shadow from the child named ShadowName, so it has to come after that child is
    // created.
    model->OnEditorBeforeSerialize();
    return object;
}
